// What the recipe page hands on: the share sheet's text, the print dialog's document, the
// saved PDF, the e-mail link, and the collection picker's rows.
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include "application/providers.h"
#include "platform/mail_link.h"
#include "presentation_world.h"
#include "recipe/recipe_actions.h"
#include "saved/collection_picker_model.h"

namespace emberloom {
namespace {

// The first recipe of the test catalogue: base servings 6, "1 dozen large eggs"-like lines.
const Recipe& firstRecipe(testing::PresentationWorld& world) {
  // The world's constructor has already loaded the catalogue on its inline executor, so the state
  // is used here without waiting. The catalogue must hold at least one recipe, and callers keep
  // the world alive while they use the reference.
  return world.container.catalogProvider().state().catalog->recipes().front();
}

// The actions object is handed no world or container, so the world is declared first: it exists
// when the actions are made and outlives them.
TEST(RecipeActions, ShareHandsTheSheetTheRecipeTextUnderItsName) {
  testing::PresentationWorld world;
  const Recipe& recipe = firstRecipe(world);
  RecipeActions actions(nullptr);
  // Twice the base, so the text passes only if it uses the count handed in: a base of 6 must show
  // 12.
  actions.share(QString::fromStdString(recipe.id), recipe.baseServings * 2);
  // Stops the test here on a mismatch, since front() on an empty list is undefined.
  ASSERT_EQ(world.desktop.share->shared.size(), 1u);
  const auto& [subject, text] = world.desktop.share->shared.front();
  EXPECT_EQ(subject, QString::fromStdString(recipe.name));
  EXPECT_TRUE(text.contains(QStringLiteral("  ·  👥 %1\n").arg(recipe.baseServings * 2))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\nINGREDIENTS\n• ")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("— Emberloom · © 2024–2025 Emberloom Kitchen"))) << text.toStdString();

  // The count of 1 expected next is still the first share.
  actions.share(QStringLiteral("no-such-recipe"), 2);
  EXPECT_EQ(world.desktop.share->shared.size(), 1u) << "an unknown recipe shares nothing";
}

// shownIngredients is called without an object, so a recipe built by hand is enough and no world
// is needed.
TEST(RecipeActions, ShownIngredientsAreScaledAndConvertedAsThePageShowsThem) {
  Recipe recipe;
  recipe.baseServings = 2;
  recipe.ingredients = {"1 ½ cups panko", "Sauce, warmed to 120°F"};
  // 4 servings over a base of 2 double the leading amount, 1 ½ to 3. The 120 inside the second
  // line is a temperature, not an amount, and must stay.
  EXPECT_EQ(RecipeActions::shownIngredients(recipe, 4, false),
            (std::vector<std::string>{"3 cups panko", "Sauce, warmed to 120°F"}));
  // Servings equal to the base give a factor of 1, so a difference can come only from the metric
  // switch. Cups stay cups; the temperature loses its °F.
  const auto metric = RecipeActions::shownIngredients(recipe, 2, true);
  EXPECT_EQ(metric.front(), "1 ½ cups panko");
  EXPECT_EQ(metric.back().find("°F"), std::string::npos) << metric.back();
}

TEST(RecipeActions, PrintHandsTheDialogTheDocumentAsDocumentOrReportsThePrintError) {
  testing::PresentationWorld world;
  const QString id = QString::fromStdString(firstRecipe(world).id);
  RecipeActions actions(nullptr);
  // Connected before the first print, because a spy records only signals sent after it is made.
  QSignalSpy failed(&actions, &RecipeActions::failed);

  EXPECT_TRUE(actions.print(id, 0));
  ASSERT_EQ(world.desktop.print->documents.size(), 1u);
  EXPECT_TRUE(world.desktop.print->documents.front().startsWith("%PDF-"));
  EXPECT_EQ(world.desktop.print->jobNames.front(), QStringLiteral("Document"));
  EXPECT_EQ(failed.count(), 0);

  // The fake still records the document it is handed when it refuses, which is why the total at
  // the end is 2.
  world.desktop.print->succeed = false;  // the dialog could not be opened
  EXPECT_FALSE(actions.print(id, 0));
  ASSERT_EQ(failed.count(), 1);
  // takeFirst also removes the report from the spy, so the next count starts from zero again.
  EXPECT_EQ(failed.takeFirst().at(0).toString(), QStringLiteral("Couldn't open the print dialog"));

  EXPECT_FALSE(actions.print(QStringLiteral("no-such-recipe"), 0)) << "no document, no dialog";
  // This one report belongs to the unknown recipe; the earlier one was taken out above.
  EXPECT_EQ(failed.count(), 1);
  EXPECT_EQ(world.desktop.print->documents.size(), 2u);
}

TEST(RecipeActions, SaveAsPdfWritesTheDocumentWhereTheUserChose) {
  testing::PresentationWorld world;
  const QString id = QString::fromStdString(firstRecipe(world).id);
  RecipeActions actions(nullptr);
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("eggs.pdf"));
  // Three spies listen to the window's bridge and one to the actions, to tell which side reports
  // each outcome.
  QSignalSpy saved(&world.ui->desktop(), &DesktopBridge::fileSaved);
  QSignalSpy failedSave(&world.ui->desktop(), &DesktopBridge::fileSaveFailed);
  QSignalSpy pageHears(&actions, &RecipeActions::pdfSaveFailed);
  QSignalSpy notices(&world.ui->desktop(), &DesktopBridge::savedNotice);

  world.desktop.fileDialogs->answer = target;
  actions.saveAsPdf(id, 0);
  // wait() runs the event loop and counts only a signal that arrives during the call, so the save
  // has to finish after saveAsPdf returns.
  ASSERT_TRUE(saved.wait(2000));
  EXPECT_EQ(saved.takeFirst().at(0).toString(), target);
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_TRUE(written.startsWith("%PDF-"));
  // Trimmed because a line break may follow the end marker.
  EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(world.desktop.fileDialogs->titles.back(), QStringLiteral("Save as PDF…"));
  ASSERT_EQ(notices.count(), 1);
  EXPECT_EQ(notices.at(0).at(0).toString(), QStringLiteral("Saved eggs.pdf"));

  // A folder that cannot be written reports the failure; a cancelled dialog reports nothing.
  world.desktop.fileDialogs->answer = folder.filePath(QStringLiteral("missing/folder/eggs.pdf"));
  // The parent folders do not exist, so the file cannot be created. The notice names only the
  // file, not its path.
  actions.saveAsPdf(id, 0);
  EXPECT_TRUE(failedSave.wait(2000));
  world.desktop.fileDialogs->answer.clear();
  actions.saveAsPdf(id, 0);
  // A cancelled dialog gives no signal to wait for, so the loop is run twice to let queued calls
  // arrive before the counts are checked.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(saved.count(), 0);
  EXPECT_EQ(failedSave.count(), 1);
  // One notice for the saved file and one for the failed one; the cancelled dialog adds none.
  ASSERT_EQ(notices.count(), 2);
  EXPECT_EQ(notices.at(1).at(0).toString(), QStringLiteral("Couldn't save eggs.pdf"));
  EXPECT_EQ(pageHears.count(), 0) << "the window says it, once";

  // A recipe that is not in the catalogue has no document to save.
  actions.saveAsPdf(QStringLiteral("no-such-recipe"), 0);
  // With no document the failure goes to the page instead of the window, and no dialog opens: the
  // three titles are the saved, the unwritable and the cancelled attempt.
  EXPECT_EQ(pageHears.count(), 1);
  EXPECT_EQ(world.desktop.fileDialogs->titles.size(), 3u);
}

TEST(MailLink, SubjectAndBodyComeBackWhole) {
  // The subject is full of characters with a meaning of their own in a link. A bare & would split
  // it into further query items, and a bare # would cut the link short.
  const QString subject = QStringLiteral("Fish & Chips = 100% #1?");
  const QString body = QStringLiteral("🍟 Fish & Chips\n\n• 1 ½ cups a+b\n— Emberloom");
  const QUrl link = mailLink(subject, body);
  EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
  const QUrlQuery query(link);
  EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
  EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
  QString expectedBody = body;
  // Line breaks in a mail link's body travel as CR LF, so the body comes back with those instead
  // of bare line feeds.
  expectedBody.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), expectedBody);
  // "+" is sent encoded: a mail program reads a bare "+" as a blank.
  EXPECT_FALSE(link.toEncoded().contains("a+b"));
}

TEST(CollectionPicker, TicksNewCollectionsAndBlankNamesFollowTheCell) {
  testing::PresentationWorld world;
  CollectionsNotifier& cell = world.container.collectionsProvider();
  CollectionPickerModel model;
  // In Warning mode a broken model rule is logged and the test runs on.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  // Set before adding, because a new collection starts with this recipe in it.
  model.setRecipeId(QStringLiteral("12"));
  const auto ticked = [&](int row) { return model.data(model.index(row), CollectionPickerModel::TickedRole).toBool(); };

  EXPECT_EQ(model.count(), 0);
  EXPECT_FALSE(model.add(QStringLiteral("   ")));
  EXPECT_TRUE(cell.state().empty()) << "a blank name makes nothing";

  EXPECT_TRUE(model.add(QStringLiteral("  Party food ")));
  world.clock->advance(5000);  // collection ids come from the time
  EXPECT_TRUE(model.add(QStringLiteral("Party food")));  // the same name again: a second collection
  ASSERT_EQ(model.count(), 2);
  ASSERT_EQ(cell.state().size(), 2u);
  // Names may repeat, so only the id tells the two apart; toggle and remove both take it.
  EXPECT_NE(cell.state()[0].id, cell.state()[1].id);
  for (int row : {0, 1}) {
    EXPECT_EQ(model.data(model.index(row), CollectionPickerModel::NameRole).toString(), QStringLiteral("Party food"));
    EXPECT_TRUE(ticked(row));
  }

  // Unticking leaves the collection, without the recipe; the other keeps it.
  model.toggle(QString::fromStdString(cell.state()[0].id));
  EXPECT_EQ(model.count(), 2);
  EXPECT_FALSE(ticked(0));
  EXPECT_TRUE(ticked(1));
  EXPECT_TRUE(cell.state()[0].recipeIds.empty());

  // Another recipe sees the same collections unticked.
  model.setRecipeId(QStringLiteral("3"));
  EXPECT_FALSE(ticked(1));

  // A collection deleted elsewhere leaves the picker at once.
  cell.remove(cell.state()[0].id);
  // The removal goes straight to the cell, so the picker has to follow the cell by itself.
  EXPECT_EQ(model.count(), 1);
}

}  // namespace
}  // namespace emberloom
