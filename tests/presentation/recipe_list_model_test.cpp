// The recipe list keeps its rows while the user types: checked by Qt's model tester (which
// aborts on any broken promise of the model) while the list grows, shrinks, changes and
// empties the way typing makes it, and while favourites and ratings change.
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "catalog/catalog_screens.h"
#include "core/json.h"
#include "pictures/picture_service.h"
#include "presentation_world.h"

namespace emberloom {
namespace {

std::vector<QString> shownIds(const RecipeListModel& model) {
  std::vector<QString> ids;
  for (int row = 0; row < model.rowCount(); ++row) ids.push_back(model.idAt(row));
  return ids;
}

TEST(RecipeListModel, KeepsItsPromisesWhileTheQueryIsTypedAndDeleted) {
  testing::PresentationWorld world;
  HomeScreenModel home;
  QCoreApplication::processEvents();  // the models build their lists once the event loop runs
  RecipeListModel& model = *home.recipes();
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  home.setQuery(QString());
  const int all = model.rowCount();
  ASSERT_GT(all, 3);

  int resets = 0;
  QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
  // Letter by letter, then back; then a query that matches nothing and a category on top.
  const QString word = QStringLiteral("chicken");
  for (int n = 1; n <= word.size(); ++n) home.setQuery(word.left(n));
  const auto chicken = shownIds(model);
  EXPECT_LT(chicken.size(), static_cast<std::size_t>(all));
  for (int n = word.size() - 1; n >= 0; --n) home.setQuery(word.left(n));
  EXPECT_EQ(model.rowCount(), all);
  home.setQuery(QStringLiteral("zzzz"));
  EXPECT_EQ(model.rowCount(), 0);
  home.setQuery(QString());
  home.setActiveCategory(QStringLiteral("sides"));
  EXPECT_LT(model.rowCount(), all);
  home.setActiveCategory(QStringLiteral("all"));
  EXPECT_EQ(model.rowCount(), all);
  EXPECT_EQ(resets, 0) << "typing never resets the list";

  // A favourite and a rating change the rows in place.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.toggleFavorite(model.idAt(1));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_TRUE(changed.at(0).at(2).value<QList<int>>().contains(RecipeListModel::FavoriteRole));
  EXPECT_TRUE(model.data(model.index(1), RecipeListModel::FavoriteRole).toBool());
  world.container.ratingsProvider().rate(utf8(model.idAt(0)), 4);
  EXPECT_EQ(model.data(model.index(0), RecipeListModel::RatingRole).toInt(), 4);
}

TEST(RecipeListModel, ChangesOnlyTheRowsWhoseRecipeChanged) {
  testing::PresentationWorld world;
  HomeScreenModel home;
  QCoreApplication::processEvents();
  RecipeListModel& model = *home.recipes();
  const auto before = shownIds(model);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  home.setActiveCategory(QStringLiteral("sides"));
  const auto after = shownIds(model);
  ASSERT_LT(after.size(), before.size());
  EXPECT_EQ(removed.count(), 1);
  // Every changed range covers only rows whose recipe is another one now.
  for (const QList<QVariant>& args : changed) {
    const int first = args.at(0).toModelIndex().row();
    const int last = args.at(1).toModelIndex().row();
    for (int row = first; row <= last; ++row) EXPECT_NE(before[static_cast<std::size_t>(row)], after[static_cast<std::size_t>(row)]);
  }
}

// The screens' test catalogue with a shipped picture for every recipe, in id order.
std::shared_ptr<const AssetReader> catalogueWithPictures(std::vector<std::string>& images) {
  const FileAssetReader fixtures(EMBERLOOM_QML_FIXTURES);
  Json doc = Json::parse(fixtures.read(kRecipesAsset));
  const char* shipped[] = {"al-pastor-pork-tacos", "almond-crusted-trout", "amaretti-stuffed-peaches",
                           "apple-cinnamon-puff-pastry-turnovers", "asparagus-with-lemon-and-manchego",
                           "bacon-and-gruyere-egg-bites", "bacon-cheddar-cheeseburgers", "bacon-wrapped-jalapeno-poppers"};
  std::size_t i = 0;
  for (Json& recipe : doc["recipes"]) {
    recipe["image"] = std::string("assets/images/") + shipped[i++ % std::size(shipped)] + ".webp";
    images.push_back(recipe["image"].get<std::string>());
  }
  auto assets = std::make_shared<MemoryAssetReader>();
  assets->put(kRecipesAsset, doc.dump());
  assets->put(kLegalAsset, fixtures.read(kLegalAsset));
  return assets;
}

// The grid tells the list which cards it shows: the pictures of the cards just after them
// (as many as are in view) and just before them are decoded ahead, and no others.
TEST(RecipeListModel, DecodesAheadTheCardsNextToThoseInView) {
  std::vector<std::string> images;
  testing::PresentationWorld world(catalogueWithPictures(images));
  HomeScreenModel home;
  QCoreApplication::processEvents();
  RecipeListModel& model = *home.recipes();
  ASSERT_EQ(model.rowCount(), 8);
  PictureCache& cache = world.ui->pictures().cache();
  const QSize size(48, 32);
  world.ui->pictures().warm(size);
  model.showing(3, 4);
  cache.waitForWarm();
  std::vector<bool> kept;
  for (int row = 0; row < model.rowCount(); ++row) kept.push_back(cache.contains(qs(model.recipeAt(row)->image), size));
  EXPECT_EQ(kept, (std::vector<bool>{false, true, true, false, false, true, true, false}));
}

}  // namespace
}  // namespace emberloom
