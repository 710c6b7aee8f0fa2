// A translation file laid over the shipped recipes: whatever it holds, the load gives a
// catalogue (a broken translation file is set aside, the shipped recipes stay) and never
// throws, because the shipped files are valid. The shipped catalogue is cut to every category
// and its first recipe, so that one input costs milliseconds rather than a whole catalogue.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/json.h"
#include "data/catalog_repository.h"
#include "fuzz_support.h"

using namespace emberloom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string recipes = [] {
    Json catalog = Json::parse(fuzz::readAssetFile(kRecipesAsset));
    Json kept = Json::array();
    std::set<std::string> categories;
    for (const Json& recipe : catalog["recipes"]) {
      if (categories.insert(textForm(recipe["category"])).second) kept.push_back(recipe);
    }
    catalog["recipes"] = std::move(kept);
    return catalog.dump();
  }();
  static const std::string legal = fuzz::readAssetFile(kLegalAsset);
  auto assets = std::make_shared<MemoryAssetReader>();
  assets->put(kRecipesAsset, recipes);
  assets->put(kLegalAsset, legal);
  assets->put("assets/data/recipes.de.json", std::string(reinterpret_cast<const char*>(data), size));
  const CatalogRepository repository(assets);
  try {
    const Catalog catalog = repository.load("de");
    if (catalog.recipes().empty()) fuzz::fail("the shipped recipes were lost under a translation");
  } catch (const CatalogLoadError& e) {
    fuzz::fail(e.what());
  }
  return 0;
}
