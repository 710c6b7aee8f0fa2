// The state container and the notifiers of the user's data.
#include <gtest/gtest.h>

#include "../data/test_support.h"
#include "application/container.h"

using namespace emberloom;
using emberloom::testing::StoreFixture;

namespace {

// The store and the container share one clock, so tests can work out expected ids from it. Without
// the repository override, reading a cell such as the favourites throws StateError.
struct World : StoreFixture {
  World() : container(clock) { container.overrideUserDataRepositoryProvider(repo); }
  Container container;
};

// The counter is captured by reference, so it must outlive any change made to the cell while the
// watch is in place.
template <class Cell>
int countChanges(Cell& cell, int& counter) {
  return cell.watch([&counter] { ++counter; });
}

}  // namespace

TEST(Container, ReadingTheRepositoryBeforeItIsInstalledFails) {
  Container empty(std::make_shared<ManualClock>());
  try {
    empty.favoritesProvider().state();
    FAIL() << "no error";
  } catch (const StateError& e) {
    EXPECT_STREQ(e.what(), "override userDataRepositoryProvider in main()");
  }
}

TEST(Container, CellsStartFromTheStoreAndPlainCellsFromTheirDefaults) {
  World w;
  // Written straight to the repository before the cell is first read, so the value can reach the
  // cell only through the store.
  w.repo->setFavorites({"4"});
  EXPECT_EQ(w.container.favoritesProvider().state(), IdSet{"4"});
  EXPECT_EQ(w.container.activeCategoryProvider().value(), "all");
  EXPECT_EQ(w.container.homeQueryProvider().value(), "");
  EXPECT_EQ(w.container.savedTabProvider().value(), "favorites");
  // The same notifier every time.
  EXPECT_EQ(&w.container.favoritesProvider(), &w.container.favoritesProvider());
}

// Turning an id on appends it and turning it off removes it: {1}, {1, 2}, {2}, {2, 1}. Each of the
// four calls notifies the watcher once, and the store holds the same order.
TEST(Preferences, FavouritesToggleInInsertionOrder) {
  World w;
  auto& fav = w.container.favoritesProvider();
  int changes = 0;
  countChanges(fav, changes);
  fav.toggle("1");
  fav.toggle("2");
  fav.toggle("1");  // off …
  fav.toggle("1");  // … and on again: now last
  EXPECT_EQ(fav.state(), (IdSet{"2", "1"}));
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(w.store->get("hlm_favorites"), R"(["2","1"])");
  fav.toggle("3");
  fav.toggle("3");
  EXPECT_EQ(fav.state(), (IdSet{"2", "1"}));
}

TEST(Preferences, RatingsNotesAndServings) {
  World w;
  w.container.ratingsProvider().rate("5", 3);
  w.container.ratingsProvider().rate("5", 0);  // 0 clears the stars but stays in the map
  EXPECT_EQ(w.container.ratingsProvider().state(), (OrderedMap<int>{{"5", 0}}));

  auto& notes = w.container.notesProvider();
  // A note is trimmed before it is kept. One that is blank after trimming removes its entry,
  // unlike a rating of 0, so the stored map ends up as "{}".
  notes.save("1", "  more paprika  ");
  EXPECT_EQ(notes.state(), (OrderedMap<std::string>{{"1", "more paprika"}}));
  notes.save("1", " \t ");
  EXPECT_TRUE(notes.state().empty());
  EXPECT_EQ(w.store->get("hlm_notes"), "{}");

  w.container.servingsOverrideProvider().set("9", 6);
  w.container.servingsOverrideProvider().set("9", 2);
  EXPECT_EQ(w.container.servingsOverrideProvider().state(), (OrderedMap<int>{{"9", 2}}));
}

TEST(Preferences, ChoicesAreWrittenEvenWhenUnchanged) {
  World w;
  // The spaces around the stored value still parse as the same choice but make a rewrite visible:
  // after setting the same unit again, the text is back without them.
  w.store->set("hlm_units", " \"us\" ");
  w.container.unitSystemProvider().set(UnitSystem::us);
  EXPECT_EQ(w.store->get("hlm_units"), "\"us\"");
  w.container.themeModeProvider().set(ThemeMode::dark);
  EXPECT_EQ(w.store->get("hlm_themeMode"), "\"dark\"");
  w.container.localeProvider().set("fr");
  // Going back to no chosen language is stored as an explicit null; the key isn't removed.
  w.container.localeProvider().set(std::nullopt);
  EXPECT_EQ(w.store->get("hlm_language"), "null");
  EXPECT_FALSE(w.container.localeProvider().state().has_value());
}

TEST(Preferences, MarkSeenWritesOnlyTheFirstTime) {
  World w;
  auto& seen = w.container.welcomeSeenProvider();
  EXPECT_FALSE(seen.state());
  seen.markSeen();
  EXPECT_TRUE(seen.state());
  EXPECT_EQ(w.store->get("hlm_welcomeSeen"), "true");

  World stored;
  // The same trick with spaces, the other way round: they survive, which proves that markSeen left
  // a flag that was already true alone.
  stored.store->set("hlm_welcomeSeen", " true ");
  stored.container.welcomeSeenProvider().markSeen();
  EXPECT_EQ(stored.store->get("hlm_welcomeSeen"), " true ");  // nothing written
}

TEST(Collections, CreateToggleAndDelete) {
  World w;
  auto& cols = w.container.collectionsProvider();
  cols.create("  Weeknight dinners ");
  // Ids are built from milliseconds while the clock counts microseconds, so 1000 is the smallest
  // step sure to give the second collection its own id. Names may repeat.
  w.clock->advance(1000);
  cols.create("Weeknight dinners");
  ASSERT_EQ(cols.state().size(), 2u);
  const std::string first = cols.state()[0].id;
  const std::string second = cols.state()[1].id;
  EXPECT_EQ(first, "col-1741944413589");  // creation time in milliseconds
  EXPECT_EQ(cols.state()[0].name, "Weeknight dinners");

  // The first collection goes from {7, 8} to {8} and then to {8, 7}. The toggle in the second,
  // made in between, must not leak into it.
  cols.toggleRecipe(first, "7");
  cols.toggleRecipe(first, "8");
  cols.toggleRecipe(second, "7");
  cols.toggleRecipe(first, "7");  // out …
  cols.toggleRecipe(first, "7");  // … and back in at the end
  EXPECT_EQ(cols.state()[0].recipeIds, (std::vector<std::string>{"8", "7"}));
  EXPECT_EQ(cols.state()[1].recipeIds, (std::vector<std::string>{"7"}));

  // An unknown id neither throws nor creates a collection.
  cols.toggleRecipe("col-unknown", "1");
  EXPECT_EQ(cols.state().size(), 2u);
  cols.remove(first);
  ASSERT_EQ(cols.state().size(), 1u);
  EXPECT_EQ(cols.state()[0].id, second);
  EXPECT_EQ(w.repo->getCollections(), cols.state());
}

// A line counts as already present when both its text and its recipe name match, and having no
// recipe is a value of its own. Four lines remain, one of them ticked, which leaves three
// unchecked.
TEST(ShoppingList, AddsEachLineOncePerRecipeName) {
  World w;
  auto& list = w.container.shoppingListProvider();
  EXPECT_TRUE(list.addItem("2 eggs", "Frittata"));
  list.toggle(list.state()[0].id);
  EXPECT_FALSE(list.addItem("2 eggs", "Frittata"));  // ticked off still counts
  EXPECT_TRUE(list.state()[0].checked);
  EXPECT_TRUE(list.addItem("2 eggs", "Churros"));
  EXPECT_TRUE(list.addItem("2 eggs", std::nullopt));
  EXPECT_FALSE(list.addItem("2 eggs", std::nullopt));
  EXPECT_TRUE(list.addItem("2 Eggs", std::nullopt));  // exact comparison
  EXPECT_EQ(list.state().size(), 4u);
  EXPECT_EQ(list.uncheckedCount(), 3);
}

TEST(ShoppingList, AddAllCountsNewLinesAndGivesThemIndexedIds) {
  World w;
  auto& list = w.container.shoppingListProvider();
  list.addItem("salt", "Fries");
  // The stored text is kept to show that a call which adds nothing leaves the store as it was and
  // doesn't notify watchers.
  const auto stored = w.store->get("hlm_shopping");
  int changes = 0;
  countChanges(list, changes);
  EXPECT_EQ(list.addAll({}, "Fries"), 0);
  EXPECT_EQ(list.addAll({"salt"}, "Fries"), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(w.store->get("hlm_shopping"), stored);

  // "salt" is already in the list. The second "1 lb potatoes" repeats a line from the same call,
  // so it is neither added nor counted.
  EXPECT_EQ(list.addAll({"1 lb potatoes", "1 lb potatoes", "oil"}, "Fries"), 2);
  ASSERT_EQ(list.state().size(), 3u);
  const std::string now = std::to_string(w.clock->nowMicros());
  // Lines added in one call share the same time, so the suffix is what keeps their ids apart. The
  // skipped duplicate uses up no number: the suffixes are 1 and 2.
  EXPECT_EQ(list.state()[1].id, now + "-1");
  EXPECT_EQ(list.state()[2].id, now + "-2");
}

TEST(ShoppingList, ToggleRemoveAndClear) {
  World w;
  auto& list = w.container.shoppingListProvider();
  list.addAll({"a", "b", "c"}, std::nullopt);
  const std::string b = list.state()[1].id;
  // Two toggles cancel out, so the first clearChecked finds nothing ticked and keeps all three
  // lines. After the third toggle it removes "b", leaving "a" and "c".
  list.toggle(b);
  list.toggle(b);
  EXPECT_FALSE(list.state()[1].checked);
  EXPECT_EQ(list.state()[1].text, "b");  // position never changes
  list.clearChecked();
  EXPECT_EQ(list.state().size(), 3u);
  list.toggle(b);
  list.clearChecked();
  EXPECT_EQ(list.state().size(), 2u);
  list.remove(list.state()[0].id);
  EXPECT_EQ(list.state()[0].text, "c");
  list.clear();
  EXPECT_TRUE(list.state().empty());
  EXPECT_EQ(w.store->get("hlm_shopping"), "[]");
}

TEST(MealPlan, WeeksStartOnMondayMidnight) {
  struct Case {
    LocalDateTime moment;
    LocalDateTime weekStart;
  };
  // A Sunday belongs to the week that began six days earlier. 1 January 2026 is a Thursday, so
  // three days back gives 29 December 2025; 1 March 2024 is a Friday, and four days back passes
  // through 29 February.
  const std::vector<Case> cases = {
      {{2025, 3, 12, 15, 30}, {2025, 3, 10}},  // a Wednesday afternoon
      {{2025, 3, 10, 0, 0}, {2025, 3, 10}},    // a Monday at midnight
      {{2025, 3, 16, 23, 59}, {2025, 3, 10}},  // a Sunday just before midnight
      {{2026, 1, 1, 8, 0}, {2025, 12, 29}},    // across a year end
      {{2024, 3, 1, 12, 0}, {2024, 2, 26}},    // a leap year
  };
  for (const Case& k : cases) {
    EXPECT_EQ(weekStartFor(k.moment), k.weekStart) << dateKey(k.moment);
  }
  // The year is padded to four digits, so keys compared as text sort in date order.
  EXPECT_EQ(dateKey({999, 1, 5}), "0999-01-05");
  EXPECT_EQ(dateKey({2025, 12, 29}), "2025-12-29");
}

TEST(MealPlan, AddBoundServingsAndClearAWeek) {
  World w;
  auto& plan = w.container.mealPlanProvider();
  plan.add("12", {2025, 12, 29, 18, 0}, MealSlot::dinner, 4);
  // Meal ids carry the time in microseconds, so one tick between calls keeps them distinct. Four
  // ticks pass in this test, which is why the first id is the present time minus 4.
  w.clock->advance(1);
  plan.add("12", {2025, 12, 29, 18, 0}, MealSlot::dinner, 4);  // nothing de-duplicates
  w.clock->advance(1);
  plan.add("3", {2026, 1, 4}, MealSlot::snack, 2);  // Sunday of the same week
  w.clock->advance(1);
  plan.add("5", {2025, 12, 28}, MealSlot::lunch, 2);  // the Sunday before
  w.clock->advance(1);
  plan.add("6", {2026, 1, 5}, MealSlot::breakfast, 2);  // the Monday after
  ASSERT_EQ(plan.state().size(), 5u);
  // The 18:00 passed in is dropped: an entry keeps the day alone.
  EXPECT_EQ(plan.state()[0].date, "2025-12-29");
  EXPECT_EQ(plan.state()[0].id, "mp-" + std::to_string(w.clock->nowMicros() - 4));

  const std::string id = plan.state()[0].id;
  // Servings outside 1 to 24 are pulled to the nearest bound and not refused: 0 becomes 1 and 30
  // becomes 24.
  plan.setServings(id, 0);
  EXPECT_EQ(plan.state()[0].servings, 1);
  plan.setServings(id, 30);
  EXPECT_EQ(plan.state()[0].servings, 24);

  // The 31st falls in the week from 29 December to 4 January. Both entries for recipe 12 and the
  // one for recipe 3 go, while the days just outside either end stay.
  plan.clearWeek(weekStartFor({2025, 12, 31}));
  std::vector<std::string> left;
  for (const auto& e : plan.state()) left.push_back(e.recipeId);
  EXPECT_EQ(left, (std::vector<std::string>{"5", "6"}));
  EXPECT_EQ(w.repo->getMealPlan(), plan.state());
}

TEST(Restore, InvalidatedCellsShowTheRestoredValuesButNotTheWelcomeFlag) {
  World w;
  auto& fav = w.container.favoritesProvider();
  auto& units = w.container.unitSystemProvider();
  auto& seen = w.container.welcomeSeenProvider();
  fav.toggle("1");
  // Reads the flag before the import, so the cell already holds false when the restore happens.
  EXPECT_FALSE(seen.state());
  int favChanges = 0;
  countChanges(fav, favChanges);

  // A second, separate store plays the part of the place where the backup was made.
  StoreFixture source;
  source.repo->setFavorites({"9", "8"});
  source.repo->setUnitSystem(UnitSystem::metric);
  source.repo->setWelcomeSeen();
  // No value means the import succeeded; a failure would be returned as one. The import writes to
  // the store beneath the cells, so those already read need invalidating to show the new values.
  ASSERT_EQ(w.repo->importAll(source.repo->exportAllJson()), std::nullopt);
  w.container.invalidateAfterRestore();

  EXPECT_EQ(fav.state(), (IdSet{"9", "8"}));
  EXPECT_EQ(favChanges, 1);
  EXPECT_EQ(units.state(), UnitSystem::metric);
  EXPECT_FALSE(seen.state());  // takes effect at the next start
}

TEST(Undo, PutsBackExactlyWhatWasRemovedInTheCellAndTheStore) {
  World w;
  auto& list = w.container.shoppingListProvider();
  list.addAll({"a", "b", "c", "d"}, std::string("Fries"));
  // Items 1 and 3 are ticked, so the removed ones aren't neighbours. Appending them at the end, or
  // putting them back as one block, would fail the comparison with the full list.
  list.toggle(list.state()[1].id);
  list.toggle(list.state()[3].id);
  const auto fullList = list.state();
  const auto storedList = w.store->get("hlm_shopping");

  auto removed = list.clearChecked();
  ASSERT_EQ(list.state().size(), 2u);
  list.putBack(removed);
  EXPECT_EQ(list.state(), fullList) << "same items, same places, still ticked";
  EXPECT_EQ(w.store->get("hlm_shopping"), storedList);

  // Cleared, then one line added again and a new one: the new one stays, nothing is doubled.
  removed = list.clear();
  // Moves the clock on so that the lines added after the clearing get ids of their own. "c" then
  // returns with the same text and recipe as a removed line, and must appear once after the undo.
  w.clock->advance(1000);
  list.addItem("c", std::string("Fries"));
  list.addItem("e", std::nullopt);
  list.putBack(removed);
  std::vector<std::string> texts;
  for (const auto& item : list.state()) texts.push_back(item.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(w.repo->getShoppingList(), list.state());

  auto& collections = w.container.collectionsProvider();
  for (const char* name : {"Weeknight", "Party", "Lunch"}) {
    collections.create(name);
    w.clock->advance(1000);
  }
  // Gives the middle collection a recipe, so the comparison after the undo also covers its
  // contents and not just its name and place.
  collections.toggleRecipe(collections.state()[1].id, "7");
  const auto allCollections = collections.state();
  const auto gone = collections.remove(allCollections[1].id);
  ASSERT_EQ(collections.state().size(), 2u);
  collections.putBack(gone);
  EXPECT_EQ(collections.state(), allCollections);
  EXPECT_EQ(w.repo->getCollections(), allCollections);
  collections.putBack(gone);  // a second undo changes nothing
  EXPECT_EQ(collections.state(), allCollections);

  auto& plan = w.container.mealPlanProvider();
  // The days are deliberately out of date order. Clearing the week removes recipes 2, 4 and 5 from
  // places 1, 3 and 4, so the undo has to restore by place; sorting by date would give a different
  // list.
  const std::pair<const char*, LocalDateTime> meals[] = {
      {"1", {2025, 12, 28}}, {"2", {2025, 12, 29}}, {"3", {2026, 1, 5}}, {"4", {2026, 1, 4}}, {"5", {2025, 12, 30}}};
  for (const auto& [recipe, day] : meals) {
    plan.add(recipe, day, MealSlot::dinner, 2);
    w.clock->advance(1);
  }
  const auto fullPlan = plan.state();
  const auto week = plan.clearWeek(weekStartFor({2025, 12, 31}));
  EXPECT_EQ(week.size(), 3u);
  plan.putBack(week);
  EXPECT_EQ(plan.state(), fullPlan);
  EXPECT_EQ(w.repo->getMealPlan(), fullPlan);
}
