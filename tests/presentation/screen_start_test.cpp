// A screen's list is there as soon as QML has made the screen: the first frame that shows the
// shell shows the grid's cards, not an empty grid that fills in a moment later.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include "catalog/catalog_screens.h"
#include "presentation_world.h"

Q_IMPORT_QML_PLUGIN(EmberloomPlugin)

namespace emberloom {
namespace {

TEST(ScreenStart, AScreenMadeByQmlHasItsListBeforeTheEventLoopTurns) {
  testing::PresentationWorld world;
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  for (const char* type : {"HomeScreenModel", "SearchScreenModel"}) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import Emberloom\n") + type + " {}\n", QUrl());
    std::unique_ptr<QObject> made(component.create());
    ASSERT_NE(made, nullptr) << type << ": " << component.errorString().toStdString();
    auto* model = qobject_cast<CatalogScreenModel*>(made.get());
    ASSERT_NE(model, nullptr);
    // No events processed since it was made.
    EXPECT_GT(model->recipes()->rowCount(), 0) << type;
  }
}

}  // namespace
}  // namespace emberloom
