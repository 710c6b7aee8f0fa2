/*
 * Turns counts and dates into the wording of a language, with ICU supplying the rules. Locale tags
 * are first cut to a bare lower-case code, so "de-AT" and "de" share one locale and one cache
 * entry. Plural rules and date formatters are looked up, built on a miss and used while the lock
 * of their own cache is held. A build that fails gives null, and the callers then answer "other"
 * or an empty string.
 */
#include "core/l10n_helpers.h"

#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "core/clock.h"

namespace emberloom {

namespace {

// Changes only A to Z; bytes of multi-byte characters pass through untouched, and the process
// locale plays no part.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// An ICU locale for a language code; anything ICU cannot read becomes the root locale.
icu::Locale icuLocale(std::string_view languageCode) {
  // The region is dropped here, so "en-GB" and "en-US" write their dates alike.
  const std::string code = languageCodeOf(languageCode);
  // An empty tag, or one that begins with a separator such as "_DE", leaves no code.
  if (code.empty()) return icu::Locale::getRoot();
  icu::Locale locale(code.c_str());
  return locale.isBogus() ? icu::Locale::getRoot() : locale;
}

// Compiled ICU objects are costly to build and some are not safe to share between threads
// while in use, so each kind lives in a small cache used under its own lock. The keys come
// from the program (five languages, two date patterns); the cap only guards against growth
// from unexpected input, which is then served without caching.
constexpr std::size_t kCacheCap = 64;

struct PluralCache {
  std::mutex mutex;
  // A null value is stored too, so a language whose rules could not be built is not tried again.
  std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> rules;
};

PluralCache& pluralCache() {
  static PluralCache cache;
  return cache;
}

struct DateFormatCache {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>, std::less<>> formats;
};

DateFormatCache& dateFormatCache() {
  static DateFormatCache cache;
  return cache;
}

std::unique_ptr<icu::PluralRules> makePluralRules(std::string_view languageCode) {
  UErrorCode status = U_ZERO_ERROR;
  // forLocale hands over ownership, so the pointer is wrapped before the status is checked.
  std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icuLocale(languageCode), status));
  if (U_FAILURE(status)) return nullptr;
  return rules;
}

// A formatter for a skeleton in a language, on a purely Gregorian calendar in UTC.
std::unique_ptr<icu::SimpleDateFormat> makeDateFormat(std::string_view languageCode, std::string_view skeleton) {
  const icu::Locale locale = icuLocale(languageCode);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status) || !generator) return nullptr;
  // A skeleton names only the fields wanted; the generator picks their order and punctuation for
  // the locale. The length is passed because a string_view need not end in a NUL.
  const icu::UnicodeString pattern = generator->getBestPattern(
      icu::UnicodeString::fromUTF8(icu::StringPiece(skeleton.data(), static_cast<int32_t>(skeleton.size()))),
      status);
  if (U_FAILURE(status)) return nullptr;
  auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
  if (U_FAILURE(status)) return nullptr;
  // The calendar takes ownership of the zone it is given, hence the clone of ICU's shared GMT
  // object.
  auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), locale, status);
  if (U_FAILURE(status)) return nullptr;
  // No switch to the Julian calendar in 1582: every date is read as the Gregorian date it is.
  calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);
  if (U_FAILURE(status)) return nullptr;
  // The format now owns the calendar; releasing it only after the last status check lets every
  // earlier return free it.
  format->adoptCalendar(calendar.release());
  return format;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table. February has 29 days in 2000 but
// 28 in 1900.
int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::string languageCodeOf(std::string_view localeTag) {
  std::string code;
  for (const char c : localeTag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    code.push_back(asciiLower(c));
  }
  return code;
}

std::string pluralCategory(std::string_view languageCode, std::int64_t count) {
  return pluralCategoryOfAmount(languageCode, static_cast<double>(count));
}

std::string pluralCategoryOfAmount(std::string_view languageCode, double amount) {
  const std::string code = languageCodeOf(languageCode);
  PluralCache& cache = pluralCache();
  std::lock_guard lock(cache.mutex);
  const icu::PluralRules* rules = nullptr;
  // Declared outside the branches so that rules built once the cache is full live until select has
  // run.
  std::unique_ptr<icu::PluralRules> uncached;
  if (auto found = cache.rules.find(code); found != cache.rules.end()) {
    rules = found->second.get();
  } else if (cache.rules.size() < kCacheCap) {
    rules = cache.rules.emplace(code, makePluralRules(code)).first->second.get();
  } else {
    uncached = makePluralRules(code);
    rules = uncached.get();
  }
  if (!rules) return "other";
  return toUtf8(rules->select(amount));
}

// The order of the tests matters: 1 takes the singular even where CLDR has no "one" category, as
// in Japanese. French puts 0 in "one", so without a zero form 0 gives the singular there.
PluralForm selectPluralForm(std::string_view languageCode, std::int64_t count, bool hasZeroForm) {
  if (count == 0 && hasZeroForm) return PluralForm::zero;
  if (count == 1) return PluralForm::one;
  const std::string category = pluralCategory(languageCode, count);
  if (category == "one") return PluralForm::one;
  if (category == "zero" && hasZeroForm) return PluralForm::zero;
  return PluralForm::other;
}

std::string formatInteger(std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string formatDate(int year, int month, int day, std::string_view skeleton, std::string_view languageCode) {
  // The month is tested before daysInMonth is called, which relies on it.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return "";
  // UDate counts milliseconds from 1970 in UTC and a day has 86400000, so this is the midnight
  // that begins the date.
  const UDate moment = static_cast<double>(daysFromCivil(year, month, day)) * 86400000.0;

  std::string key = languageCodeOf(languageCode);
  // The NUL keeps the two parts apart; otherwise "de" with "Ed" and "deE" with "d" would join into
  // the same text.
  key.push_back('\0');
  key.append(skeleton);

  DateFormatCache& cache = dateFormatCache();
  std::lock_guard lock(cache.mutex);
  icu::SimpleDateFormat* format = nullptr;
  std::unique_ptr<icu::SimpleDateFormat> uncached;
  if (auto found = cache.formats.find(key); found != cache.formats.end()) {
    format = found->second.get();
  } else if (cache.formats.size() < kCacheCap) {
    format = cache.formats.emplace(key, makeDateFormat(languageCode, skeleton)).first->second.get();
  } else {
    uncached = makeDateFormat(languageCode, skeleton);
    format = uncached.get();
  }
  if (!format) return "";
  icu::UnicodeString text;
  format->format(moment, text);
  return toUtf8(text);
}

}  // namespace emberloom
