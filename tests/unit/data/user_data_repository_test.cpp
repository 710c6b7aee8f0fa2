// Reading and writing the user's records: defaults, fallbacks and the stored forms.
#include <gtest/gtest.h>

#include "test_support.h"

using namespace emberloom;
using emberloom::testing::StoreFixture;

// Nothing has been set in the new folder's store, so each getter meets a missing key. The values
// here are the same ones that unusable stored texts fall back to in the next test.
TEST(UserDataRepository, AFreshStoreGivesEveryDefault) {
  StoreFixture f;
  EXPECT_TRUE(f.repo->getFavorites().empty());
  EXPECT_TRUE(f.repo->getRatings().empty());
  EXPECT_TRUE(f.repo->getNotes().empty());
  EXPECT_TRUE(f.repo->getCollections().empty());
  EXPECT_TRUE(f.repo->getShoppingList().empty());
  EXPECT_TRUE(f.repo->getMealPlan().empty());
  EXPECT_TRUE(f.repo->getServingsOverride().empty());
  EXPECT_EQ(f.repo->getUnitSystem(), UnitSystem::us);
  EXPECT_EQ(f.repo->getThemeMode(), ThemeMode::system);
  EXPECT_FALSE(f.repo->getLanguageCode().has_value());
  EXPECT_FALSE(f.repo->getWelcomeSeen());
}

// Each row puts one raw text under a key and checks what the getter makes of it. Some mismatches
// are converted, others cost the whole value: the rating 4.7 reads as 4, but one rating of "five"
// empties the map, valid entries included.
TEST(UserDataRepository, ReadsStoredTextsOrFallsBackWhole) {
  struct Case {
    const char* key;
    const char* stored;
    // Takes the repository by reference and reports through the test macros, so a row can check
    // several fields of one value.
    std::function<void(UserDataRepository&)> check;
  };
  // Numeric ids become text, so 12, "7" and 12 give the two favorites "12" and "7". Names must
  // match exactly: "Metric" with a capital falls back to us. A note of 5 reads as the text "5",
  // while a shopping item whose text is 5 empties the whole list.
  const std::vector<Case> cases = {
      {"hlm_units", "\"metric\"", [](auto& r) { EXPECT_EQ(r.getUnitSystem(), UnitSystem::metric); }},
      {"hlm_units", "\"us\"", [](auto& r) { EXPECT_EQ(r.getUnitSystem(), UnitSystem::us); }},
      {"hlm_units", "\"Metric\"", [](auto& r) { EXPECT_EQ(r.getUnitSystem(), UnitSystem::us); }},
      {"hlm_units", "2", [](auto& r) { EXPECT_EQ(r.getUnitSystem(), UnitSystem::us); }},
      {"hlm_themeMode", "\"dark\"", [](auto& r) { EXPECT_EQ(r.getThemeMode(), ThemeMode::dark); }},
      {"hlm_themeMode", "\"sepia\"", [](auto& r) { EXPECT_EQ(r.getThemeMode(), ThemeMode::system); }},
      {"hlm_favorites", "[12, \"7\", 12]",
       [](auto& r) { EXPECT_EQ(r.getFavorites(), (IdSet{"12", "7"})); }},
      {"hlm_favorites", "{\"a\": 1}", [](auto& r) { EXPECT_TRUE(r.getFavorites().empty()); }},
      {"hlm_favorites", "not json", [](auto& r) { EXPECT_TRUE(r.getFavorites().empty()); }},
      {"hlm_ratings", "{\"3\": 4.7, \"1\": 5}",
       [](auto& r) { EXPECT_EQ(r.getRatings(), (OrderedMap<int>{{"3", 4}, {"1", 5}})); }},
      {"hlm_ratings", "{\"3\": 4, \"1\": \"five\"}", [](auto& r) { EXPECT_TRUE(r.getRatings().empty()); }},
      {"hlm_servingsOverride", "{\"9\": 6}",
       [](auto& r) { EXPECT_EQ(r.getServingsOverride(), (OrderedMap<int>{{"9", 6}})); }},
      {"hlm_notes", "{\"1\": \"More garlic\", \"2\": 5}",
       [](auto& r) { EXPECT_EQ(r.getNotes(), (OrderedMap<std::string>{{"1", "More garlic"}, {"2", "5"}})); }},
      {"hlm_language", "\"fr\"", [](auto& r) { EXPECT_EQ(r.getLanguageCode(), "fr"); }},
      {"hlm_language", "null", [](auto& r) { EXPECT_FALSE(r.getLanguageCode().has_value()); }},
      {"hlm_language", "[\"fr\"]", [](auto& r) { EXPECT_FALSE(r.getLanguageCode().has_value()); }},
      {"hlm_welcomeSeen", "true", [](auto& r) { EXPECT_TRUE(r.getWelcomeSeen()); }},
      {"hlm_welcomeSeen", "\"true\"", [](auto& r) { EXPECT_FALSE(r.getWelcomeSeen()); }},
      {"hlm_mealPlan", R"([{"id": "mp-1", "recipeId": 12, "date": "2025-03-10"}])",
       [](auto& r) {
         // The stored entry has neither slot nor servings; they are filled in as dinner and 2, and
         // the numeric recipe id 12 becomes text.
         const auto plan = r.getMealPlan();
         // A failed ASSERT returns from this lambda, so the index below is never used on an empty
         // plan; the loop then goes on with the next row.
         ASSERT_EQ(plan.size(), 1u);
         EXPECT_EQ(plan[0].recipeId, "12");
         EXPECT_EQ(plan[0].servings, 2);
         EXPECT_EQ(plan[0].slot, MealSlot::dinner);
       }},
      {"hlm_mealPlan", R"([{"id": "mp-1", "recipeId": "3", "date": "2025-03-10", "slot": "brunch", "servings": 3.9}])",
       [](auto& r) {
         // An unknown slot costs only the slot, not the entry, and 3.9 servings are cut to 3, not
         // rounded to 4. A date that isn't text, as in the next row, does empty the plan.
         EXPECT_EQ(r.getMealPlan()[0].slot, MealSlot::dinner);
         EXPECT_EQ(r.getMealPlan()[0].servings, 3);
       }},
      {"hlm_mealPlan", R"([{"id": "mp-1", "recipeId": "3", "date": 20250310}])",
       [](auto& r) { EXPECT_TRUE(r.getMealPlan().empty()); }},
      {"hlm_shopping", R"([{"id": "1-0", "text": "2 eggs"}])",
       [](auto& r) {
         // Only id and text are stored here: a missing check mark reads as false and a missing
         // recipe name as no value.
         const auto items = r.getShoppingList();
         ASSERT_EQ(items.size(), 1u);
         EXPECT_FALSE(items[0].checked);
         EXPECT_FALSE(items[0].recipeName.has_value());
       }},
      {"hlm_shopping", R"([{"id": "1-0", "text": "2 eggs"}, {"id": "1-1", "text": 5}])",
       [](auto& r) { EXPECT_TRUE(r.getShoppingList().empty()); }},
      {"hlm_collections", R"([{"id": "col-1", "name": "Weeknights", "recipeIds": [1, "2"]}, {"id": "col-2", "name": "Empty", "recipeIds": null}])",
       [](auto& r) {
         // The number 1 and the text "2" both end up as text ids. A null id list keeps its
         // collection with no recipes, whereas the next row's missing name loses the collection.
         const auto c = r.getCollections();
         ASSERT_EQ(c.size(), 2u);
         EXPECT_EQ(c[0].recipeIds, (std::vector<std::string>{"1", "2"}));
         EXPECT_TRUE(c[1].recipeIds.empty());
       }},
      {"hlm_collections", R"([{"id": "col-1"}])", [](auto& r) { EXPECT_TRUE(r.getCollections().empty()); }},
  };
  for (const Case& k : cases) {
    // A new store for each row keeps one row's value from reaching the next.
    StoreFixture f;
    f.store->set(k.key, k.stored);
    // Adds the key and stored text to failures inside the lambda, whose own lines don't say which
    // row ran.
    SCOPED_TRACE(std::string(k.key) + " = " + k.stored);
    k.check(*f.repo);
    EXPECT_EQ(f.store->get(k.key), k.stored);  // reading never rewrites the stored text
  }
}

// Sets every record through the repository, then compares the raw texts in the store. The
// comparison is exact, so key order and spacing count as part of the stored form.
TEST(UserDataRepository, WritesCompactJsonWithTextAsItIs) {
  StoreFixture f;
  f.repo->setFavorites({"12", "3"});
  // The ids are deliberately out of numeric order: the stored object keeps 3 before 1. A rating of
  // 0 is written like any other, not left out.
  f.repo->setRatings({{"3", 0}, {"1", 5}});
  f.repo->setNotes({{"7", "Crème brûlée \"extra\""}});
  f.repo->setShoppingList({ShoppingItem{"5-0", "½ cup sugar", true, std::nullopt, "Churros"}});
  f.repo->setMealPlan({MealPlanEntry{"mp-9", "12", "2025-03-10", MealSlot::lunch, 4}});
  f.repo->setCollections({RecipeCollection{"col-1", "Fast", {"1"}}});
  f.repo->setUnitSystem(UnitSystem::metric);
  f.repo->setThemeMode(ThemeMode::light);
  // No language is stored as the text null rather than by removing the key, and null reads back as
  // no value.
  f.repo->setLanguageCode(std::nullopt);
  f.repo->setWelcomeSeen();
  EXPECT_EQ(f.store->get("hlm_favorites"), R"(["12","3"])");
  EXPECT_EQ(f.store->get("hlm_ratings"), R"({"3":0,"1":5})");
  EXPECT_EQ(f.store->get("hlm_notes"), R"({"7":"Crème brûlée \"extra\""})");
  // An absent recipe id is written as null, so the item keeps all five keys.
  EXPECT_EQ(f.store->get("hlm_shopping"),
            R"([{"id":"5-0","text":"½ cup sugar","checked":true,"recipeId":null,"recipeName":"Churros"}])");
  EXPECT_EQ(f.store->get("hlm_mealPlan"),
            R"([{"id":"mp-9","recipeId":"12","date":"2025-03-10","slot":"lunch","servings":4}])");
  EXPECT_EQ(f.store->get("hlm_collections"), R"([{"id":"col-1","name":"Fast","recipeIds":["1"]}])");
  EXPECT_EQ(f.store->get("hlm_units"), "\"metric\"");
  EXPECT_EQ(f.store->get("hlm_themeMode"), "\"light\"");
  EXPECT_EQ(f.store->get("hlm_language"), "null");
  EXPECT_EQ(f.store->get("hlm_welcomeSeen"), "true");
  // And each reads back as written.
  EXPECT_EQ(f.repo->getShoppingList()[0].recipeName, "Churros");
  EXPECT_EQ(f.repo->getMealPlan()[0].slot, MealSlot::lunch);
}
