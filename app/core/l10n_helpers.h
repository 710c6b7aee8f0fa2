// Locale rules around the message catalogue: language codes of locale tags, plural
// selection, numbers in messages and dates by pattern. (Which language the interface uses
// and the labels of data identifiers depend on the catalogues themselves: l10n/.)
// None of this depends on the process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace emberloom {

// The language part of a locale tag, in lower case: "de-AT" → "de", "fr_CA.UTF-8" → "fr".
std::string languageCodeOf(std::string_view localeTag);

// The CLDR plural category of a whole number in a language ("one", "other", "many", …),
// from ICU's rules. "other" when the rules cannot be had.
std::string pluralCategory(std::string_view languageCode, std::int64_t count);
// The same for an amount with a fraction, read with its visible decimals (1.5 is "other" in
// English and "one" in French).
std::string pluralCategoryOfAmount(std::string_view languageCode, double amount);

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

}  // namespace emberloom
