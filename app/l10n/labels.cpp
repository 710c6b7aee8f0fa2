/*
 * Turns identifiers from the recipe and meal-plan data into texts for the screen. Each function
 * compares its identifier with a fixed set of English words and calls the matching method of the
 * l10n object it receives, so that object alone decides the language. Without a match, control
 * reaches the last return, which builds the text from the identifier itself. No state is kept
 * between calls.
 */
#include "l10n/labels.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/unicode_text.h"
#include "l10n/app_localizations.h"

namespace emberloom {

std::string categoryLabel(const AppLocalizations& l10n, std::string_view categoryId) {
  if (categoryId == "breakfast") return l10n.categoryBreakfast();
  if (categoryId == "appetizers") return l10n.categoryAppetizers();
  if (categoryId == "poultry") return l10n.categoryPoultry();
  if (categoryId == "beef") return l10n.categoryBeef();
  if (categoryId == "seafood") return l10n.categorySeafood();
  if (categoryId == "vegetarian") return l10n.categoryVegetarian();
  if (categoryId == "sides") return l10n.categorySides();
  if (categoryId == "desserts") return l10n.categoryDesserts();
  return std::string(categoryId);
}

std::string categoryShortLabel(const AppLocalizations& l10n, std::string_view categoryId) {
  if (categoryId == "breakfast") return l10n.categoryBreakfastShort();
  if (categoryId == "appetizers") return l10n.categoryAppetizersShort();
  if (categoryId == "poultry") return l10n.categoryPoultryShort();
  if (categoryId == "beef") return l10n.categoryBeefShort();
  if (categoryId == "seafood") return l10n.categorySeafoodShort();
  if (categoryId == "vegetarian") return l10n.categoryVegetarianShort();
  if (categoryId == "sides") return l10n.categorySidesShort();
  if (categoryId == "desserts") return l10n.categoryDessertsShort();
  // Without a space, find returns npos and substr takes everything: "soups" stays whole, "main
  // dishes" gives "main", and an empty id gives an empty string.
  return std::string(categoryId.substr(0, categoryId.find(' ')));
}

std::string difficultyLabel(const AppLocalizations& l10n, std::string_view difficulty) {
  icu::UnicodeString text = unicode::fromUtf8(difficulty);
  // The root locale: lower-casing "MEDIUM" must give "medium" whatever the user's language.
  const std::string lower = unicode::toUtf8(text.toLower(icu::Locale::getRoot()));
  if (lower == "medium") return l10n.difficultyMedium();
  if (lower == "hard") return l10n.difficultyHard();
  if (lower == "easy") return l10n.difficultyEasy();
  // Returns the caller's spelling, not the lower-cased copy, so "Expert" stays "Expert".
  return std::string(difficulty);
}

std::string mealSlotLabel(const AppLocalizations& l10n, std::string_view mealSlotId) {
  if (mealSlotId == "breakfast") return l10n.mealBreakfast();
  if (mealSlotId == "lunch") return l10n.mealLunch();
  if (mealSlotId == "dinner") return l10n.mealDinner();
  if (mealSlotId == "snack") return l10n.mealSnack();
  return std::string(mealSlotId);
}

}  // namespace emberloom
