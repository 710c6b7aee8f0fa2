// "Build shopping list" for a full week (28 meals: four slots on seven days) over the shipped
// catalogue: the scaled and converted lines alone, and the whole build into the shopping list
// (one addAll per meal with its store hand-over), starting from an empty list and from a
// list of 200 items.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "application/container.h"
#include "application/week_plan.h"
#include "data/catalog_repository.h"
#include "data/user_data_repository.h"

using namespace emberloom;

namespace {

const LocalDateTime kMonday{2025, 3, 10};

std::shared_ptr<const Catalog> shippedCatalogue() {
  static const auto catalog = std::make_shared<const Catalog>(
      CatalogRepository(std::make_shared<FileAssetReader>(EMBERLOOM_SOURCE_DIR)).load("en"));
  return catalog;
}

// Four meals a day, spread over the catalogue, at servings other than the recipes' own so
// that every line is scaled.
std::vector<MealPlanEntry> fullWeek(const Catalog& catalog) {
  std::vector<MealPlanEntry> plan;
  const auto& recipes = catalog.recipes();
  for (int day = 0; day < 7; ++day) {
    for (int slot = 0; slot < 4; ++slot) {
      const Recipe& r = recipes[static_cast<std::size_t>(day * 29 + slot * 7) % recipes.size()];
      plan.push_back({"mp-" + std::to_string(day * 4 + slot), r.id, dateKey(addDays(kMonday, day)), kMealSlots[slot],
                      r.baseServings + 1 + slot});
    }
  }
  return plan;
}

void BM_WeekLines(benchmark::State& state) {
  const auto catalog = shippedCatalogue();
  const auto plan = fullWeek(*catalog);
  const UnitSystem units = state.range(0) != 0 ? UnitSystem::metric : UnitSystem::us;
  for (auto _ : state) benchmark::DoNotOptimize(weekShoppingLines(*catalog, plan, kMonday, units));
}
BENCHMARK(BM_WeekLines)->Arg(0)->Arg(1)->ArgName("metric")->Unit(benchmark::kMicrosecond);

void BM_BuildWeekShoppingList(benchmark::State& state) {
  const auto catalog = shippedCatalogue();
  const auto plan = fullWeek(*catalog);
  const auto folder = std::filesystem::temp_directory_path() / "emberloom-bench-week";
  std::filesystem::create_directories(folder);
  auto store = std::make_shared<PreferenceStore>(folder / "preferences.json");
  auto clock = std::make_shared<ManualClock>(1'700'000'000'000'000);
  auto repo = std::make_shared<UserDataRepository>(store, clock);
  std::vector<ShoppingItem> before;
  for (int i = 0; i < state.range(0); ++i) {
    before.push_back(ShoppingItem{"1700000000000000-" + std::to_string(i), "item " + std::to_string(i), false,
                                  std::nullopt, "Recipe " + std::to_string(i % 40)});
  }
  Container container(clock);
  container.overrideUserDataRepositoryProvider(repo);
  auto& list = container.shoppingListProvider();
  std::size_t added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    repo->setShoppingList(before);
    list.invalidate();
    list.state();
    state.ResumeTiming();
    addWeekToShoppingList(list, *catalog, plan, kMonday, UnitSystem::metric);
    added = list.state().size() - before.size();
  }
  state.counters["lines"] = static_cast<double>(added);
  store->flush();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildWeekShoppingList)->Arg(0)->Arg(200)->ArgName("items")->Unit(benchmark::kMillisecond);

}  // namespace
