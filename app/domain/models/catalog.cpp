/*
 * Takes over the loaded collections and answers lookups by id or key: recipes through a position
 * map, legal documents by linear scan, and categories through a map shared by the whole process,
 * so building another catalogue changes what this one's category lookup returns.
 */
#include "domain/models/catalog.h"

namespace emberloom {

Catalog::Catalog(std::vector<RecipeCategory> categories,
                 std::vector<std::pair<std::string, LegalDoc>> legalDocs, std::vector<Recipe> recipes)
    : recipes_(std::move(recipes)), categories_(std::move(categories)), legalDocs_(std::move(legalDocs)) {
  auto map = std::make_shared<RecipeCategory::Map>();
  for (const auto& c : categories_) (*map)[c.id] = c;
  RecipeCategory::replaceById(std::move(map));
  index_.reserve(recipes_.size());
  for (std::size_t i = 0; i < recipes_.size(); ++i) index_[recipes_[i].id] = i;  // the later recipe wins
  // Reads the member because the parameter was moved from; positions match index_.
  search_ = SearchIndex(recipes_);
}

std::optional<RecipeCategory> Catalog::category(const std::string& id) const {
  return RecipeCategory::find(id);
}

const Recipe* Catalog::recipeById(const std::string& id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &recipes_[it->second];
}

const LegalDoc* Catalog::legalDoc(const std::string& key) const {
  for (const auto& [k, doc] : legalDocs_) {
    if (k == key) return &doc;
  }
  return nullptr;
}

}  // namespace emberloom
