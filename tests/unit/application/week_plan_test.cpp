// The planner's rules over one week: the shopping lines of the planned meals (scaled, then in
// °C, never merged across recipes, missing recipes skipped) and the calories per day.
#include <gtest/gtest.h>

#include "../data/test_support.h"
#include "application/container.h"
#include "application/week_plan.h"

using namespace emberloom;
using emberloom::testing::StoreFixture;

namespace {

Recipe recipe(std::string id, std::string name, int base, std::vector<std::string> lines, int calories = 0) {
  Recipe r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.baseServings = base;
  r.ingredients = std::move(lines);
  r.calories = calories;
  return r;
}

// Monday 10 March 2025.
const LocalDateTime kWeek{2025, 3, 10};

Catalog catalogue() {
  return Catalog({}, {},
                 {recipe("1", "Wings", 2, {"1 ½ cups panko", "400°F oil", "Salt"}, 300),
                  recipe("2", "Fries", 4, {"2 lb potatoes", "Salt"}, 150),
                  recipe("3", "Toast", 2, {"2 slices bread"})});
}

MealPlanEntry meal(std::string recipeId, std::string date, int servings, MealSlot slot = MealSlot::dinner) {
  static int n = 0;
  return {"mp-" + std::to_string(++n), std::move(recipeId), std::move(date), slot, servings};
}

std::vector<std::string> names(const std::vector<PlannedLines>& meals) {
  std::vector<std::string> out;
  for (const auto& m : meals) out.push_back(m.recipeName);
  return out;
}

}  // namespace

TEST(WeekPlan, DateKeysRunMondayToSundayAcrossAYearEnd) {
  const auto keys = weekDateKeys({2025, 12, 29});
  EXPECT_EQ(keys.front(), "2025-12-29");
  EXPECT_EQ(keys[2], "2025-12-31");
  EXPECT_EQ(keys[3], "2026-01-01");
  EXPECT_EQ(keys.back(), "2026-01-04");
}

TEST(WeekPlan, LinesAreScaledThenConvertedAndTheWeekOnlyCounts) {
  const Catalog c = catalogue();
  const std::vector<MealPlanEntry> plan{
      meal("1", "2025-03-10", 4),   // factor 2
      meal("9", "2025-03-11", 2),   // the catalogue has no recipe 9
      meal("2", "2025-03-16", 4),   // factor 1: lines as written
      meal("1", "2025-03-09", 2),   // the Sunday before
      meal("3", "2025-03-17", 2),   // the Monday after
  };
  const auto us = weekShoppingLines(c, plan, kWeek, UnitSystem::us);
  ASSERT_EQ(names(us), (std::vector<std::string>{"Wings", "Fries"}));
  EXPECT_EQ(us[0].lines, (std::vector<std::string>{"3 cups panko", "800 °F oil", "Salt"}));
  EXPECT_EQ(us[1].lines, (std::vector<std::string>{"2 lb potatoes", "Salt"}));

  // In metric the scaled line is converted: 800 °F, not 400 °F scaled after conversion.
  const auto metric = weekShoppingLines(c, plan, kWeek, UnitSystem::metric);
  ASSERT_EQ(metric.size(), 2u);
  EXPECT_EQ(metric[0].lines, (std::vector<std::string>{"3 cups panko", "427°C oil", "Salt"}));
}

TEST(WeekPlan, SameIngredientOfTwoRecipesGivesTwoItemsAndARepeatAtTheSameServingsAddsNothing) {
  StoreFixture f;
  Container container(f.clock);
  container.overrideUserDataRepositoryProvider(f.repo);
  const Catalog c = catalogue();
  auto& list = container.shoppingListProvider();
  const std::vector<MealPlanEntry> plan{
      meal("1", "2025-03-10", 2),
      meal("2", "2025-03-11", 4),
      meal("1", "2025-03-12", 2),  // the same lines again: found present
      meal("1", "2025-03-13", 4),  // other servings: other lines ("Salt" is present already)
  };
  addWeekToShoppingList(list, c, plan, kWeek, UnitSystem::us);
  std::vector<std::string> lines;
  for (const ShoppingItem& item : list.state()) lines.push_back(item.text + " | " + item.recipeName.value_or(""));
  EXPECT_EQ(lines, (std::vector<std::string>{"1 ½ cups panko | Wings", "400°F oil | Wings", "Salt | Wings",
                                             "2 lb potatoes | Fries", "Salt | Fries", "3 cups panko | Wings",
                                             "800 °F oil | Wings"}));
  EXPECT_EQ(f.repo->getShoppingList(), list.state());
}

TEST(WeekPlan, CaloriesPerDayFollowThePlannedServings) {
  const Catalog c = catalogue();
  const std::vector<MealPlanEntry> plan{
      meal("1", "2025-03-10", 4, MealSlot::lunch),  // 4 × 300
      meal("2", "2025-03-10", 1, MealSlot::snack),  // 1 × 150
      meal("3", "2025-03-12", 2),                   // no calorie figure
      meal("9", "2025-03-13", 2),                   // missing recipe
      meal("2", "2025-03-16", 3),
      meal("1", "2025-03-17", 2),                   // next week
  };
  EXPECT_EQ(weekCalories(c, plan, kWeek), (std::array<int, 7>{1350, 0, 0, 0, 0, 0, 450}));
}
