#include "data/user_data_repository.h"

#include <cmath>

#include "core/json.h"

namespace emberloom {

namespace {

std::string key(const char* name) { return std::string(kKeyPrefix) + name; }

int truncatedNumber(const Json& v) {
  if (!v.is_number()) throw FieldError("value", "must be a number");
  return truncateToInt32(v);
}

OrderedMap<int> numberMap(const Json& j) {
  if (!j.is_object()) throw FieldError("value", "must be an object");
  OrderedMap<int> out;
  for (const auto& [k, v] : j.items()) put(out, k, truncatedNumber(v));
  return out;
}

template <class T, class FromJson>
std::vector<T> recordList(const Json& j, FromJson fromJson) {
  if (!j.is_array()) throw FieldError("value", "must be a list");
  std::vector<T> out;
  out.reserve(j.size());
  for (const auto& element : j) out.push_back(fromJson(element));
  return out;
}

template <class T>
Json listJson(const std::vector<T>& records) {
  Json out = Json::array();
  for (const auto& r : records) out.push_back(toJson(r));
  return out;
}

Json mapJson(const OrderedMap<int>& map) {
  Json out = Json::object();
  for (const auto& [k, v] : map) out[k] = v;
  return out;
}

}  // namespace

template <class T, class Convert>
T UserDataRepository::read(const char* name, Convert convert, T fallback) const {
  const auto text = prefs_->get(key(name));
  if (!text) return fallback;
  const Json doc = parseOutsideJson(*text);
  if (doc.is_discarded()) return fallback;
  try {
    return convert(doc);
  } catch (const std::exception&) {
    return fallback;  // the whole value falls back, never a single element
  }
}

void UserDataRepository::write(const char* name, const Json& value) {
  prefs_->set(key(name), compactDump(value));
}

IdSet UserDataRepository::getFavorites() const {
  return read<IdSet>(
      "favorites",
      [](const Json& j) {
        if (!j.is_array()) throw FieldError("favorites", "must be a list");
        IdSet ids;
        for (const auto& e : j) {
          std::string id = textForm(e);
          if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
        }
        return ids;
      },
      {});
}

void UserDataRepository::setFavorites(const IdSet& ids) { write("favorites", Json(ids)); }

OrderedMap<int> UserDataRepository::getRatings() const { return read<OrderedMap<int>>("ratings", numberMap, {}); }
void UserDataRepository::setRatings(const OrderedMap<int>& ratings) { write("ratings", mapJson(ratings)); }

OrderedMap<std::string> UserDataRepository::getNotes() const {
  return read<OrderedMap<std::string>>(
      "notes",
      [](const Json& j) {
        if (!j.is_object()) throw FieldError("notes", "must be an object");
        OrderedMap<std::string> out;
        for (const auto& [k, v] : j.items()) put(out, k, textForm(v));
        return out;
      },
      {});
}

void UserDataRepository::setNotes(const OrderedMap<std::string>& notes) {
  Json out = Json::object();
  for (const auto& [k, v] : notes) out[k] = v;
  write("notes", out);
}

std::vector<RecipeCollection> UserDataRepository::getCollections() const {
  return read<std::vector<RecipeCollection>>(
      "collections", [](const Json& j) { return recordList<RecipeCollection>(j, collectionFromJson); }, {});
}
void UserDataRepository::setCollections(const std::vector<RecipeCollection>& c) { write("collections", listJson(c)); }

std::vector<ShoppingItem> UserDataRepository::getShoppingList() const {
  return read<std::vector<ShoppingItem>>(
      "shopping", [](const Json& j) { return recordList<ShoppingItem>(j, shoppingItemFromJson); }, {});
}
void UserDataRepository::setShoppingList(const std::vector<ShoppingItem>& items) { write("shopping", listJson(items)); }

std::vector<MealPlanEntry> UserDataRepository::getMealPlan() const {
  return read<std::vector<MealPlanEntry>>(
      "mealPlan", [](const Json& j) { return recordList<MealPlanEntry>(j, mealPlanEntryFromJson); }, {});
}
void UserDataRepository::setMealPlan(const std::vector<MealPlanEntry>& entries) { write("mealPlan", listJson(entries)); }

UnitSystem UserDataRepository::getUnitSystem() const {
  return read<UnitSystem>(
      "units", [](const Json& j) { return j == Json("metric") ? UnitSystem::metric : UnitSystem::us; },
      UnitSystem::us);
}
void UserDataRepository::setUnitSystem(UnitSystem units) {
  write("units", Json(units == UnitSystem::metric ? "metric" : "us"));
}

ThemeMode UserDataRepository::getThemeMode() const {
  return read<ThemeMode>(
      "themeMode",
      [](const Json& j) {
        if (j == Json("light")) return ThemeMode::light;
        if (j == Json("dark")) return ThemeMode::dark;
        return ThemeMode::system;
      },
      ThemeMode::system);
}
void UserDataRepository::setThemeMode(ThemeMode mode) { write("themeMode", Json(themeModeName(mode))); }

std::optional<std::string> UserDataRepository::getLanguageCode() const {
  return read<std::optional<std::string>>(
      "language",
      [](const Json& j) -> std::optional<std::string> {
        if (j.is_string()) return j.get<std::string>();
        return std::nullopt;  // null, and anything else, follows the system
      },
      std::nullopt);
}
void UserDataRepository::setLanguageCode(const std::optional<std::string>& code) {
  write("language", code ? Json(*code) : Json(nullptr));
}

OrderedMap<int> UserDataRepository::getServingsOverride() const {
  return read<OrderedMap<int>>("servingsOverride", numberMap, {});
}
void UserDataRepository::setServingsOverride(const OrderedMap<int>& s) { write("servingsOverride", mapJson(s)); }

bool UserDataRepository::getWelcomeSeen() const {
  return read<bool>("welcomeSeen", [](const Json& j) { return j.is_boolean() && j.get<bool>(); }, false);
}
void UserDataRepository::setWelcomeSeen() { write("welcomeSeen", Json(true)); }

Json UserDataRepository::exportAll() const {
  Json backup = Json::object();
  backup["magic"] = kBackupMagic;
  backup["schema"] = 1;
  backup["app"] = "Emberloom";
  backup["createdAt"] = isoUtc(clock_->nowMicros());
  Json data = Json::object();
  for (const char* name : kDataNames) {
    if (auto text = prefs_->get(key(name))) data[name] = *text;
  }
  backup["data"] = std::move(data);
  return backup;
}

std::string UserDataRepository::exportAllJson() const {
  return exportAll().dump(2, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> UserDataRepository::importAll(const std::string& text) {
  const Json doc = parseOutsideJson(text);
  if (doc.is_discarded() || !doc.is_object()) return std::string(kMsgNotValidBackup);
  auto magic = doc.find("magic");
  if (magic == doc.end() || *magic != Json(kBackupMagic)) return std::string(kMsgNotOurBackup);
  auto schema = doc.find("schema");
  if (schema == doc.end() || !schema->is_number() || std::trunc(schema->get<double>()) != 1.0) {
    return std::string(kMsgOtherVersion);
  }
  auto data = doc.find("data");
  if (data == doc.end() || !data->is_object()) return std::string(kMsgNoData);
  std::vector<std::pair<std::string, std::string>> records;
  for (const auto& [name, value] : data->items()) {
    if (!value.is_string()) continue;
    for (const char* known : kDataNames) {
      if (name == known) {
        records.emplace_back(key(known), value.get<std::string>());
        break;
      }
    }
  }
  prefs_->setMany(records);  // one store write for the whole restore
  return std::nullopt;
}

}  // namespace emberloom
