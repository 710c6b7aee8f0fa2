// A store in a private temporary folder and a repository on a settable clock.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/clock.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"

namespace emberloom::testing {

struct StoreFixture {
  StoreFixture() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "emberloom-store-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the writable buffer of a string.
    folder = ::mkdtemp(tmpl.data());
    store = std::make_shared<PreferenceStore>(folder / "preferences.json");
    clock = std::make_shared<ManualClock>(utcMicros(2025, 3, 14, 9, 26, 53) + 589000, 60);
    repo = std::make_shared<UserDataRepository>(store, clock);
  }
  ~StoreFixture() {
    // The repository holds the store too, so both references go before the folder does; closing
    // the store writes what is pending, which needs the folder.
    repo.reset();
    store.reset();
    // With an error code, a failed removal can't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
  std::shared_ptr<PreferenceStore> store;
  std::shared_ptr<ManualClock> clock;
  std::shared_ptr<UserDataRepository> repo;
};

}  // namespace emberloom::testing
