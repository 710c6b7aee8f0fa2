// The application module's entry: opens the user's store before anything is shown, makes
// the state container with the repository installed, then shows the root.
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

#include "shell/app_controller.h"
#include "application/container.h"
#include "core/renderer_choice.h"
#include "data/catalog_repository.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "shell/navigator.h"
#include "platform/qt_executor.h"
#include "measure_request.h"
#include "render_request.h"

using namespace emberloom;

Q_IMPORT_QML_PLUGIN(EmberloomPlugin)

extern "C" __attribute__((visibility("default"))) int emberloom_main(int argc, char** argv, const char* dataDir) {
  markStartupPhase("entry");
  // Without a graphics device, Qt Quick's software renderer beats OpenGL on a software
  // rasteriser at start-up, while typing and in memory.
  if (useSoftwareRenderer(systemRendererFacts())) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Emberloom"));
  QGuiApplication::setOrganizationName(QStringLiteral("Emberloom"));
  QGuiApplication::setWindowIcon(QIcon(QString::fromUtf8(dataDir) + QStringLiteral("/assets/branding/app_icon_master_512.png")));
  QQuickStyle::setStyle(QStringLiteral("Material"));
  const RenderRequest render = RenderRequest::fromArguments(QGuiApplication::arguments());
  const MeasureRequest measure = MeasureRequest::fromArguments(QGuiApplication::arguments());

  // 1. The store, with every value in memory, before anything is shown.
  auto clock = std::make_shared<SystemClock>();
  auto store = std::make_shared<PreferenceStore>(defaultDataFolder() / kStoreFileName);
  auto repository = std::make_shared<UserDataRepository>(store, clock);

  // 2. The container with the repository installed.
  auto executor = std::make_shared<QtExecutor>();
  Container container(clock, executor);
  container.overrideUserDataRepositoryProvider(repository);
  container.overrideCatalogRepositoryProvider(
      std::make_shared<const CatalogRepository>(std::make_shared<FileAssetReader>(dataDir)));
  std::vector<std::string> device;
  for (const QString& tag : QLocale::system().uiLanguages()) device.push_back(tag.toStdString());
  container.setDeviceLocales(std::move(device));
  render.applyTo(container);

  markStartupPhase("storeOpen");
  // 3. The root.
  AppController controller(container, QString::fromUtf8(dataDir));
  AppController::install(&controller);
  Navigator navigator(nullptr);
  Navigator::install(&navigator);
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  installPictureProviders(engine, controller.pictureCache());
  engine.rootContext()->setContextProperty(QStringLiteral("dataFolderUrl"),
                                           QUrl::fromLocalFile(QString::fromUtf8(dataDir) + QStringLiteral("/")));
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Emberloom/shell/Main.qml")));
  markStartupPhase("rootLoaded");
  if (engine.rootObjects().isEmpty()) {
    std::fprintf(stderr, "emberloom: the main window could not be created\n");
    return 1;
  }
  measure.start(qobject_cast<QQuickWindow*>(engine.rootObjects().first()), controller);
  if (render.active()) render.start(qobject_cast<QQuickWindow*>(engine.rootObjects().first()), navigator, controller);
  const int code = QGuiApplication::exec();
  store->flush();
  return code;
}
