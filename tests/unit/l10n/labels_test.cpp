/*
 * Checks how identifiers for categories, difficulties and meal slots turn into display text in a
 * given interface language. The table-driven cases share one parameterized test: each row names a
 * language, the label function to call, an input and the text it must return. Inputs that match no
 * known identifier come back as they are, except that the short category label keeps just their
 * first word. Separate tests loop over the category ids to compare short labels with full ones and
 * with each other, and one repeats difficulty lookups under a Turkish default locale.
 */
#include "l10n/labels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "icu_defaults.h"
#include "l10n/app_localizations.h"

namespace emberloom {
namespace {

// --- Labels ------------------------------------------------------------------------------

struct LabelCase {
  const char* language;
  // A plain function pointer lets one test body serve label functions that share this signature.
  std::string (*label)(const AppLocalizations&, std::string_view);
  const char* input;
  const char* expected;
};

// The four instantiations below share this fixture, so each needs its own prefix to keep the
// generated test names distinct.
class LabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelTest, MapsIdentifiers) {
  const LabelCase& c = GetParam();
  EXPECT_EQ(c.label(*lookupAppLocalizations(c.language), c.input), c.expected) << c.input;
}

// Ids match exactly, with no trimming or case folding: "Breakfast" returns itself rather than
// "Breakfast & Brunch", and " beef" keeps its leading space.
INSTANTIATE_TEST_SUITE_P(
    Categories, LabelTest,
    ::testing::Values(LabelCase{"en", categoryLabel, "breakfast", "Breakfast & Brunch"},
                      LabelCase{"en", categoryLabel, "appetizers", "Appetizers & Snacks"},
                      LabelCase{"en", categoryLabel, "poultry", "Poultry Mains"},
                      LabelCase{"en", categoryLabel, "beef", "Beef & Pork Mains"},
                      LabelCase{"en", categoryLabel, "seafood", "Seafood & Fish"},
                      LabelCase{"en", categoryLabel, "vegetarian", "Vegetarian & Veggie"},
                      LabelCase{"en", categoryLabel, "sides", "Side Dishes & Veggies"},
                      LabelCase{"en", categoryLabel, "desserts", "Desserts & Sweets"},
                      LabelCase{"de", categoryLabel, "desserts", "Desserts & Süßes"},
                      LabelCase{"en", categoryLabel, "brunch", "brunch"},
                      LabelCase{"en", categoryLabel, "Breakfast", "Breakfast"},
                      LabelCase{"en", categoryLabel, " beef", " beef"},
                      LabelCase{"en", categoryLabel, "", ""}));

INSTANTIATE_TEST_SUITE_P(
    ShortCategories, LabelTest,
    ::testing::Values(LabelCase{"en", categoryShortLabel, "sides", "Side"},
                      LabelCase{"fr", categoryShortLabel, "poultry", "Volailles"},
                      LabelCase{"fr", categoryShortLabel, "beef", "Viandes"},
                      LabelCase{"de", categoryShortLabel, "poultry", "Geflügel"},
                      LabelCase{"it", categoryShortLabel, "beef", "Carne"},
                      // Outside the table: the id's first word, as the first word of its label.
                      LabelCase{"en", categoryShortLabel, "brunch", "brunch"},
                      LabelCase{"de", categoryShortLabel, "Breakfast", "Breakfast"},
                      LabelCase{"en", categoryShortLabel, "late night", "late"},
                      LabelCase{"en", categoryShortLabel, "", ""}));

// Both tests below loop over this list alone, so a new category is covered by them once its id is
// added here.
constexpr const char* kCategoryIds[] = {"breakfast", "appetizers", "poultry", "beef",
                                        "seafood",   "vegetarian", "sides",   "desserts"};

TEST(CategoryShortLabel, IsTheFirstWordOfTheEnglishLabel) {
  const auto en = lookupAppLocalizations("en");
  for (const char* id : kCategoryIds) {
    const std::string label = categoryLabel(*en, id);
    // Without a space, find gives npos and substr keeps the whole label; "Beef & Pork Mains" is
    // cut at index 4 to "Beef".
    EXPECT_EQ(categoryShortLabel(*en, id), label.substr(0, label.find(' '))) << id;
  }
}

TEST(CategoryShortLabel, TellsTheEightCategoriesApartInEveryLanguage) {
  for (const std::string& language : supportedLanguageCodes()) {
    const auto l10n = lookupAppLocalizations(language);
    // A fresh set per language: two languages may share a word, but two categories within one may
    // not.
    std::set<std::string> seen;
    for (const char* id : kCategoryIds) {
      const std::string label = categoryShortLabel(*l10n, id);
      EXPECT_FALSE(label.empty()) << language << " " << id;
      EXPECT_TRUE(seen.insert(label).second) << language << ": " << id << " reads \"" << label << "\" like another category";
    }
  }
}

// Case is ignored for matching only: "HARD" gives "Hard", yet the unknown "EXPERT" returns in its
// original capitals. Spaces still count, and bytes that are not valid UTF-8 pass through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, LabelTest,
    ::testing::Values(LabelCase{"en", difficultyLabel, "easy", "Easy"},
                      LabelCase{"en", difficultyLabel, "Medium", "Medium"},
                      LabelCase{"en", difficultyLabel, "HARD", "Hard"},
                      LabelCase{"en", difficultyLabel, "MEDIUM", "Medium"},
                      LabelCase{"de", difficultyLabel, "Easy", "Einfach"},
                      LabelCase{"fr", difficultyLabel, "hard", "Difficile"},
                      LabelCase{"en", difficultyLabel, "Expert", "Expert"},
                      LabelCase{"en", difficultyLabel, "EXPERT", "EXPERT"},
                      LabelCase{"en", difficultyLabel, "hard ", "hard "},
                      LabelCase{"en", difficultyLabel, "\xff\xfe", "\xff\xfe"},
                      LabelCase{"en", difficultyLabel, "", ""}));

// Meal slots have their own wording: "breakfast" reads "Breakfast" here but "Breakfast & Brunch"
// as a category.
INSTANTIATE_TEST_SUITE_P(
    MealSlots, LabelTest,
    ::testing::Values(LabelCase{"en", mealSlotLabel, "breakfast", "Breakfast"},
                      LabelCase{"en", mealSlotLabel, "lunch", "Lunch"},
                      LabelCase{"en", mealSlotLabel, "dinner", "Dinner"},
                      LabelCase{"en", mealSlotLabel, "snack", "Snack"},
                      LabelCase{"it", mealSlotLabel, "lunch", "Pranzo"},
                      LabelCase{"en", mealSlotLabel, "Lunch", "Lunch"},
                      LabelCase{"en", mealSlotLabel, "brunch", "brunch"}));

TEST(DifficultyLabel, LowerCasesTheSameWayUnderTurkish) {
  // Turkish lower-cases I to dotless ı, which would turn MEDIUM into "medıum".
  const IcuDefaults turkish("tr_TR");
  const auto en = lookupAppLocalizations("en");
  // A dotless result would match no difficulty, so the input would come back as "MEDIUM" and fail
  // here.
  EXPECT_EQ(difficultyLabel(*en, "MEDIUM"), "Medium");
  // With no capital I, this input folds alike under either locale and serves as the control.
  EXPECT_EQ(difficultyLabel(*en, "Medium"), "Medium");
}

}  // namespace
}  // namespace emberloom
