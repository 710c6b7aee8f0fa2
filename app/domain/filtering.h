// What the home and search screens show: the catalogue's recipes restricted to a category,
// matched against a free-text query, and ordered by relevance (or by recipe number when
// there is no query). Also the random pick of the home screen's surprise button.
#pragma once

#include <cstdint>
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

// The searched texts of a list of recipes, lower-cased once: each recipe's name, and its
// ingredient lines joined into one block (with a byte that UTF-8 text never holds between
// them, so a match never spans two lines), all in one buffer; and each id's number for the
// order. It refers to the recipes by position only, so it stays valid when the list is
// moved or copied with it. Built when a catalogue is made, off the interface's thread.
class SearchIndex {
 public:
  SearchIndex() = default;
  explicit SearchIndex(std::span<const Recipe> recipes);

  std::size_t size() const { return entries_.size(); }
  // The lower-cased name and ingredient block of the recipe at `position`.
  std::string_view name(std::size_t position) const;
  std::string_view ingredients(std::size_t position) const;
  // How the recipe at `position` matches an already normalised query, as filterRecipes
  // ranks it (0 to 3), or -1 when it does not match. An empty query ranks it 0.
  int matchRank(std::size_t position, std::string_view normalisedQuery) const;
  // Whether the id is the text of a whole number, and its value when it is.
  bool numericId(std::size_t position) const { return entries_[position].numeric; }
  std::int64_t idNumber(std::size_t position) const { return entries_[position].id; }
  // Tells indexes apart: every index built gets a number of its own (a copy keeps it).
  std::uint64_t serial() const { return serial_; }

 private:
  struct Entry {
    std::uint32_t name;         // offset of the name in text_
    std::uint32_t ingredients;  // offset of the ingredient block; it ends where the next name starts
    std::int64_t id;
    bool numeric;
  };
  std::string text_;
  std::vector<Entry> entries_;
  std::uint64_t serial_ = 0;
};

// Filters one list of recipes again and again as the user types: the same results as
// filterRecipes, but over the list's search index, and a query that contains the previous
// query (in the same category, over the same list) looks only at the previous matches.
class RecipeFilter {
 public:
  // `recipes` and `index` belong together (a catalogue's recipes and its index).
  std::vector<const Recipe*> filter(std::span<const Recipe> recipes, const SearchIndex& index,
                                    std::string_view category, std::string_view query);

 private:
  const Recipe* recipes_ = nullptr;
  std::uint64_t serial_ = 0;  // of the index the previous matches came from
  std::size_t size_ = 0;
  std::string category_;
  std::string query_;                   // the previous query, normalised
  std::vector<std::uint32_t> matches_;  // positions of its matches, in list order
};

// A random index from 0 to count - 1 drawn from the clock's current microsecond, or -1 when
// count is below 1. No state is kept between calls.
int surpriseIndex(int count, const Clock& clock);

}  // namespace emberloom
