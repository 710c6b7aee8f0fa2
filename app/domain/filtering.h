// What the home and search screens show: the catalogue's recipes restricted to a category,
// matched against a free-text query, and ordered by relevance (or by recipe number when
// there is no query). Also the random pick of the home screen's surprise button.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "domain/models/recipe.h"

namespace emberloom {

// The category selector that keeps every category.
inline constexpr std::string_view kAllCategories = "all";

// A query as the rules compare it: white space removed at both ends, then lower-cased with
// the language-independent Unicode mapping. Accents, punctuation and inner spaces stay.
std::string normaliseQuery(std::string_view query);

// True when the query (normalised here) is empty, or found in the lower-cased name or in
// one of the lower-cased ingredient lines. No other field is searched.
bool matchesSearch(const Recipe& recipe, std::string_view query);

// How well the name matches an already normalised, non-empty query: 0 the name is the query,
// 1 it starts with it, 2 it contains it elsewhere, 3 it does not contain it (a match through
// an ingredient line). An empty query ranks every recipe 0.
int rank(const Recipe& recipe, std::string_view normalisedQuery);

// The recipes of `category` (or of every category for "all", compared exactly) that match
// `query`, ordered by rank and then by the number of their id; with an empty query by the
// id's number alone. The result points into `recipes`, which must outlive it, and is the
// same for any order of `recipes`. Ids that are not whole numbers (which a loaded catalogue
// never has) come after all others, in text order.
std::vector<const Recipe*> filterRecipes(std::span<const Recipe> recipes, std::string_view category,
                                         std::string_view query);

// A random index from 0 to count - 1 drawn from the clock's current microsecond, or -1 when
// count is below 1. No state is kept between calls.
int surpriseIndex(int count, const Clock& clock);

}  // namespace emberloom
