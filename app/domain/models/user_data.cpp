/*
 * Converts collections, shopping items and meal plan entries to JSON and back, and gives the enum
 * values their stored names. Each reader first insists on an object, then throws FieldError for a
 * required text that is absent or not a string. Optional members that are absent or null take a
 * default or stay empty.
 */
#include "domain/models/user_data.h"

#include "core/json.h"

namespace emberloom {

namespace {

const Json& requireObject(const Json& j) {
  if (!j.is_object()) throw FieldError("record", "must be an object, not " + jsonTypeName(j));
  return j;
}

// Null fails the string test too, so a missing, null or wrongly typed member gives the same
// message.
std::string requiredText(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) throw FieldError(key, "must be a string");
  return it->get<std::string>();
}

std::optional<std::string> optionalText(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw FieldError(key, "must be a string or null");
  return it->get<std::string>();
}

// An empty optional is written as null, so the key is present either way; optionalText reads that
// null back as empty, which keeps the round trip exact.
Json optionalJson(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

std::string mealSlotName(MealSlot slot) {
  switch (slot) {
    case MealSlot::breakfast: return "breakfast";
    case MealSlot::lunch: return "lunch";
    case MealSlot::dinner: return "dinner";
    case MealSlot::snack: return "snack";
  }
  // Reached only by a value outside the four enumerators. With no default in the switch, compilers
  // can warn when a new slot has no case.
  return "dinner";
}

MealSlot mealSlotFromName(const std::string& name) {
  // Names are compared through mealSlotName, so each is spelled in one place. A new slot must also
  // go into kMealSlots, or its stored name would be read back as dinner.
  for (MealSlot s : kMealSlots) {
    if (mealSlotName(s) == name) return s;
  }
  return MealSlot::dinner;
}

std::string themeModeName(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::light: return "light";
    case ThemeMode::dark: return "dark";
    case ThemeMode::system: break;
  }
  return "system";
}

Json toJson(const RecipeCollection& c) {
  Json j = Json::object();
  j["id"] = c.id;
  j["name"] = c.name;
  j["recipeIds"] = c.recipeIds;
  return j;
}

Json toJson(const ShoppingItem& item) {
  Json j = Json::object();
  j["id"] = item.id;
  j["text"] = item.text;
  j["checked"] = item.checked;
  j["recipeId"] = optionalJson(item.recipeId);
  j["recipeName"] = optionalJson(item.recipeName);
  return j;
}

Json toJson(const MealPlanEntry& e) {
  Json j = Json::object();
  j["id"] = e.id;
  j["recipeId"] = e.recipeId;
  j["date"] = e.date;
  j["slot"] = mealSlotName(e.slot);
  j["servings"] = e.servings;
  return j;
}

RecipeCollection collectionFromJson(const Json& j) {
  requireObject(j);
  RecipeCollection c{requiredText(j, "id"), requiredText(j, "name"), {}};
  auto ids = j.find("recipeIds");
  if (ids != j.end() && !ids->is_null()) {
    if (!ids->is_array()) throw FieldError("recipeIds", "must be a list");
    // Elements go through textForm, so ids stored as numbers are not rejected for lacking quotes.
    for (const auto& id : *ids) c.recipeIds.push_back(textForm(id));
  }
  return c;
}

ShoppingItem shoppingItemFromJson(const Json& j) {
  requireObject(j);
  ShoppingItem item;
  item.id = requiredText(j, "id");
  item.text = requiredText(j, "text");
  auto checked = j.find("checked");
  // An absent or null value leaves the item unchecked, the default of the struct.
  if (checked != j.end() && !checked->is_null()) {
    if (!checked->is_boolean()) throw FieldError("checked", "must be true or false");
    item.checked = checked->get<bool>();
  }
  item.recipeId = optionalText(j, "recipeId");
  item.recipeName = optionalText(j, "recipeName");
  return item;
}

MealPlanEntry mealPlanEntryFromJson(const Json& j) {
  requireObject(j);
  MealPlanEntry e;
  e.id = requiredText(j, "id");
  auto recipe = j.find("recipeId");
  e.recipeId = recipe == j.end() ? std::string("null") : textForm(*recipe);
  e.date = requiredText(j, "date");
  auto slot = j.find("slot");
  // A slot that is absent or not a text becomes dinner, as an unknown name does, so a bad slot
  // does not cost the user the entry.
  e.slot = slot != j.end() && slot->is_string() ? mealSlotFromName(slot->get<std::string>()) : MealSlot::dinner;
  auto servings = j.find("servings");
  // Absent or null means 2 servings; a present value that is not a number is an error, so "4" in
  // quotes throws.
  if (servings == j.end() || servings->is_null()) {
    e.servings = 2;
  } else if (servings->is_number()) {
    e.servings = truncateToInt32(*servings);
  } else {
    throw FieldError("servings", "must be a number");
  }
  return e;
}

}  // namespace emberloom
