/*
 * Keeps the user's records as JSON texts in the preference store, one prefixed key per record. A
 * getter parses its text and runs a converter, and a failure in either gives that record's
 * default; a setter serialises the whole value and hands it to the store. Backups carry the stored
 * texts unchanged, and a restore runs the same converters over them before it stores anything. A
 * change to a record's format therefore affects its setter, its converter and older backups
 * together.
 */
#include "data/user_data_repository.h"

#include <cmath>

#include "core/json.h"
#include "core/unicode_text.h"

namespace emberloom {

namespace {

std::string key(const char* name) { return std::string(kKeyPrefix) + name; }

// Throws for a non-number, which makes the caller give up the whole map.
int truncatedNumber(const Json& v) {
  if (!v.is_number()) throw FieldError("value", "must be a number");
  return truncateToInt32(v);
}

// One bad value rejects everything: {"12": 4, "15": "x"} throws instead of yielding only the entry
// for 12, and the getter then returns an empty map.
OrderedMap<int> numberMap(const Json& j) {
  if (!j.is_object()) throw FieldError("value", "must be an object");
  OrderedMap<int> out;
  for (const auto& [k, v] : j.items()) put(out, k, truncatedNumber(v));
  return out;
}

// Converts in list order. An exception from fromJson leaves at once, so no partial list is ever
// returned.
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

IdSet favoritesFrom(const Json& j) {
  if (!j.is_array()) throw FieldError("favorites", "must be a list");
  IdSet ids;
  for (const auto& e : j) {
    std::string id = textForm(e);
    // Drops repeats and keeps the first position: ["3", "7", "3"] becomes 3, 7.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
  }
  return ids;
}

OrderedMap<std::string> notesFrom(const Json& j) {
  if (!j.is_object()) throw FieldError("notes", "must be an object");
  OrderedMap<std::string> out;
  for (const auto& [k, v] : j.items()) put(out, k, textForm(v));
  return out;
}

std::vector<RecipeCollection> collectionsFrom(const Json& j) { return recordList<RecipeCollection>(j, collectionFromJson); }
std::vector<ShoppingItem> shoppingFrom(const Json& j) { return recordList<ShoppingItem>(j, shoppingItemFromJson); }
std::vector<MealPlanEntry> mealPlanFrom(const Json& j) { return recordList<MealPlanEntry>(j, mealPlanEntryFromJson); }

// Never throws: anything but "metric", even a number or an object, reads as us.
UnitSystem unitsFrom(const Json& j) { return j == Json("metric") ? UnitSystem::metric : UnitSystem::us; }

// Never throws; values other than "light" and "dark" read as system.
ThemeMode themeModeFrom(const Json& j) {
  if (j == Json("light")) return ThemeMode::light;
  if (j == Json("dark")) return ThemeMode::dark;
  return ThemeMode::system;
}

std::optional<std::string> languageFrom(const Json& j) {
  if (j.is_string()) return j.get<std::string>();
  return std::nullopt;  // null, and anything else, follows the system
}

// Only the boolean true counts; 1 or "true" reads as not seen.
bool welcomeSeenFrom(const Json& j) { return j.is_boolean() && j.get<bool>(); }

// True when a record's text reads as a value of its own, the way its reader reads it: a
// text that its reader would replace by the default is not a record worth restoring.
bool readsAsRecord(const std::string& name, const std::string& text) {
  const Json doc = parseOutsideJson(text);
  if (doc.is_discarded()) return false;
  try {
    // The converters run only for the exceptions they may throw; their results are discarded. A
    // name without a branch here passes on valid JSON alone, so a new entry in kDataNames needs
    // its own branch if its shape is to be checked.
    if (name == "favorites") favoritesFrom(doc);
    else if (name == "ratings" || name == "servingsOverride") numberMap(doc);
    else if (name == "notes") notesFrom(doc);
    else if (name == "collections") collectionsFrom(doc);
    else if (name == "shopping") shoppingFrom(doc);
    else if (name == "mealPlan") mealPlanFrom(doc);
    else if (name == "units") unitsFrom(doc);
    else if (name == "themeMode") themeModeFrom(doc);
    else if (name == "language") languageFrom(doc);
    else if (name == "welcomeSeen") welcomeSeenFrom(doc);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Json mapJson(const OrderedMap<int>& map) {
  Json out = Json::object();
  for (const auto& [k, v] : map) out[k] = v;
  return out;
}

}  // namespace

// Falls back in three cases: no stored text, text that is not JSON, or a converter that throws.
// The stored text is left as it is, so a bad value stays until the next write. Callers spell out T
// because a {} fallback gives the compiler nothing to deduce it from.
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

// Replaces the record's whole text. The store updates memory at once and writes the file later on
// its own thread, so a disk failure does not show here.
void UserDataRepository::write(const char* name, const Json& value) {
  prefs_->set(key(name), compactDump(value));
}

IdSet UserDataRepository::getFavorites() const { return read<IdSet>("favorites", favoritesFrom, {}); }

void UserDataRepository::setFavorites(const IdSet& ids) { write("favorites", Json(ids)); }

OrderedMap<int> UserDataRepository::getRatings() const { return read<OrderedMap<int>>("ratings", numberMap, {}); }
void UserDataRepository::setRatings(const OrderedMap<int>& ratings) { write("ratings", mapJson(ratings)); }

OrderedMap<std::string> UserDataRepository::getNotes() const {
  return read<OrderedMap<std::string>>("notes", notesFrom, {});
}

void UserDataRepository::setNotes(const OrderedMap<std::string>& notes) {
  Json out = Json::object();
  for (const auto& [k, v] : notes) out[k] = v;
  write("notes", out);
}

std::vector<RecipeCollection> UserDataRepository::getCollections() const {
  return read<std::vector<RecipeCollection>>("collections", collectionsFrom, {});
}
void UserDataRepository::setCollections(const std::vector<RecipeCollection>& c) { write("collections", listJson(c)); }

std::vector<ShoppingItem> UserDataRepository::getShoppingList() const {
  return read<std::vector<ShoppingItem>>("shopping", shoppingFrom, {});
}
void UserDataRepository::setShoppingList(const std::vector<ShoppingItem>& items) { write("shopping", listJson(items)); }

std::vector<MealPlanEntry> UserDataRepository::getMealPlan() const {
  return read<std::vector<MealPlanEntry>>("mealPlan", mealPlanFrom, {});
}
void UserDataRepository::setMealPlan(const std::vector<MealPlanEntry>& entries) { write("mealPlan", listJson(entries)); }

UnitSystem UserDataRepository::getUnitSystem() const { return read<UnitSystem>("units", unitsFrom, UnitSystem::us); }
void UserDataRepository::setUnitSystem(UnitSystem units) {
  // These words must match what unitsFrom accepts, or the choice would read back as us.
  write("units", Json(units == UnitSystem::metric ? "metric" : "us"));
}

ThemeMode UserDataRepository::getThemeMode() const { return read<ThemeMode>("themeMode", themeModeFrom, ThemeMode::system); }
void UserDataRepository::setThemeMode(ThemeMode mode) { write("themeMode", Json(themeModeName(mode))); }

std::optional<std::string> UserDataRepository::getLanguageCode() const {
  return read<std::optional<std::string>>("language", languageFrom, std::nullopt);
}
void UserDataRepository::setLanguageCode(const std::optional<std::string>& code) {
  // No choice is stored as null rather than by removing the key; languageFrom turns null back into
  // nullopt, the same result as a key that was never set.
  write("language", code ? Json(*code) : Json(nullptr));
}

OrderedMap<int> UserDataRepository::getServingsOverride() const {
  return read<OrderedMap<int>>("servingsOverride", numberMap, {});
}
void UserDataRepository::setServingsOverride(const OrderedMap<int>& s) { write("servingsOverride", mapJson(s)); }

bool UserDataRepository::getWelcomeSeen() const {
  return read<bool>("welcomeSeen", welcomeSeenFrom, false);
}
void UserDataRepository::setWelcomeSeen() { write("welcomeSeen", Json(true)); }

// Each record goes in as its stored text, a JSON string holding JSON: a seen welcome is exported
// as "true" in quotes, not as a boolean. The import relies on this and skips values that are not
// strings. Records never stored are left out.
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
  // The replace handler turns invalid UTF-8 in a stored text into the replacement character; the
  // default handler would throw and stop the export.
  return exportAll().dump(2, ' ', false, Json::error_handler_t::replace);
}

namespace {

// A backup's records as they would be stored, or the message that refuses the file.
struct CheckedBackup {
  // When this is set, records is empty; no value means the backup was accepted.
  std::optional<std::string> problem;
  std::vector<std::pair<std::string, std::string>> records;
};

// Runs from the cheapest and most general check to the most specific, and the first failure picks
// the message. Size and encoding come before parsing, so an oversized text is never parsed.
CheckedBackup checkBackupText(const std::string& text) {
  const auto refuse = [](const char* message) { return CheckedBackup{std::string(message), {}}; };
  // Larger than any real backup (ten years of notes are a few megabytes), and not worth
  // holding in memory several times over while it is checked.
  if (text.size() > kMaxBackupBytes || !unicode::isValidUtf8(text)) return refuse(kMsgNotValidBackup);
  const Json doc = parseOutsideJson(text);
  if (doc.is_discarded() || !doc.is_object()) return refuse(kMsgNotValidBackup);
  auto magic = doc.find("magic");
  if (magic == doc.end() || *magic != Json(kBackupMagic)) return refuse(kMsgNotOurBackup);
  auto schema = doc.find("schema");
  // The version is compared after truncation, so 1 and 1.5 both pass, while 2 or the text "1" is
  // refused.
  if (schema == doc.end() || !schema->is_number() || std::trunc(schema->get<double>()) != 1.0) {
    return refuse(kMsgOtherVersion);
  }
  auto data = doc.find("data");
  if (data == doc.end() || !data->is_object()) return refuse(kMsgNoData);
  CheckedBackup checked;
  for (const auto& [name, value] : data->items()) {
    // Values that are not strings and names not in kDataNames are skipped without refusing the
    // file; a known record that does not read refuses all of it.
    if (!value.is_string()) continue;
    for (const char* known : kDataNames) {
      if (name == known) {
        // Every record is checked before anything is stored: one that its reader would
        // read as the default would silently replace the user's data with nothing.
        if (!readsAsRecord(name, value.get<std::string>())) return refuse(kMsgNotValidBackup);
        checked.records.emplace_back(key(known), value.get<std::string>());
        break;
      }
    }
  }
  return checked;
}

}  // namespace

// Runs the same check as importAll but stores nothing, so a text accepted here is accepted there
// too.
std::optional<std::string> UserDataRepository::checkBackup(const std::string& text) {
  return checkBackupText(text).problem;
}

// A refused backup leaves the store untouched. An accepted one replaces only the records it
// contains; a record missing from the backup keeps its current value.
std::optional<std::string> UserDataRepository::importAll(const std::string& text) {
  CheckedBackup checked = checkBackupText(text);
  if (checked.problem) return checked.problem;
  prefs_->setMany(checked.records);  // one store write for the whole restore
  return std::nullopt;
}

}  // namespace emberloom
