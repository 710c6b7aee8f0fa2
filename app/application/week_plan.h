// What the planner derives from one week of the meal plan: the seven date keys, the week's
// ingredient lines scaled to the planned servings (and in °C in metric), and the calories
// planned per day.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/clock.h"
#include "domain/models/catalog.h"
#include "domain/models/user_data.h"

namespace emberloom {

class ShoppingListNotifier;

// The date keys of the week that starts on `weekStart`, Monday first.
std::array<std::string, 7> weekDateKeys(const LocalDateTime& weekStart);

// One planned meal's lines for the shopping list, under its recipe's name.
struct PlannedLines {
  std::vector<std::string> lines;
  std::string recipeName;
};

// For each entry of the week, in the plan's order, whose recipe the catalogue has: the
// recipe's ingredient lines scaled by servings ÷ base servings (left as written at a factor
// of exactly 1), then converted to °C in metric. Entries of a missing recipe add nothing.
// Lines are not merged across recipes.
std::vector<PlannedLines> weekShoppingLines(const Catalog& catalog, const std::vector<MealPlanEntry>& plan,
                                            const LocalDateTime& weekStart, UnitSystem units);

// Adds the week's lines to the shopping list, one `addAll` per planned meal.
void addWeekToShoppingList(ShoppingListNotifier& list, const Catalog& catalog, const std::vector<MealPlanEntry>& plan,
                           const LocalDateTime& weekStart, UnitSystem units);

// The calories planned on each day of the week: per meal the recipe's calories per serving
// times the planned servings, rounded to whole calories. Missing recipes and recipes
// without a calorie figure count nothing.
std::array<int, 7> weekCalories(const Catalog& catalog, const std::vector<MealPlanEntry>& plan,
                                const LocalDateTime& weekStart);

}  // namespace emberloom
