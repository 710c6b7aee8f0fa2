/*
 * Builds a Catalog from JSON assets, strict about the base recipes and English legal documents and
 * lenient about translations. A load reads the base file while a second thread indexes the
 * translated recipes by id, then converts, checks and sorts the records. Failures in required
 * files surface as CatalogLoadError with the path and record position, while a failed translation
 * leaves the English text in place. Recipe translations are handed to the record conversion; legal
 * ones are laid over the finished documents.
 */
#include "data/catalog_repository.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <unordered_map>

#include "core/json.h"
#include "core/log.h"

namespace emberloom {

namespace {

// mergeRecipe replaces these as single texts and kListMembers as whole lists. A member in neither
// array, such as "id", keeps its base value.
constexpr const char* kTextMembers[] = {"name", "description", "tips", "cookingMethod",
                                        "storage", "freezing", "reheating"};
constexpr const char* kListMembers[] = {"ingredients", "steps", "sauceRecommendations",
                                        "chefTips", "variations", "commonMistakes"};

Json parseAsset(const std::string& path, const std::string& text) {
  Json doc = parseOutsideJson(text);
  // Text nested deeper than kMaxJsonDepth is invalid text like any other.
  if (doc.is_discarded()) throw CatalogLoadError(path + ": not valid JSON");
  if (!doc.is_object()) throw CatalogLoadError(path + ": the top level must be an object");
  return doc;
}

// Turns a reader's AssetError into CatalogLoadError, so callers of load meet one error type for a
// required file that is missing or malformed.
std::string readAsset(const AssetReader& assets, const std::string& path) {
  try {
    return assets.read(path);
  } catch (const AssetError& e) {
    throw CatalogLoadError(e.what());
  }
}

// A missing or null member counts as an empty list; any other non-list stops the load. The result
// refers into doc or to the shared empty array, so doc must be a named value that outlives it.
const Json& listMember(const Json& doc, const std::string& path, const char* key) {
  static const Json empty = Json::array();
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return empty;
  if (!it->is_array()) throw CatalogLoadError(path + ": \"" + key + "\" must be a list");
  return *it;
}

std::string lowerAscii(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for a negative char,
  // which a non-ASCII byte can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

Catalog CatalogRepository::load(const std::string& languageCode) const {
  // The translation file is read and decoded on a second thread while the base file is;
  // its outcome (and its one debug line) is taken up where the load comes to it.
  const std::string code = lowerAscii(languageCode);
  // Only these exact codes have translations: "FR" matches after lowering, but "de-at" does not
  // and gets the base texts.
  const bool translated = code == "es" || code == "fr" || code == "it" || code == "de";
  std::future<std::pair<Overlay, std::string>> pendingOverlay;
  // If the base file throws, the future's destructor still waits for this task, so the captured
  // this stays valid. The task calls assets_->read while this thread does too, so a reader must
  // allow concurrent reads.
  if (translated) pendingOverlay = std::async(std::launch::async, [this, code] { return readOverlay(code); });

  const std::string recipesPath = kRecipesAsset;
  const Json doc = parseAsset(recipesPath, readAsset(*assets_, recipesPath));

  std::vector<RecipeCategory> categories;
  {
    const Json& list = listMember(doc, recipesPath, "categories");
    categories.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      try {
        categories.push_back(categoryFromJson(list[i]));
      } catch (const FieldError& e) {
        // Positions in messages count from 1: index 0 is reported as "category 1".
        throw CatalogLoadError(recipesPath + ": category " + std::to_string(i + 1) + ": " + e.what());
      }
    }
    // Categories with an equal order keep their order in the file.
    std::stable_sort(categories.begin(), categories.end(),
                     [](const RecipeCategory& a, const RecipeCategory& b) { return a.order < b.order; });
  }

  Overlay overlay;
  if (translated) {
    // Waits for the second thread. A non-empty error means there is no map, and the load goes on
    // with base texts.
    auto [map, error] = pendingOverlay.get();
    if (!error.empty()) debugLog("CatalogRepository: no recipe translation for \"" + code + "\" (" + error + ")");
    overlay = std::move(map);
  }

  // Each recipe travels with its number, so the sort below compares integers rather than id texts.
  std::vector<std::pair<std::int64_t, Recipe>> numbered;
  {
    const Json& list = listMember(doc, recipesPath, "recipes");
    numbered.reserve(list.size());
    std::unordered_map<std::string, std::size_t> firstWithId;  // id → index of its record
    firstWithId.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& element = list[i];
      const std::string where = recipesPath + ": recipe " + std::to_string(i + 1);
      if (!element.is_object()) throw CatalogLoadError(where + ": must be an object");
      try {
        const Json* translation = nullptr;
        if (overlay) {
          auto id = element.find("id");
          if (id != element.end() && !id->is_null()) {
            // readOverlay builds its keys with textForm too; both sides must use the same form or
            // translations stop matching. The pointer taken here stays valid because the overlay
            // is not changed during the loop.
            auto hit = overlay->find(textForm(*id));
            if (hit != overlay->end()) translation = &hit->second;
          }
        }
        Recipe recipe = recipeFromJson(element, translation);
        const std::int64_t number = recipeIdNumber(recipe.id);
        // Cards, favourites and routes name a recipe by its id, so two records with one id
        // would open each other.
        if (auto [first, added] = firstWithId.emplace(recipe.id, i); !added) {
          throw CatalogLoadError(where + " (id " + recipe.id + "): the same id as recipe " +
                                 std::to_string(first->second + 1));
        }
        numbered.emplace_back(number, std::move(recipe));
      } catch (const FieldError& e) {
        // The id is read from the raw element because the conversion may have failed before there
        // was a Recipe; without one the message has the position alone.
        std::string id;
        if (auto it = element.find("id"); it != element.end()) id = " (id " + textForm(*it) + ")";
        throw CatalogLoadError(where + id + ": " + e.what());
      }
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  std::vector<Recipe> recipes;
  recipes.reserve(numbered.size());
  for (auto& [number, recipe] : numbered) recipes.push_back(std::move(recipe));

  const std::string legalPath = kLegalAsset;
  // Unlike its translation, the English legal file is required: a missing or malformed one stops
  // the load.
  const Json legal = parseAsset(legalPath, readAsset(*assets_, legalPath));
  std::vector<std::pair<std::string, LegalDoc>> docs;
  for (const auto& [key, value] : legal.items()) {
    try {
      docs.emplace_back(key, legalDocFromJson(value));
    } catch (const FieldError& e) {
      throw CatalogLoadError(legalPath + ": document \"" + key + "\": " + e.what());
    }
  }

  if (translated) translateLegal(docs, code);

  return Catalog(std::move(categories), std::move(docs), std::move(recipes));
}

std::string legalTranslationAsset(const std::string& languageCode) {
  return "assets/data/legal_source_" + lowerAscii(languageCode) + ".json";
}

void CatalogRepository::translateLegal(std::vector<std::pair<std::string, LegalDoc>>& docs,
                                       const std::string& code) const {
  // A translation that is missing or unreadable leaves the English documents as they are,
  // without a word: the recipes' translation file is the one whose absence is logged.
  Json translated;
  try {
    translated = parseOutsideJson(assets_->read(legalTranslationAsset(code)));
  } catch (const std::exception&) {
    return;
  }
  if (translated.is_discarded() || !translated.is_object()) return;
  const auto usable = [](const Json& doc, const char* key) -> const std::string* {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) return nullptr;
    const std::string& text = it->get_ref<const std::string&>();
    return text.find_first_not_of(" \t\r\n") == std::string::npos ? nullptr : &text;
  };
  // Walks the English documents, so a translated document with an unknown key is ignored. Members
  // are replaced one by one: with a usable title and a blank body, only the title changes.
  for (auto& [key, doc] : docs) {
    auto found = translated.find(key);
    if (found == translated.end() || !found->is_object()) continue;
    if (const std::string* text = usable(*found, "title")) doc.title = *text;
    if (const std::string* text = usable(*found, "date")) doc.date = *text;
    if (const std::string* text = usable(*found, "body")) doc.body = *text;
  }
}

std::optional<std::unordered_map<std::string, Json>> CatalogRepository::loadRecipeOverlay(
    const std::string& languageCode) const {
  const std::string code = lowerAscii(languageCode);
  // An unsupported language returns before any read, and so without a debug line.
  if (code != "es" && code != "fr" && code != "it" && code != "de") return std::nullopt;
  auto [map, error] = readOverlay(code);
  if (!error.empty()) debugLog("CatalogRepository: no recipe translation for \"" + code + "\" (" + error + ")");
  return std::move(map);
}

// Returns failures as text instead of throwing, so load can log them on its own thread when it
// reaches the overlay. It is all or nothing: one element that is not an object or has no "id"
// discards the whole map.
std::pair<CatalogRepository::Overlay, std::string> CatalogRepository::readOverlay(const std::string& code) const {
  const std::string path = "assets/data/recipes." + code + ".json";
  try {
    Json doc = parseOutsideJson(assets_->read(path));
    if (doc.is_discarded()) throw std::runtime_error(path + " is not valid JSON");
    if (!doc.is_object()) throw std::runtime_error(path + ": the top level must be an object");
    auto list = doc.find("recipes");
    if (list == doc.end() || !list->is_array()) throw std::runtime_error(path + ": \"recipes\" must be a list");
    std::unordered_map<std::string, Json> byId;
    byId.reserve(list->size());
    for (auto& element : *list) {
      if (!element.is_object()) throw std::runtime_error(path + ": every translation must be an object");
      auto id = element.find("id");
      if (id == element.end()) throw std::runtime_error(path + ": a translation has no \"id\"");
      std::string key = textForm(*id);  // read before the element is moved away
      byId[std::move(key)] = std::move(element);  // the later object with the same id wins
    }
    return {std::move(byId), std::string()};
  } catch (const std::exception& e) {
    return {std::nullopt, e.what()};
  }
}

// Works on a copy, so base is untouched. Where usableTranslation gives null the base member stays;
// an accepted list replaces the base list whole, never element by element.
Json CatalogRepository::mergeRecipe(const Json& base, const Json* translation) {
  if (translation == nullptr) return base;
  Json merged = base;
  for (const char* key : kTextMembers) {
    if (const Json* text = usableTranslation(translation, key, false)) merged[key] = *text;
  }
  for (const char* key : kListMembers) {
    if (const Json* list = usableTranslation(translation, key, true)) {
      Json texts = Json::array();
      for (const auto& element : *list) texts.push_back(textForm(element));
      merged[key] = std::move(texts);
    }
  }
  return merged;
}

}  // namespace emberloom
