// Catalogue loading (the shipped catalogue and a generated 10,000-recipe one, with and
// without a translation overlay) and a shopping-list addition with its store write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "application/container.h"
#include "core/json.h"
#include "data/catalog_repository.h"
#include "data/user_data_repository.h"

using namespace emberloom;

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shipped catalogue, plus a translation built from it when the real one is missing.
std::shared_ptr<MemoryAssetReader> shippedCatalogue() {
  const std::string root = std::string(EMBERLOOM_SOURCE_DIR) + "/";
  auto reader = std::make_shared<MemoryAssetReader>();
  const std::string recipes = slurp(root + kRecipesAsset);
  reader->put(kRecipesAsset, recipes);
  reader->put(kLegalAsset, slurp(root + kLegalAsset));
  std::string de = slurp(root + "assets/data/recipes.de.json");
  if (de.empty()) {
    Json base = Json::parse(recipes);
    Json overlay = {{"recipes", Json::array()}};
    for (const auto& r : base["recipes"]) {
      Json t = {{"id", r["id"]}, {"name", "Übersetzt " + r["name"].get<std::string>()},
                {"ingredients", r["ingredients"]}, {"steps", r["steps"]}, {"description", r["description"]}};
      overlay["recipes"].push_back(t);
    }
    de = overlay.dump();
  }
  reader->put("assets/data/recipes.de.json", de);
  return reader;
}

// A catalogue of n recipes made from the shipped ones with new ids.
std::shared_ptr<MemoryAssetReader> generatedCatalogue(int n) {
  auto shipped = shippedCatalogue();
  Json base = Json::parse(shipped->read(kRecipesAsset));
  Json overlayBase = Json::parse(shipped->read("assets/data/recipes.de.json"));
  const Json templates = base["recipes"];
  const Json overlayTemplates = overlayBase["recipes"];
  Json recipes = Json::array();
  Json overlay = Json::array();
  for (int i = 0; i < n; ++i) {
    Json r = templates[static_cast<std::size_t>(i) % templates.size()];
    r["id"] = n - i;  // reverse order, so the sort has work to do
    r["slug"] = "recipe-" + std::to_string(n - i);
    recipes.push_back(std::move(r));
    Json t = overlayTemplates[static_cast<std::size_t>(i) % overlayTemplates.size()];
    t["id"] = n - i;
    overlay.push_back(std::move(t));
  }
  base["recipes"] = std::move(recipes);
  auto reader = std::make_shared<MemoryAssetReader>();
  reader->put(kRecipesAsset, base.dump());
  reader->put(kLegalAsset, shipped->read(kLegalAsset));
  reader->put("assets/data/recipes.de.json", Json{{"recipes", overlay}}.dump());
  return reader;
}

void loadBench(benchmark::State& state, const std::shared_ptr<MemoryAssetReader>& reader, const char* code) {
  CatalogRepository repository(reader);
  for (auto _ : state) {
    Catalog c = repository.load(code);
    benchmark::DoNotOptimize(c.recipes().data());
  }
}

void BM_Load200(benchmark::State& state) {
  static auto reader = shippedCatalogue();
  loadBench(state, reader, state.range(0) ? "de" : "en");
}
BENCHMARK(BM_Load200)->Arg(0)->Arg(1)->ArgName("overlay")->Unit(benchmark::kMillisecond);

void BM_Load10000(benchmark::State& state) {
  static auto reader = generatedCatalogue(10000);
  loadBench(state, reader, state.range(0) ? "de" : "en");
}
BENCHMARK(BM_Load10000)->Arg(0)->Arg(1)->ArgName("overlay")->Unit(benchmark::kMillisecond);

// addItem on a 1,000-item list: the new list, its encoding and the hand-over to the writer
// (the disk write itself runs on the store's own thread).
void BM_ShoppingAddItem(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "emberloom-bench-store";
  std::filesystem::create_directories(folder);
  auto store = std::make_shared<PreferenceStore>(folder / "preferences.json");
  auto clock = std::make_shared<ManualClock>(1'700'000'000'000'000);
  auto repo = std::make_shared<UserDataRepository>(store, clock);
  std::vector<ShoppingItem> items;
  for (int i = 0; i < 1000; ++i) {
    items.push_back(ShoppingItem{"1700000000000000-" + std::to_string(i), std::to_string(i % 7 + 1) + " cups item " + std::to_string(i),
                                 i % 3 == 0, std::nullopt, "Recipe " + std::to_string(i % 40)});
  }
  repo->setShoppingList(items);
  Container container(clock);
  container.overrideUserDataRepositoryProvider(repo);
  auto& list = container.shoppingListProvider();
  list.state();
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.addItem("½ cup new line " + std::to_string(n++), "Bench"));
    state.PauseTiming();
    list.remove(list.state().back().id);  // back to 1,000 items
    state.ResumeTiming();
  }
  store->flush();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ShoppingAddItem)->Unit(benchmark::kMicrosecond);

}  // namespace
