// A restore from an arbitrary backup text over a store that already holds values. Afterwards
// the store holds either every old value (the restore was refused) or the complete new set:
// each known record of the backup with its text, every other record as it was. Every reader
// then reads what the restore stored.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/json.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "fuzz_support.h"

using namespace emberloom;

namespace {

// One value per record, each a valid text of its kind.
const std::vector<std::pair<std::string, std::string>>& oldValues() {
  static const std::vector<std::pair<std::string, std::string>> values = {
      {"hlm_favorites", R"(["1","7"])"},
      {"hlm_ratings", R"({"1":4})"},
      {"hlm_notes", R"({"7":"Less salt"})"},
      {"hlm_collections", R"([{"id":"col-1","name":"Weekdays","recipeIds":["1"]}])"},
      {"hlm_shopping", R"([{"id":"1-0","text":"2 eggs","checked":false,"recipeId":null,"recipeName":null}])"},
      {"hlm_mealPlan", R"([{"id":"mp-1","recipeId":"1","date":"2025-03-14","slot":"dinner","servings":2}])"},
      {"hlm_units", R"("metric")"},
      {"hlm_themeMode", R"("dark")"},
      {"hlm_servingsOverride", R"({"1":6})"},
      {"hlm_language", R"("fr")"},
      {"hlm_welcomeSeen", "true"},
  };
  return values;
}

std::map<std::string, std::optional<std::string>> snapshot(const PreferenceStore& store) {
  std::map<std::string, std::optional<std::string>> values;
  for (const char* name : kDataNames) {
    const std::string key = std::string(kKeyPrefix) + name;
    values[key] = store.get(key);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One store for the whole run; its writer coalesces the writes of many inputs.
  static const auto store = std::make_shared<PreferenceStore>(fuzz::scratchFolder() / "preferences.json");
  static const UserDataRepository repo(store, std::make_shared<ManualClock>(0, 0));
  store->setMany(oldValues());
  const auto before = snapshot(*store);

  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> refusal = const_cast<UserDataRepository&>(repo).importAll(text);
  const auto after = snapshot(*store);

  if (refusal) {
    if (after != before) fuzz::fail("a refused restore changed the store");
    return 0;
  }
  // Accepted: the backup parsed, so its known text records are the new set.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("data") || !doc["data"].is_object()) {
    fuzz::fail("a restore was accepted from a text that is not a backup");
  }
  auto expected = before;
  for (const auto& [name, value] : doc["data"].items()) {
    const std::string key = std::string(kKeyPrefix) + name;
    if (value.is_string() && expected.count(key) != 0) expected[key] = value.get<std::string>();
  }
  if (after != expected) fuzz::fail("an accepted restore left a mix of old and new records");
  std::size_t seen = repo.getFavorites().size() + repo.getRatings().size() + repo.getNotes().size() +
                     repo.getCollections().size() + repo.getShoppingList().size() + repo.getMealPlan().size() +
                     repo.getServingsOverride().size() + repo.getLanguageCode().value_or("").size();
  seen += static_cast<std::size_t>(repo.getUnitSystem()) + static_cast<std::size_t>(repo.getThemeMode());
  seen += repo.getWelcomeSeen() ? 1 : 0;
  static volatile std::size_t sink;
  sink = sink + seen;
  return 0;
}
