// emberloom-floor: one Qt Quick window with a title and twelve coloured cards, and nothing
// else. tools/measure-ui measures it beside Emberloom as the floor of what the toolkit costs
// (it names the renderer Emberloom picks in QT_QUICK_BACKEND).
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &application, [] { QCoreApplication::exit(1); },
                   Qt::QueuedConnection);
  engine.load(QUrl(QStringLiteral("qrc:/EmberloomFloor/Floor.qml")));
  return QGuiApplication::exec();
}
