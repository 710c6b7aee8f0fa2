// The store file as the program finds it on disk, read through every typed getter. The first
// byte chooses what the rest is: the whole store file (odd), or the text of one record (even;
// the byte's upper bits pick which). Readers never fail: each gives a value or its default.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/json.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "fuzz_support.h"

using namespace emberloom;

namespace {

void readEveryRecord(const UserDataRepository& repo) {
  std::size_t seen = 0;
  seen += repo.getFavorites().size();
  seen += repo.getRatings().size();
  seen += repo.getNotes().size();
  seen += repo.getCollections().size();
  seen += repo.getShoppingList().size();
  seen += repo.getMealPlan().size();
  seen += static_cast<std::size_t>(repo.getUnitSystem());
  seen += static_cast<std::size_t>(repo.getThemeMode());
  seen += repo.getLanguageCode().value_or("").size();
  seen += repo.getServingsOverride().size();
  seen += repo.getWelcomeSeen() ? 1 : 0;
  // The backup is built from the same texts.
  seen += repo.exportAllJson().size();
  static volatile std::size_t sink;
  sink = sink + seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::filesystem::path file = fuzz::scratchFolder() / "preferences.json";
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (data[0] & 1) {
      out << text;
    } else {
      const char* name = kDataNames[(data[0] >> 1) % std::size(kDataNames)];
      Json doc = Json::object();
      doc[std::string(kKeyPrefix) + name] = text;
      out << doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }
  auto store = std::make_shared<PreferenceStore>(file);
  const UserDataRepository repo(store, std::make_shared<ManualClock>(0, 0));
  readEveryRecord(repo);
  return 0;
}
