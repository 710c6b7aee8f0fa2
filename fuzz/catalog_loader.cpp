// The catalogue loader over an arbitrary recipe file (the shipped legal documents beside it):
// it must build a catalogue or throw CatalogLoadError, nothing else.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/catalog_repository.h"
#include "fuzz_support.h"

using namespace emberloom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string legal = fuzz::readAssetFile(kLegalAsset);
  auto assets = std::make_shared<MemoryAssetReader>();
  assets->put(kRecipesAsset, std::string(reinterpret_cast<const char*>(data), size));
  assets->put(kLegalAsset, legal);
  const CatalogRepository repository(assets);
  try {
    const Catalog catalog = repository.load("en");
    (void)catalog;
  } catch (const CatalogLoadError&) {
  }
  return 0;
}
