// Locale rules around the message catalogue: which language the interface uses, plural
// selection, numbers in messages, dates by pattern, and the labels of data identifiers.
// None of this depends on the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emberloom {

class AppLocalizations;

// The language part of a locale tag, in lower case: "de-AT" → "de", "fr_CA.UTF-8" → "fr".
std::string languageCodeOf(std::string_view localeTag);

// The interface language, one of "de", "en", "es", "fr", "it". A chosen language is matched
// alone (one outside the five falls back to German); with none chosen the first device tag
// whose language is one of the five wins, regions ignored; otherwise German.
std::string resolveInterfaceLanguage(const std::optional<std::string>& chosen,
                                     const std::vector<std::string>& deviceLocales);

// The CLDR plural category of a whole number in a language ("one", "other", "many", …),
// from ICU's rules. "other" when the rules cannot be had.
std::string pluralCategory(std::string_view languageCode, std::int64_t count);

enum class PluralForm { zero, one, other };
// The form a counted message uses: zero for exactly 0 when the message has a zero form, one
// for exactly 1, otherwise the language's CLDR category, where a category without a form of
// its own ("few", "many", …) uses other.
PluralForm selectPluralForm(std::string_view languageCode, std::int64_t count, bool hasZeroForm);

// Plain ASCII decimal digits, no grouping: 1200 → "1200", -5 → "-5".
std::string formatInteger(std::int64_t value);

// A calendar date written in a language by an ICU skeleton ("yMMMMd", "EEEE"). The date is
// formatted as itself (Gregorian, UTC), so the machine's time zone never moves it to another
// day. An impossible date (month 13, 30 February, year outside 1..9999) gives "".
std::string formatDate(int year, int month, int day, std::string_view skeleton, std::string_view languageCode);

// Labels of data identifiers. Identifiers outside the tables are returned unchanged.
// Category ids and meal-slot ids are compared exactly (case matters); a difficulty is
// compared after lower-casing (language-independent), so "HARD" is the hard label.
std::string categoryLabel(const AppLocalizations& l10n, std::string_view categoryId);
std::string difficultyLabel(const AppLocalizations& l10n, std::string_view difficulty);
std::string mealSlotLabel(const AppLocalizations& l10n, std::string_view mealSlotId);

}  // namespace emberloom
