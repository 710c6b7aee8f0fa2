// Loads the catalogue from its three asset formats: the base recipe file, an optional
// translation overlay for the catalogue language, and the legal documents.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/json_fwd.h"
#include "data/asset_reader.h"
#include "domain/models/catalog.h"

namespace emberloom {

// A load that stopped; the message says what was wrong and where.
class CatalogLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kRecipesAsset = "assets/data/recipes.json";
inline constexpr const char* kLegalAsset = "assets/data/legal_source_en.json";
// The legal documents in another language: "assets/data/legal_source_" + code + ".json".
std::string legalTranslationAsset(const std::string& languageCode);

class CatalogRepository {
 public:
  explicit CatalogRepository(std::shared_ptr<const AssetReader> assets) : assets_(std::move(assets)) {}

  // Builds a new catalogue for a language code ("de", "en", "pt", …). Throws
  // CatalogLoadError when a file is missing or breaks the format.
  Catalog load(const std::string& languageCode) const;

  // The translation objects by recipe id for the language, or none when there is no
  // translation for it (or the file is missing or broken, which writes one debug line).
  std::optional<std::unordered_map<std::string, Json>> loadRecipeOverlay(const std::string& languageCode) const;

  // The base record with the usable translated members laid over it.
  static Json mergeRecipe(const Json& base, const Json* translation);

 private:
  using Overlay = std::optional<std::unordered_map<std::string, Json>>;
  // Reads the translation file; the second member is the reason when it could not be used.
  std::pair<Overlay, std::string> readOverlay(const std::string& code) const;
  // The English documents with the language's translated title, date and body laid over
  // each; a document, member or file that is missing or unusable stays English.
  void translateLegal(std::vector<std::pair<std::string, LegalDoc>>& docs, const std::string& code) const;

  std::shared_ptr<const AssetReader> assets_;
};

}  // namespace emberloom
