// A translation file laid over the shipped catalogue: whatever it holds, the load gives a
// catalogue (a broken translation file is set aside, the shipped recipes stay) and never
// throws, because the shipped files are valid.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/catalog_repository.h"
#include "fuzz_support.h"

using namespace emberloom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string recipes = fuzz::readAssetFile(kRecipesAsset);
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
