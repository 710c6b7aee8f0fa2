// A recipe of the shipped catalogue: an immutable value built from its JSON record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json_fwd.h"

namespace emberloom {

struct Recipe {
  std::string id;  // the text of an integer, such as "12"
  std::string name;
  std::string category;
  std::string image;
  std::string timeLabel;
  std::string tempLabel;
  std::optional<int> tempF;
  std::optional<int> tempC;
  int baseServings = 2;
  std::vector<std::string> ingredients;
  std::vector<std::string> steps;
  std::string description;
  std::string cookingMethod = "Air Fried";
  std::string difficulty = "Easy";
  int calories = 0;
  int proteinG = 0;
  int carbsG = 0;
  int fatG = 0;
  std::string storage;
  std::string freezing;
  std::string reheating;
  std::vector<std::string> sauceRecommendations;
  std::vector<std::string> chefTips;
  std::vector<std::string> variations;
  std::vector<std::string> commonMistakes;
  double rating = 0.0;
  int ratingCount = 0;

  bool operator==(const Recipe&) const = default;
};

// Builds a recipe from its record. Throws FieldError naming the member that has the
// wrong type or is missing.
Recipe recipeFromJson(const Json& record);
// The same for a record with a translation laid over it: a translated text member that is
// a non-blank string, or a translated list member that is a non-empty list, takes the
// place of the record's own; everything else comes from the record. Gives what
// recipeFromJson of the merged record gives, without copying the record.
Recipe recipeFromJson(const Json& record, const Json* translation);

// The translated value of a member when it may take the place of the record's own (a
// non-blank string for a text member, a non-empty list for a list member), else nullptr.
const Json* usableTranslation(const Json* translation, const char* key, bool list);

// A JSON list (or null, giving an empty list) as texts; each element becomes its text
// form. Any other type throws FieldError for `field`.
std::vector<std::string> strList(const Json& value, const std::string& field);

// The recipe id as a number, for ordering. Throws FieldError when the id is not the
// text of a decimal integer.
std::int64_t recipeIdNumber(const std::string& id);

}  // namespace emberloom
