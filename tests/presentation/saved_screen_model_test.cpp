// The Saved tab's models over the screens' test catalogue (recipes 1 to 8): the segment an
// unknown stored value shows, the favourites in catalogue order without missing recipes,
// collection counts that count missing ids, blank names, the shopping list's two sections,
// its counts and capitalised header, and copy and share.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

#include "presentation_world.h"
#include "saved/saved_screen_model.h"

// These tests drive the Saved tab's models against a fake world and check both directions: a
// change made through the world's providers must show in the model, and a call on the model must
// reach the provider, the clipboard or the share sheet. The models are built without arguments yet
// follow the world's container, so each test declares the world first and the model after it,
// which also destroys the model first. The QString printer sits between Qt's namespace macros
// because gtest finds PrintTo by argument-dependent lookup.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace emberloom {
namespace {

// Gives one entry per row, in row order, so a comparison checks content, order and length
// together. A row without the key gives an empty string rather than being dropped.
QStringList field(const QVariantList& rows, const char* name) {
  QStringList out;
  for (const QVariant& row : rows) out << row.toMap().value(QString::fromUtf8(name)).toString();
  return out;
}

TEST(SavedScreen, TheSegmentShowsFavouritesForAnyValueItDoesNotKnow) {
  testing::PresentationWorld world;
  SavedScreenModel model;
  QSignalSpy changed(&model, &SavedScreenModel::segmentChanged);
  // The match is exact: "Shopping" with a capital falls back to favourites just as the empty
  // string and "planner" do.
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"collections", "collections"}, {"shopping", "shopping"}, {"favorites", "favorites"},
               {"Shopping", "favorites"},      {"", "favorites"},         {"planner", "favorites"}};
  for (const auto& c : cases) {
    world.container.savedTabProvider().set(c.stored);
    EXPECT_EQ(model.segment(), QString::fromUtf8(c.shown)) << c.stored;
  }
  // Only a lower bound, because the last three stored values all show favourites and the test
  // leaves open whether such a change is signalled.
  EXPECT_GE(changed.count(), 1);
  model.setSegment(QStringLiteral("shopping"));
  EXPECT_EQ(world.container.savedTabProvider().value(), "shopping");
}

TEST(SavedScreen, FavouritesInCatalogueOrderWithoutMissingRecipes) {
  testing::PresentationWorld world;
  // This writes to the repository behind the provider's back, so the provider has to be
  // invalidated before it shows the new ids. Stored as 7, 404, 2, they come out as 2, 7: catalogue
  // order, with 404 dropped.
  world.repository->setFavorites({"7", "404", "2"});
  world.container.favoritesProvider().invalidate();
  FavoritesModel favorites;
  // No QML engine makes this model, so the test makes the call that normally ends the construction
  // of a QML object.
  favorites.componentComplete();
  ASSERT_EQ(favorites.recipes()->count(), 2);
  EXPECT_EQ(favorites.recipes()->idAt(0), QStringLiteral("2"));
  EXPECT_EQ(favorites.recipes()->idAt(1), QStringLiteral("7"));
  EXPECT_FALSE(favorites.showEmpty());

  // Unsaving from a card elsewhere shows at once; only a missing id left gives the empty state.
  world.container.favoritesProvider().toggle("2");
  world.container.favoritesProvider().toggle("7");
  EXPECT_EQ(favorites.recipes()->count(), 0);
  EXPECT_TRUE(favorites.showEmpty());
  EXPECT_EQ(favorites.emptyMessage(), QStringLiteral("No saved recipes yet — tap the heart on any recipe."));
}

TEST(SavedScreen, CollectionsCountMissingIdsButShowOnlyKnownRecipes) {
  testing::PresentationWorld world;
  SavedScreenModel model;
  EXPECT_FALSE(model.createCollection(QStringLiteral("")));
  EXPECT_FALSE(model.createCollection(QStringLiteral(" \t ")));
  EXPECT_TRUE(world.container.collectionsProvider().state().empty());

  // Blanks around the name are trimmed, so the card below reads "Game night". A name that trims to
  // nothing was refused above and left no collection behind.
  EXPECT_TRUE(model.createCollection(QStringLiteral("  Game night ")));
  const std::string id = world.container.collectionsProvider().state().at(0).id;
  world.container.collectionsProvider().toggleRecipe(id, "5");
  // No recipe has the id 404. It still counts, giving "2 recipes", while the card lists only
  // recipe 5.
  world.container.collectionsProvider().toggleRecipe(id, "404");
  ASSERT_EQ(model.collections().size(), 1);
  QVariantMap card = model.collections().at(0).toMap();
  EXPECT_EQ(card.value("name").toString(), QStringLiteral("Game night"));
  EXPECT_EQ(card.value("countText").toString(), QStringLiteral("2 recipes"));
  EXPECT_EQ(field(card.value("recipes").toList(), "id"), QStringList{QStringLiteral("5")});
  EXPECT_FALSE(card.value("expanded").toBool());

  model.toggleExpanded(QString::fromStdString(id));
  EXPECT_TRUE(model.collections().at(0).toMap().value("expanded").toBool());
  model.removeFromCollection(QString::fromStdString(id), QStringLiteral("5"));
  // The map is a copy taken before the removal and has to be read again. Only 404 is left by now,
  // hence the singular "1 recipe" over an empty list.
  card = model.collections().at(0).toMap();
  EXPECT_EQ(card.value("countText").toString(), QStringLiteral("1 recipe"));
  EXPECT_TRUE(card.value("recipes").toList().isEmpty());
  EXPECT_TRUE(card.value("expanded").toBool()) << "the card stays open";

  model.deleteCollection(QString::fromStdString(id));
  EXPECT_TRUE(model.collections().isEmpty());
}

TEST(SavedScreen, ShoppingListSectionsCountsAndHeader) {
  testing::PresentationWorld world;
  auto& list = world.container.shoppingListProvider();
  list.addItem("2 eggs", std::string("Frittata"));
  list.addItem("Milk", std::nullopt);
  list.addItem("Salt", std::string("Fries"));
  SavedScreenModel model;
  EXPECT_EQ(model.remainingText(), QStringLiteral("3 items remaining"));

  // The id is kept as a string of its own, so it stays usable after the toggles below replace the
  // list.
  const QString milk = QString::fromStdString(list.state()[1].id);
  model.toggleItem(milk);
  EXPECT_EQ(field(model.openItems(), "text"), (QStringList{"2 eggs", "Salt"}));
  EXPECT_EQ(field(model.openItems(), "recipeName"), (QStringList{"Frittata", "Fries"}));
  EXPECT_EQ(field(model.checkedItems(), "text"), QStringList{"Milk"});
  EXPECT_EQ(model.remainingText(), QStringLiteral("2 items remaining"));
  // Stored order, ticked and unticked mixed; no recipe name, nothing after the text.
  EXPECT_EQ(model.listText(), QStringLiteral("• 2 eggs  [Frittata]\n✓ Milk\n• Salt  [Fries]"));

  const std::vector<ShoppingItem> items = list.state();  // each toggle replaces the list
  for (const ShoppingItem& item : items) {
    // Milk is already ticked, and toggling it again would put it back among the open items.
    if (!item.checked) model.toggleItem(QString::fromStdString(item.id));
  }
  EXPECT_TRUE(model.openItems().isEmpty());
  EXPECT_EQ(model.remainingText(), QStringLiteral("Nothing left"));
  EXPECT_EQ(model.checkedHeader(), QStringLiteral("SHOPPING"));
  world.container.localeProvider().set(std::string("de"));
  EXPECT_EQ(model.checkedHeader(), QStringLiteral("EINKAUF"));
  EXPECT_EQ(model.remainingText(), QStringLiteral("Nichts übrig"));
  world.container.localeProvider().set(std::string("en"));

  model.removeItem(milk);
  EXPECT_EQ(field(model.checkedItems(), "text"), (QStringList{"2 eggs", "Salt"}));
  // The first stored item is the eggs. Unticking them before clearChecked leaves Salt as the only
  // ticked item, so the eggs must survive that call and go only with clearList.
  model.toggleItem(QString::fromStdString(list.state()[0].id));
  model.clearChecked();
  EXPECT_EQ(field(model.openItems(), "text"), QStringList{"2 eggs"});
  EXPECT_TRUE(model.checkedItems().isEmpty());
  model.clearList();
  EXPECT_TRUE(list.state().empty());
}

TEST(SavedScreen, CopyAndShareHandOverTheListText) {
  testing::PresentationWorld world;
  world.container.shoppingListProvider().addItem("Milk", std::nullopt);
  SavedScreenModel model;
  QSignalSpy toasts(&model, &SavedScreenModel::toast);
  model.copyList();
  EXPECT_EQ(world.desktop.clipboard->text(), QStringLiteral("• Milk"));
  ASSERT_EQ(toasts.count(), 1);
  EXPECT_EQ(toasts.at(0).at(0).toString(), QStringLiteral("List copied to clipboard"));

  model.shareList();
  // The text handed over is the second member of the recorded pair, in the same form as the copied
  // one.
  ASSERT_EQ(world.desktop.share->shared.size(), 1u);
  EXPECT_EQ(world.desktop.share->shared[0].second, QStringLiteral("• Milk"));
}

}  // namespace
}  // namespace emberloom
