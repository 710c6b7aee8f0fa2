#include "domain/filtering.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace emberloom {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

Recipe recipe(std::string id, std::string name, std::string category, std::vector<std::string> ingredients = {}) {
  Recipe r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.category = std::move(category);
  r.ingredients = std::move(ingredients);
  return r;
}

// A small catalogue, deliberately not in id order.
std::vector<Recipe> catalogue() {
  return {
      recipe("12", "Crispy Chicken", "poultry", {"1 lb chicken thighs"}),
      recipe("3", "Chicken Wings", "poultry", {"2 lb wings", "1 tbsp baking powder"}),
      recipe("40", "Chicken", "poultry"),
      recipe("2", "Beef Stew", "beef", {"2 cups chicken stock", "1 lb chuck"}),
      recipe("10", "Beef Tacos", "beef", {"1 lb ground beef"}),
      recipe("7", "Sesame Chicken", "poultry"),
      recipe("100", "Chicken Tenders", "poultry"),
      recipe("9", "Zucchini Fries", "vegetarian", {"1 large zucchini", "½ cup panko"}),
      recipe("11", "Crème Brûlée Bites", "desserts", {"1 cup HEAVY CREAM", "4 egg yolks"}),
      // Written with the Kelvin sign, whose lower case is a plain k.
      recipe("13", "\u212Aielbasa Bites", "appetizers", {"1 lb smoked sausage"}),
  };
}

std::vector<std::string> ids(const std::vector<const Recipe*>& recipes) {
  std::vector<std::string> out;
  for (const Recipe* r : recipes) out.push_back(r->id);
  return out;
}

struct FilterCase {
  std::string category;
  std::string query;
  std::vector<std::string> expectedIds;
};

std::ostream& operator<<(std::ostream& os, const FilterCase& c) {
  return os << "category '" << c.category << "', query '" << c.query << "'";
}

class FilterRecipesTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterRecipesTest, KeepsAndOrdersTheMatches) {
  const auto recipes = catalogue();
  EXPECT_EQ(ids(filterRecipes(recipes, GetParam().category, GetParam().query)), GetParam().expectedIds);
}

TEST_P(FilterRecipesTest, GivesTheSameListForAnyInputOrder) {
  auto recipes = catalogue();
  std::mt19937 shuffler(20240601);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(recipes.begin(), recipes.end(), shuffler);
    EXPECT_EQ(ids(filterRecipes(recipes, GetParam().category, GetParam().query)), GetParam().expectedIds);
  }
}

// The screens filter over the catalogue's index, narrowing the previous matches as the
// query grows: typed letter by letter (after another category's list and a longer query
// that was taken back), each list must be the one filterRecipes gives.
TEST_P(FilterRecipesTest, TypingOverTheIndexGivesTheSameLists) {
  const auto recipes = catalogue();
  const SearchIndex index(recipes);
  RecipeFilter filter;
  const std::string& query = GetParam().query;
  filter.filter(recipes, index, "vegetarian", "");
  filter.filter(recipes, index, GetParam().category, query + "zz");
  for (std::size_t length = 0; length <= query.size(); ++length) {
    const std::string typed = query.substr(0, length);
    EXPECT_EQ(ids(filter.filter(recipes, index, GetParam().category, typed)), ids(filterRecipes(recipes, GetParam().category, typed)))
        << "typed '" << typed << "'";
  }
  EXPECT_EQ(ids(filter.filter(recipes, index, GetParam().category, query)), GetParam().expectedIds);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, FilterRecipesTest,
    ::testing::Values(
        // No query: every recipe of the category, by the number of its id (not its text).
        FilterCase{"all", "", {"2", "3", "7", "9", "10", "11", "12", "13", "40", "100"}},
        FilterCase{"all", " \t\u3000", {"2", "3", "7", "9", "10", "11", "12", "13", "40", "100"}},
        FilterCase{"beef", "", {"2", "10"}},
        // Rank 0 exact, 1 prefix, 2 inside the name, 3 an ingredient only; ids within a rank.
        FilterCase{"all", "chicken", {"40", "3", "100", "7", "12", "2"}},
        FilterCase{"all", "  Chicken", {"40", "3", "100", "7", "12", "2"}},
        FilterCase{"all", "CHICKEN  ", {"40", "3", "100", "7", "12", "2"}},
        FilterCase{"all", "ken", {"3", "7", "12", "40", "100", "2"}},
        // Several words must stand next to each other in that order.
        FilterCase{"all", "chicken wings", {"3"}}, FilterCase{"all", "wings chicken", {}},
        FilterCase{"all", "chicken stock", {"2"}},
        // The category applies first and is compared exactly.
        FilterCase{"beef", "chicken", {"2"}}, FilterCase{"poultry", "beef", {}}, FilterCase{"Beef", "", {}},
        FilterCase{"seafood", "", {}},
        // Only names and ingredient lines are searched, lower-cased the same on every machine
        // (the Turkish dotted and dotless i never get in the way).
        FilterCase{"all", "ZUCCHINI FRIES", {"9"}}, FilterCase{"all", "INCH", {}},
        FilterCase{"all", "heavy cream", {"11"}}, FilterCase{"all", "CRÈME", {"11"}},
        FilterCase{"all", "brûlée bites", {"11"}}, FilterCase{"all", "brulee", {}},
        FilterCase{"all", "½ cup", {"9"}}, FilterCase{"all", "poultry", {}},
        FilterCase{"all", "KIELBASA", {"13"}}, FilterCase{"all", "bites", {"11", "13"}}));

TEST(FilterRecipes, PutsIdsThatAreNotNumbersLastWithoutFailing) {
  std::vector<Recipe> recipes{recipe("b", "Chicken B", "x"), recipe("20", "Chicken", "x"), recipe("a", "Chicken A", "x"),
                              recipe("3", "Chicken C", "x")};
  EXPECT_THAT(ids(filterRecipes(recipes, "all", "")), ElementsAre("3", "20", "a", "b"));
  EXPECT_THAT(ids(filterRecipes(recipes, "all", "chicken")), ElementsAre("20", "3", "a", "b"));
}

// A list changed in place and indexed again (a reloaded catalogue may lie where the old
// one did) is filtered afresh, not narrowed from the old list's matches.
TEST(RecipeFilter, StartsAfreshOverANewIndex) {
  auto recipes = catalogue();
  RecipeFilter filter;
  const SearchIndex before(recipes);
  EXPECT_THAT(ids(filter.filter(recipes, before, "all", "tac")), ElementsAre("10"));
  recipes[0].name = "Tacos al Pastor";
  const SearchIndex after(recipes);
  EXPECT_THAT(ids(filter.filter(recipes, after, "all", "taco")), ElementsAre("12", "10"));
}

// Lines are searched one by one: a query never matches across the end of a line.
TEST(RecipeFilter, NeverMatchesAcrossTwoLines) {
  const std::vector<Recipe> recipes{recipe("1", "Toast", "x", {"2 slices bread", "butter"})};
  const SearchIndex index(recipes);
  RecipeFilter filter;
  EXPECT_THAT(filter.filter(recipes, index, "all", "breadbutter"), IsEmpty());
  EXPECT_THAT(filter.filter(recipes, index, "all", "bread butter"), IsEmpty());
  EXPECT_THAT(ids(filter.filter(recipes, index, "all", "butter")), ElementsAre("1"));
}

TEST(FilterRecipes, PointsIntoTheGivenList) {
  const auto recipes = catalogue();
  const auto result = filterRecipes(recipes, "all", "beef");
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0], &recipes[3]);
  EXPECT_EQ(result[1], &recipes[4]);
  EXPECT_THAT(filterRecipes(std::vector<Recipe>{}, "all", "x"), IsEmpty());
}

// Names and lines are compared by a byte-wise search where that is sound; it must agree with
// lower-casing the whole text and looking for the query in it, at every position and length.
TEST(MatchesSearch, AgreesWithLowerCasingTheWholeText) {
  const std::vector<std::string> texts{
      "Crispy Air Fryer Chicken Wings with Honey-Garlic Glaze",
      "1 ½ cups SHREDDED mozzarella (about 6 oz), divided",
      "aaaaaaaaaaaaaaaaAaaaaaaaaaaaaab",
      "Crème Brûlée — ⅓ cup sugar, 350°F",
      "\u212Aitchen \u0130stanbul kebab, \u212A-pop",
  };
  for (const auto& text : texts) {
    const std::string lowered = normaliseQuery(text);
    std::vector<std::string> queries{"zzz", "aab", "kk", "q", "-", "kitchen", "stanbul"};
    for (std::size_t at = 0; at < text.size(); ++at) {
      for (std::size_t length = 1; length <= 12 && at + length <= text.size(); ++length) {
        queries.push_back(text.substr(at, length));
      }
    }
    for (const auto& query : queries) {
      const std::string q = normaliseQuery(query);
      if (q.empty()) continue;
      const std::size_t found = lowered.find(q);
      const int expectedRank = found == std::string::npos ? 3 : found > 0 ? 2 : lowered == q ? 0 : 1;
      const Recipe asName = recipe("1", text, "x");
      const Recipe asLine = recipe("1", "", "x", {"", text});
      EXPECT_EQ(rank(asName, q), expectedRank) << "'" << query << "' in '" << text << "'";
      EXPECT_EQ(matchesSearch(asLine, query), found != std::string::npos) << "'" << query << "' in '" << text << "'";
    }
  }
}

TEST(MatchesSearch, LooksAtNameAndIngredientsOnly) {
  Recipe r = recipe("1", "Honey Garlic Salmon", "seafood", {"2 salmon fillets", "1 tbsp SOY sauce"});
  r.description = "Sticky and sweet";
  r.steps = {"Air fry at 400°F"};
  EXPECT_TRUE(matchesSearch(r, ""));
  EXPECT_TRUE(matchesSearch(r, "   "));
  EXPECT_TRUE(matchesSearch(r, " garlic "));
  EXPECT_TRUE(matchesSearch(r, "Soy Sauce"));
  EXPECT_FALSE(matchesSearch(r, "sticky"));
  EXPECT_FALSE(matchesSearch(r, "400"));
  EXPECT_FALSE(matchesSearch(r, "seafood"));
}

TEST(Rank, GradesHowTheNameMatches) {
  const Recipe r = recipe("1", "Chicken Wings", "poultry", {"chicken stock"});
  EXPECT_EQ(rank(r, "chicken wings"), 0);
  EXPECT_EQ(rank(r, "chicken"), 1);
  EXPECT_EQ(rank(r, "wings"), 2);
  EXPECT_EQ(rank(r, "stock"), 3);
}

TEST(NormaliseQuery, TrimsUnicodeSpaceAndLowerCasesWithoutLocale) {
  EXPECT_EQ(normaliseQuery("  Chicken\u00A0"), "chicken");
  EXPECT_EQ(normaliseQuery("\u2003ÉCLAIR Au  Café\t"), "éclair au  café");
  // Never the Turkish dotless i, whatever the machine's language.
  EXPECT_EQ(normaliseQuery("TIRAMISU"), "tiramisu");
  EXPECT_EQ(normaliseQuery("CAFÉ IN PISA"), "café in pisa");
  EXPECT_EQ(normaliseQuery("ΟΔΟΣ"), "οδο\u03C2");    // a word-final sigma takes its final form
  EXPECT_EQ(normaliseQuery(""), "");
}

// Matching an ASCII query byte by byte is only sound because no character outside ASCII
// lower-cases to ASCII letters except these two; check that against ICU for every character.
TEST(NormaliseQuery, OnlyTwoCharactersOutsideAsciiLowerIntoAscii) {
  std::vector<std::uint32_t> found;
  for (std::uint32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    char utf8[4];
    int length = 0;
    if (c < 0x800) {
      utf8[0] = static_cast<char>(0xC0 | (c >> 6));
      utf8[1] = static_cast<char>(0x80 | (c & 0x3F));
      length = 2;
    } else if (c < 0x10000) {
      utf8[0] = static_cast<char>(0xE0 | (c >> 12));
      utf8[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8[2] = static_cast<char>(0x80 | (c & 0x3F));
      length = 3;
    } else {
      utf8[0] = static_cast<char>(0xF0 | (c >> 18));
      utf8[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8[3] = static_cast<char>(0x80 | (c & 0x3F));
      length = 4;
    }
    const std::string lowered = normaliseQuery(std::string_view(utf8, static_cast<std::size_t>(length)));
    if (std::any_of(lowered.begin(), lowered.end(), [](char b) { return b >= 'a' && b <= 'z'; })) found.push_back(c);
  }
  EXPECT_THAT(found, ElementsAre(0x130u, 0x212Au));
}

TEST(SurpriseIndex, IsMinusOneWithoutRecipes) {
  const ManualClock clock(123456789);
  EXPECT_EQ(surpriseIndex(0, clock), -1);
  EXPECT_EQ(surpriseIndex(-3, clock), -1);
}

TEST(SurpriseIndex, DrawsFromTheLow32BitsOfTheMicrosecond) {
  ManualClock clock(0);
  EXPECT_EQ(surpriseIndex(100, clock), 45);  // (0 * 1103515245 + 12345) mod 2^31 = 12345
  clock.set(1);
  EXPECT_EQ(surpriseIndex(1000, clock), 590);  // 1103527590
  clock.set((std::int64_t{1} << 32) + 1);      // the same low 32 bits as 1
  EXPECT_EQ(surpriseIndex(1000, clock), 590);
  clock.set(-1);  // low 32 bits all set: 4294967295
  EXPECT_EQ(surpriseIndex(1000, clock), 748);
}

TEST(SurpriseIndex, StaysInRangeAndReachesEveryIndex) {
  ManualClock clock(utcMicros(2026, 3, 14, 9, 26, 53));
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int index = surpriseIndex(7, clock);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 7);
    seen.insert(index);
    EXPECT_EQ(surpriseIndex(1, clock), 0);
    clock.advance(1);
  }
  EXPECT_EQ(seen.size(), 7u);
}

}  // namespace
}  // namespace emberloom
