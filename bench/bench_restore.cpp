// A restore of a large backup (10,000 notes, 1,000 shopping items, a full year's meal plan):
// the import into the store and every restored cell built again from it, as the settings
// page runs them after the user says OK. The cells are watched, as the screens watch them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "application/container.h"
#include "application/subscription.h"
#include "core/json.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"

using namespace emberloom;

namespace {

struct RestoreWorld {
  std::filesystem::path folder;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(utcMicros(2025, 3, 14, 9, 30));
  std::shared_ptr<PreferenceStore> store;
  std::shared_ptr<UserDataRepository> repository;
  std::unique_ptr<Container> container;
  std::string backup;
  int rebuilt = 0;
  std::vector<Subscription> watches;

  RestoreWorld() {
    folder = std::filesystem::temp_directory_path() / ("emberloom-bench-restore-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    store = std::make_shared<PreferenceStore>(folder / kStoreFileName);
    repository = std::make_shared<UserDataRepository>(store, clock);
    container = std::make_unique<Container>(clock, std::make_shared<InlineExecutor>());
    container->overrideUserDataRepositoryProvider(repository);

    OrderedMap<std::string> notes;
    for (int i = 0; i < 10'000; ++i) notes.emplace_back(std::to_string(i + 1), "Note " + std::to_string(i) + ": less salt, 2 minutes longer, crispier at 400°F");
    repository->setNotes(notes);
    std::vector<ShoppingItem> items;
    for (int i = 0; i < 1'000; ++i) {
      items.push_back({"item-" + std::to_string(i), std::to_string(i % 7 + 1) + " cups panko", i % 3 == 0, std::to_string(i % 200 + 1),
                       "Recipe " + std::to_string(i % 200 + 1)});
    }
    repository->setShoppingList(items);
    IdSet favorites;
    OrderedMap<int> ratings;
    for (int i = 0; i < 200; ++i) {
      favorites.push_back(std::to_string(i + 1));
      ratings.emplace_back(std::to_string(i + 1), i % 5 + 1);
    }
    repository->setFavorites(favorites);
    repository->setRatings(ratings);
    std::vector<MealPlanEntry> plan;
    for (int d = 0; d < 365; ++d) {
      plan.push_back({"mp-" + std::to_string(d), std::to_string(d % 200 + 1), "2025-" + std::to_string(10 + d / 31 % 3) + "-" + std::to_string(10 + d % 18),
                      MealSlot::dinner, 2});
    }
    repository->setMealPlan(plan);
    backup = repository->exportAllJson();
  }
  ~RestoreWorld() {
    watches.clear();  // before the cells they watch
    container.reset();
    repository.reset();
    store.reset();
    std::filesystem::remove_all(folder);
  }
};

void BM_RestoreLargeBackup(benchmark::State& state) {
  RestoreWorld w;
  Container& c = *w.container;
  // The screens watch these cells; each restore rebuilds them from the store.
  w.watches.emplace_back(c.notesProvider(), [&w] { ++w.rebuilt; });
  w.watches.emplace_back(c.shoppingListProvider(), [&w] { ++w.rebuilt; });
  w.watches.emplace_back(c.favoritesProvider(), [&w] { ++w.rebuilt; });
  w.watches.emplace_back(c.ratingsProvider(), [&w] { ++w.rebuilt; });
  w.watches.emplace_back(c.mealPlanProvider(), [&w] { ++w.rebuilt; });
  c.notesProvider().state();
  c.shoppingListProvider().state();
  c.favoritesProvider().state();
  c.ratingsProvider().state();
  c.mealPlanProvider().state();
  c.unitSystemProvider().state();
  c.themeModeProvider().state();
  c.localeProvider().state();
  c.servingsOverrideProvider().state();
  c.collectionsProvider().state();
  for (auto _ : state) {
    // A changed store before each restore, so every cell really changes back.
    state.PauseTiming();
    w.repository->setNotes({});
    w.repository->setShoppingList({});
    c.invalidateAfterRestore();
    state.ResumeTiming();
    const auto problem = w.repository->importAll(w.backup);
    if (problem) state.SkipWithError(problem->c_str());
    c.invalidateAfterRestore();
    benchmark::DoNotOptimize(c.notesProvider().state().size());
  }
  state.counters["backupBytes"] = static_cast<double>(w.backup.size());
}
BENCHMARK(BM_RestoreLargeBackup)->Unit(benchmark::kMillisecond);

}  // namespace
