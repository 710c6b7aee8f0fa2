// The loaded catalogue: recipes in id order, categories in display order, legal documents.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "domain/filtering.h"
#include "domain/models/category.h"
#include "domain/models/legal_doc.h"
#include "domain/models/recipe.h"

namespace emberloom {

class Catalog {
 public:
  // Stores the three collections and makes these categories the ones RecipeCategory::byId
  // describes (a later category with the same id wins).
  Catalog(std::vector<RecipeCategory> categories,
          std::vector<std::pair<std::string, LegalDoc>> legalDocs,
          std::vector<Recipe> recipes);

  const std::vector<Recipe>& recipes() const { return recipes_; }
  const std::vector<RecipeCategory>& categories() const { return categories_; }
  const std::vector<std::pair<std::string, LegalDoc>>& legalDocs() const { return legalDocs_; }
  // The recipes' searched texts, lower-cased once for the catalogue's whole life.
  const SearchIndex& searchIndex() const { return search_; }

  // The category with that id as RecipeCategory::byId knows it, or none.
  std::optional<RecipeCategory> category(const std::string& id) const;
  // The recipe with that id (the later one when two share it), or nullptr.
  const Recipe* recipeById(const std::string& id) const;
  const LegalDoc* legalDoc(const std::string& key) const;

 private:
  std::vector<Recipe> recipes_;
  std::vector<RecipeCategory> categories_;
  std::vector<std::pair<std::string, LegalDoc>> legalDocs_;
  std::unordered_map<std::string, std::size_t> index_;  // id -> position in recipes_
  SearchIndex search_;
};

}  // namespace emberloom
