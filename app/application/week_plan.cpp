/*
 * Turns one week of the meal plan into shopping lines and daily calorie totals. Both start from
 * the same seven date keys and keep a plan entry only if its date matches one of them and the
 * catalogue has its recipe. The shopping path scales each ingredient line, converts it in metric
 * and hands the lines on meal by meal; the calorie path adds up per day instead.
 */
#include "application/week_plan.h"

#include <cmath>
#include <unordered_map>

#include "application/providers.h"
#include "core/quantity.h"

namespace emberloom {

std::array<std::string, 7> weekDateKeys(const LocalDateTime& weekStart) {
  std::array<std::string, 7> keys;
  for (int i = 0; i < 7; ++i) keys[static_cast<std::size_t>(i)] = dateKey(addDays(weekStart, i));
  return keys;
}

namespace {

// The day of the week (0 = Monday) of a date key, or -1 when the key is not in the week.
int dayIndex(const std::array<std::string, 7>& keys, const std::string& key) {
  // Keys are compared as text, so an entry belongs to the week only when its date is spelled
  // exactly as dateKey writes it.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::vector<PlannedLines> weekShoppingLines(const Catalog& catalog, const std::vector<MealPlanEntry>& plan,
                                            const LocalDateTime& weekStart, UnitSystem units) {
  const auto keys = weekDateKeys(weekStart);
  std::vector<PlannedLines> out;
  for (const MealPlanEntry& entry : plan) {
    if (dayIndex(keys, entry.date) < 0) continue;
    const Recipe* recipe = catalog.recipeById(entry.recipeId);
    if (recipe == nullptr) continue;
    // Both counts become doubles first, so 6 servings of a recipe for 4 give 1.5 and not 1. Equal
    // counts give exactly 1.0, which the test below relies on to leave lines untouched.
    const double factor = static_cast<double>(entry.servings) / static_cast<double>(recipe->baseServings);
    PlannedLines meal;
    meal.recipeName = recipe->name;
    meal.lines.reserve(recipe->ingredients.size());
    for (const std::string& line : recipe->ingredients) {
      std::string shown = factor != 1.0 ? scaleText(line, factor) : line;
      if (units == UnitSystem::metric) shown = toCelsius(shown);
      meal.lines.push_back(std::move(shown));
    }
    out.push_back(std::move(meal));
  }
  return out;
}

void addWeekToShoppingList(ShoppingListNotifier& list, const Catalog& catalog, const std::vector<MealPlanEntry>& plan,
                           const LocalDateTime& weekStart, UnitSystem units) {
  for (const PlannedLines& meal : weekShoppingLines(catalog, plan, weekStart, units)) {
    list.addAll(meal.lines, meal.recipeName);
  }
}

std::array<int, 7> weekCalories(const Catalog& catalog, const std::vector<MealPlanEntry>& plan,
                                const LocalDateTime& weekStart) {
  const auto keys = weekDateKeys(weekStart);
  // Kept as doubles until the whole day is summed, so rounding happens once per day and not once
  // per meal.
  std::array<double, 7> sums{};
  for (const MealPlanEntry& entry : plan) {
    const int day = dayIndex(keys, entry.date);
    if (day < 0) continue;
    const Recipe* recipe = catalog.recipeById(entry.recipeId);
    if (recipe == nullptr || recipe->calories <= 0) continue;
    sums[static_cast<std::size_t>(day)] += static_cast<double>(recipe->calories) * entry.servings;
  }
  std::array<int, 7> out{};
  for (std::size_t i = 0; i < 7; ++i) out[i] = static_cast<int>(std::lround(sums[i]));
  return out;
}

}  // namespace emberloom
