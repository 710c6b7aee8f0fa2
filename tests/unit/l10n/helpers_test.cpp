#include "core/l10n_helpers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/container.h"
#include "core/clock.h"
#include "icu_defaults.h"
#include "l10n/app_localizations.h"

namespace emberloom {
namespace {

// --- Interface language ------------------------------------------------------------------

struct ResolveCase {
  std::optional<std::string> chosen;
  std::vector<std::string> device;
  const char* expected;
};

class ResolveLanguageTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveLanguageTest, PicksTheInterfaceLanguage) {
  EXPECT_EQ(resolveInterfaceLanguage(GetParam().chosen, GetParam().device), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveLanguageTest,
    ::testing::Values(
        // Following the device: the first of its languages that the interface has, regions ignored.
        ResolveCase{std::nullopt, {"ja"}, "de"},
        ResolveCase{std::nullopt, {"pt"}, "de"},
        ResolveCase{std::nullopt, {"pt-BR", "fr-FR"}, "fr"},
        ResolveCase{std::nullopt, {"ja-JP", "fr"}, "fr"},
        ResolveCase{std::nullopt, {"en-GB", "de"}, "en"},
        ResolveCase{std::nullopt, {"es_MX.UTF-8"}, "es"},
        ResolveCase{std::nullopt, {"IT"}, "it"},
        ResolveCase{std::nullopt, {}, "de"},
        ResolveCase{std::nullopt, {"", "C", "POSIX"}, "de"},
        // A chosen language wins over the device.
        ResolveCase{std::string("it"), {"en-US"}, "it"},
        ResolveCase{std::string("fr"), {}, "fr"},
        ResolveCase{std::string("de-AT"), {"en"}, "de"},
        // A chosen language outside the five is matched alone and falls back to German.
        ResolveCase{std::string("pt"), {"fr"}, "de"},
        ResolveCase{std::string(""), {"en"}, "de"}));

TEST(ResolveLanguage, InterfaceAndCatalogueLanguagesAreChosenSeparately) {
  // Japanese then French: the interface is French, the recipes stay in the device's first language.
  const std::vector<std::string> device = {"ja-JP", "fr-FR"};
  EXPECT_EQ(resolveInterfaceLanguage(std::nullopt, device), "fr");
  EXPECT_EQ(catalogLanguageCode(std::nullopt, device), "ja");
  EXPECT_EQ(resolveInterfaceLanguage(std::nullopt, {"ja"}), "de");
  EXPECT_EQ(catalogLanguageCode(std::nullopt, {"ja"}), "ja");
}

// --- The device's languages from the environment -------------------------------------

struct EnvironmentCase {
  const char* what;
  const char* language;  // LANGUAGE
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  std::vector<std::string> tags;
  const char* interface;  // the interface language when nothing is chosen
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.what; }

class EnvironmentLanguagesTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentLanguagesTest, ReadsThePreferredLanguages) {
  const EnvironmentCase& c = GetParam();
  const auto tags = environmentLanguageTags(c.language, c.lcAll, c.lcMessages, c.lang);
  EXPECT_EQ(tags, c.tags);
  EXPECT_EQ(resolveInterfaceLanguage(std::nullopt, tags), c.interface);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentLanguagesTest,
    ::testing::Values(
        // No locale, or the C locale by any name: no preferred language, so German.
        EnvironmentCase{"nothing set", "", "", "", "", {}, "de"},
        EnvironmentCase{"LANG=C", "", "", "", "C", {}, "de"},
        EnvironmentCase{"LANG=POSIX", "", "", "", "POSIX", {}, "de"},
        EnvironmentCase{"LANG=C.UTF-8", "", "", "", "C.UTF-8", {}, "de"},
        // As in gettext, LANGUAGE counts only under a real locale.
        EnvironmentCase{"LANGUAGE without a locale", "fr:en", "", "", "", {}, "de"},
        EnvironmentCase{"LANGUAGE under C.UTF-8", "fr", "", "", "C.UTF-8", {}, "de"},
        EnvironmentCase{"LC_ALL=C overrides LANG", "fr", "C", "", "fr_FR.UTF-8", {}, "de"},
        // The messages locale: LC_ALL, then LC_MESSAGES, then LANG.
        EnvironmentCase{"LANG alone", "", "", "", "fr_FR.UTF-8", {"fr-FR"}, "fr"},
        EnvironmentCase{"LC_ALL first", "", "it_IT.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", {"it-IT"}, "it"},
        EnvironmentCase{"LC_MESSAGES before LANG", "", "", "es_ES.UTF-8", "de_DE.UTF-8", {"es-ES"}, "es"},
        EnvironmentCase{"an unsupported locale", "", "", "", "ja_JP.UTF-8", {"ja-JP"}, "de"},
        EnvironmentCase{"codeset and modifier dropped", "", "", "", "sr_RS.UTF-8@latin", {"sr-RS"}, "de"},
        // LANGUAGE's entries come first, then the locale; C entries and repeats are left out.
        EnvironmentCase{"LANGUAGE before the locale", "pt_BR:fr", "", "", "ja_JP.UTF-8", {"pt-BR", "fr", "ja-JP"}, "fr"},
        EnvironmentCase{"LANGUAGE over LANG", "en_GB:de", "", "", "de_DE.UTF-8", {"en-GB", "de", "de-DE"}, "en"},
        EnvironmentCase{"the locale after unsupported LANGUAGE", "pt:ja", "", "", "it_IT.UTF-8", {"pt", "ja", "it-IT"}, "it"},
        EnvironmentCase{"empty and C entries", "fr::C:POSIX:", "", "", "en_US.UTF-8", {"fr", "en-US"}, "fr"},
        EnvironmentCase{"repeats", "de_AT:de:de_AT", "", "", "de_AT.UTF-8", {"de-AT", "de"}, "de"}));

TEST(LanguageCode, TakesTheLanguagePartInLowerCase) {
  EXPECT_EQ(languageCodeOf("de-AT"), "de");
  EXPECT_EQ(languageCodeOf("fr_CA.UTF-8"), "fr");
  EXPECT_EQ(languageCodeOf("sr@latin"), "sr");
  EXPECT_EQ(languageCodeOf("EN"), "en");
  EXPECT_EQ(languageCodeOf("it"), "it");
  EXPECT_EQ(languageCodeOf(""), "");
  EXPECT_EQ(languageCodeOf("-x"), "");
}

// --- Plurals and numbers -----------------------------------------------------------------

struct PluralCase {
  const char* language;
  std::int64_t count;
  bool hasZero;
  PluralForm expected;
};

class PluralFormTest : public ::testing::TestWithParam<PluralCase> {};

TEST_P(PluralFormTest, FollowsExactMatchesThenCldr) {
  const PluralCase& c = GetParam();
  EXPECT_EQ(selectPluralForm(c.language, c.count, c.hasZero), c.expected)
      << c.language << " " << c.count << (c.hasZero ? " with zero" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PluralFormTest,
    ::testing::Values(PluralCase{"en", 0, true, PluralForm::zero}, PluralCase{"en", 0, false, PluralForm::other},
                      PluralCase{"en", 1, true, PluralForm::one}, PluralCase{"en", 2, false, PluralForm::other},
                      PluralCase{"de", 0, false, PluralForm::other}, PluralCase{"de", 1, false, PluralForm::one},
                      PluralCase{"de", 21, false, PluralForm::other},
                      PluralCase{"es", 0, false, PluralForm::other}, PluralCase{"es", 1000000, false, PluralForm::other},
                      PluralCase{"it", 0, false, PluralForm::other}, PluralCase{"it", 11, false, PluralForm::other},
                      // French: 0 is singular unless the message has its own zero form.
                      PluralCase{"fr", 0, false, PluralForm::one}, PluralCase{"fr", 0, true, PluralForm::zero},
                      PluralCase{"fr", 1, false, PluralForm::one}, PluralCase{"fr", 2, false, PluralForm::other},
                      PluralCase{"fr", 1000000, false, PluralForm::other},
                      // A language whose rules have a "zero" category uses the zero form only when there is one.
                      PluralCase{"lv", 10, true, PluralForm::zero}, PluralCase{"lv", 10, false, PluralForm::other}));

TEST(PluralCategory, ComesFromCldr) {
  EXPECT_EQ(pluralCategory("fr", 0), "one");
  EXPECT_EQ(pluralCategory("fr", 1000000), "many");
  EXPECT_EQ(pluralCategory("en", 0), "other");
  EXPECT_EQ(pluralCategory("de-AT", 1), "one");
  EXPECT_EQ(pluralCategory("pl", 3), "few");
  // Unknown languages use the root rules: everything is "other".
  EXPECT_EQ(pluralCategory("", 1), "other");
  EXPECT_EQ(pluralCategory("zz", 1), "other");
}

TEST(PluralCategory, IgnoresTheDefaultLocale) {
  const IcuDefaults turkish("tr_TR");
  EXPECT_EQ(pluralCategory("fr", 0), "one");
  EXPECT_EQ(lookupAppLocalizations("en")->recipeCount(0), "0 recipes");
}

TEST(Numbers, ArePlainAsciiDigitsWhateverTheLocale) {
  // Swiss German groups with an apostrophe and Arabic uses its own digits; neither leaks in.
  for (const char* locale : {"de_CH", "ar_EG", "tr_TR"}) {
    const IcuDefaults defaults(locale);
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    EXPECT_EQ(formatInteger(1200), "1200") << locale;
    EXPECT_EQ(formatInteger(1234567), "1234567") << locale;
    EXPECT_EQ(formatInteger(0), "0") << locale;
    EXPECT_EQ(formatInteger(-5), "-5") << locale;
    EXPECT_EQ(lookupAppLocalizations("de")->subtitleRecipeCount(1200, 8), "1200 Rezepte · 8 Kategorien") << locale;
    std::setlocale(LC_ALL, "C");
  }
  EXPECT_EQ(formatInteger(INT64_MIN), "-9223372036854775808");
}

// --- Dates -------------------------------------------------------------------------------

struct DateCase {
  const char* language;
  const char* longDate;  // "yMMMMd" of 2025-03-03
  const char* weekday;   // "EEEE" of the same day, a Monday
  const char* month;     // the month's name in the language
};

class DateFormatTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFormatTest, WritesTheDateInTheLanguage) {
  const DateCase& c = GetParam();
  const std::string longDate = formatDate(2025, 3, 3, "yMMMMd", c.language);
  EXPECT_EQ(longDate, c.longDate);
  EXPECT_NE(longDate.find(c.month), std::string::npos) << longDate;
  EXPECT_EQ(formatDate(2025, 3, 3, "EEEE", c.language), c.weekday);
}

INSTANTIATE_TEST_SUITE_P(Languages, DateFormatTest,
                         ::testing::Values(DateCase{"de", "3. März 2025", "Montag", "März"},
                                           DateCase{"en", "March 3, 2025", "Monday", "March"},
                                           DateCase{"es", "3 de marzo de 2025", "lunes", "marzo"},
                                           DateCase{"fr", "3 mars 2025", "lundi", "mars"},
                                           DateCase{"it", "3 marzo 2025", "lunedì", "marzo"}));

TEST(FormatDate, TheMachineZoneNeverMovesTheDay) {
  // Fourteen hours ahead of UTC and eleven behind: midnight UTC is another local day in both.
  // Formatters are kept once built, so each zone gets a language and pattern no other test
  // uses: the formatter is built while that zone is the default.
  struct Case {
    const char* zone;
    const char* language;
    const char* expected;
  };
  for (const Case c : {Case{"Pacific/Kiritimati", "it", "lunedì 3 marzo 2025"},
                       Case{"Pacific/Pago_Pago", "es", "lunes, 3 de marzo de 2025"}}) {
    const IcuDefaults defaults("tr_TR", c.zone);
    EXPECT_EQ(formatDate(2025, 3, 3, "yMMMMEEEEd", c.language), c.expected) << c.zone;
  }
}

TEST(FormatDate, WeekdaysAgreeWithTheCalendarArithmetic) {
  // Spot checks across leap days, centuries and the 1582 calendar reform: every day is read
  // as a Gregorian date, so the weekday ICU writes is the one the civil-date helpers compute.
  static const char* const kNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  struct Day {
    int year, month, day;
  };
  for (const Day d : {Day{2024, 2, 29}, Day{2000, 1, 1}, Day{1970, 1, 1}, Day{1582, 10, 10}, Day{1500, 3, 1},
                      Day{1, 1, 1}, Day{9999, 12, 31}, Day{2100, 3, 1}}) {
    EXPECT_EQ(formatDate(d.year, d.month, d.day, "EEEE", "en"), kNames[isoWeekday(d.year, d.month, d.day) - 1])
        << d.year << "-" << d.month << "-" << d.day;
  }
  EXPECT_EQ(formatDate(2024, 2, 29, "yMMMMd", "en"), "February 29, 2024");
  EXPECT_EQ(formatDate(1500, 3, 1, "yMMMMd", "en"), "March 1, 1500");
}

TEST(FormatDate, ImpossibleDatesGiveNothing) {
  struct Day {
    int year, month, day;
  };
  for (const Day d : {Day{2025, 2, 29}, Day{2025, 13, 1}, Day{2025, 0, 10}, Day{2025, 4, 31}, Day{2025, 1, 0},
                      Day{0, 1, 1}, Day{10000, 1, 1}, Day{1900, 2, 29}, Day{-5, 1, 1}}) {
    EXPECT_EQ(formatDate(d.year, d.month, d.day, "yMMMMd", "en"), "") << d.year << "-" << d.month << "-" << d.day;
  }
}

TEST(FormatDate, OddLanguagesAndSkeletonsDoNotFail) {
  // An unknown language falls back to ICU's root data; an empty skeleton yields no fields.
  EXPECT_FALSE(formatDate(2025, 3, 3, "yMMMMd", "zz").empty());
  EXPECT_FALSE(formatDate(2025, 3, 3, "yMMMMd", "").empty());
  EXPECT_EQ(formatDate(2025, 3, 3, "EEEE", "de-AT"), "Montag");
  EXPECT_NO_THROW(formatDate(2025, 3, 3, "", "en"));
  EXPECT_NO_THROW(formatDate(2025, 3, 3, "'{\x01", "en"));
}

}  // namespace
}  // namespace emberloom
