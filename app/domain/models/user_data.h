// The records and choices the user creates, in the JSON form they are stored in.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json_fwd.h"

namespace emberloom {

// An insertion-ordered set of recipe ids.
using IdSet = std::vector<std::string>;

// An insertion-ordered map from recipe id to a value. A key written again keeps its place;
// a new key goes to the end.
template <class V>
using OrderedMap = std::vector<std::pair<std::string, V>>;

template <class V>
const V* lookup(const OrderedMap<V>& map, const std::string& key) {
  for (const auto& [k, v] : map) {
    if (k == key) return &v;
  }
  return nullptr;
}

template <class V>
void put(OrderedMap<V>& map, const std::string& key, V value) {
  for (auto& [k, v] : map) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  map.emplace_back(key, std::move(value));
}

template <class V>
void erase(OrderedMap<V>& map, const std::string& key) {
  map.erase(std::remove_if(map.begin(), map.end(), [&](const auto& e) { return e.first == key; }), map.end());
}

enum class MealSlot { breakfast, lunch, dinner, snack };
enum class UnitSystem { us, metric };
enum class ThemeMode { system, light, dark };

inline constexpr MealSlot kMealSlots[] = {MealSlot::breakfast, MealSlot::lunch, MealSlot::dinner, MealSlot::snack};

std::string mealSlotName(MealSlot slot);
// The slot with that name, or dinner for any other text.
MealSlot mealSlotFromName(const std::string& name);
std::string themeModeName(ThemeMode mode);

struct RecipeCollection {
  std::string id;
  std::string name;
  std::vector<std::string> recipeIds;

  RecipeCollection copyWith(std::vector<std::string> ids) const { return {id, name, std::move(ids)}; }
  bool operator==(const RecipeCollection&) const = default;
};

struct ShoppingItem {
  std::string id;
  std::string text;
  bool checked = false;
  std::optional<std::string> recipeId;
  std::optional<std::string> recipeName;
  bool operator==(const ShoppingItem&) const = default;
};

struct MealPlanEntry {
  std::string id;
  std::string recipeId;
  std::string date;  // YYYY-MM-DD
  MealSlot slot = MealSlot::dinner;
  int servings = 2;
  bool operator==(const MealPlanEntry&) const = default;
};

Json toJson(const RecipeCollection& c);
Json toJson(const ShoppingItem& item);
Json toJson(const MealPlanEntry& entry);

// Each throws FieldError when a required field is missing or of the wrong type.
RecipeCollection collectionFromJson(const Json& j);
ShoppingItem shoppingItemFromJson(const Json& j);
MealPlanEntry mealPlanEntryFromJson(const Json& j);

}  // namespace emberloom
