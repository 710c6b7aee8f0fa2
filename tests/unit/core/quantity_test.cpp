#include "core/quantity.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace emberloom {

// Beside StepTimer's own namespace (not in this file's unnamed one), so that GoogleTest
// finds it and a failing comparison prints the timers.
std::ostream& operator<<(std::ostream& os, const StepTimer& t) {
  return os << "{'" << t.label << "', " << t.seconds << "}";
}

namespace {

// ---------------------------------------------------------------------------------------
// formatNumber

struct NumberCase {
  double value;
  std::string expected;
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << c.value << " -> '" << c.expected << "'"; }

class FormatNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumberTest, WritesAKitchenQuantity) {
  EXPECT_EQ(formatNumber(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    ::testing::Values(
        // Worked results.
        NumberCase{1.5, "1 ½"}, NumberCase{0.333, "⅓"}, NumberCase{0.64, "⅔"}, NumberCase{1.2, "1 ¼"},
        NumberCase{1.9, "1 ⅞"}, NumberCase{0.1, "⅛"}, NumberCase{0.02, ""}, NumberCase{0, "0"},
        // Whole numbers, and fractional parts that round up to the next whole.
        NumberCase{3, "3"}, NumberCase{0.97, "1"}, NumberCase{2.95, "3"}, NumberCase{2.97, "3"},
        NumberCase{2.93, "2 ⅞"}, NumberCase{4.01, "4"},
        // Overlapping windows resolve by list order.
        NumberCase{0.35, "⅜"}, NumberCase{0.64, "⅔"},
        // Between the windows: the nearest eighth.
        NumberCase{0.2, "¼"}, NumberCase{0.45, "½"}, NumberCase{3.55, "3 ½"},
        // Every glyph, alone and after a whole number.
        NumberCase{0.25, "¼"}, NumberCase{0.5, "½"}, NumberCase{0.75, "¾"}, NumberCase{1.0 / 3, "⅓"},
        NumberCase{2.0 / 3, "⅔"}, NumberCase{0.125, "⅛"}, NumberCase{0.375, "⅜"}, NumberCase{0.625, "⅝"},
        NumberCase{0.875, "⅞"}, NumberCase{2.75, "2 ¾"},
        // Only a fractional part from 0.04 to 0.0625 is written as a decimal.
        NumberCase{0.05, "0.1"}, NumberCase{0.06, "0.1"}, NumberCase{1.05, "1.1"},
        // Large amounts keep all their digits; nonsense never fails.
        NumberCase{1e20, "100000000000000000000"}, NumberCase{-2, "0"},
        NumberCase{std::numeric_limits<double>::quiet_NaN(), "0"},
        NumberCase{std::numeric_limits<double>::infinity(), "0"}));

// ---------------------------------------------------------------------------------------
// scaleText

struct ScaleCase {
  std::string line;
  double factor;
  std::string expected;
};

std::ostream& operator<<(std::ostream& os, const ScaleCase& c) {
  return os << "'" << c.line << "' x " << c.factor << " -> '" << c.expected << "'";
}

class ScaleTextTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTextTest, ScalesTheLeadingQuantity) {
  EXPECT_EQ(scaleText(GetParam().line, GetParam().factor), GetParam().expected);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    WorkedResults, ScaleTextTest,
    ::testing::Values(ScaleCase{"2 cups flour", 2, "4 cups flour"}, ScaleCase{"1½ cups milk", 2, "3 cups milk"},
                      ScaleCase{"½ cup sugar", 2, "1 cup sugar"}, ScaleCase{"1/2 cup sugar", 3, "1 ½ cup sugar"},
                      ScaleCase{"3 large eggs", 4.0 / 6.0, "2 large eggs"}, ScaleCase{"1 egg", 0.5, "½ egg"},
                      ScaleCase{"2.5 lb chicken", 0.5, "1 ¼ lb chicken"},
                      ScaleCase{"12 oz (340 g) pasta", 2, "24 oz (340 g) pasta"},
                      ScaleCase{"1 1/2 cups milk", 2, "1 1/2 cups milk"},
                      ScaleCase{"Salt and pepper", 2, "Salt and pepper"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ScaleTextTest,
    ::testing::Values(
        // A factor of exactly 1 leaves even a rewritable line alone.
        ScaleCase{"2cups", 1, "2cups"}, ScaleCase{"2cups", 2, "4 cups"},
        // Spacing around the quantity becomes one space, Unicode spaces included.
        ScaleCase{"  2   eggs", 2, "4 eggs"}, ScaleCase{"2\u00A0cups\u2003", 2, "4 cups"},
        ScaleCase{"\t3/4 cup oats", 2, "1 ½ cup oats"},
        // Glyph forms scale; mixed numbers with a slash, two numbers and two glyphs do not.
        ScaleCase{"1 ½ cups", 2, "3 cups"}, ScaleCase{"1½ cups", 2, "3 cups"},
        ScaleCase{"1 1/2 cups", 3, "1 1/2 cups"}, ScaleCase{"2 3 cups", 2, "2 3 cups"},
        ScaleCase{"½½ cup", 2, "½½ cup"}, ScaleCase{". cup", 2, ". cup"}, ScaleCase{"  ", 2, "  "},
        ScaleCase{"", 2, ""}, ScaleCase{"2. cups", 2, "2. cups"},
        // Zero amounts and amounts that vanish.
        ScaleCase{"0 tbsp butter", 2, "0 tbsp butter"}, ScaleCase{"0/4 cup", 2, "0/4 cup"},
        ScaleCase{"1/8 tsp salt", 0.25, "tsp salt"}, ScaleCase{"2 cups flour", 0, "0 cups flour"},
        // A line that is only an amount keeps the one separating space.
        ScaleCase{"½", 2, "1 "},
        // Only ASCII digits are digits.
        ScaleCase{"٢ cups", 2, "٢ cups"}, ScaleCase{"２ cups", 2, "２ cups"},
        // A line break after the quantity leaves the line alone.
        ScaleCase{"2 cups\nflour", 2, "2 cups\nflour"}, ScaleCase{"2 cups flour\n", 2, "2 cups flour\n"},
        // Whatever cannot be read sensibly stays as written, and nothing fails.
        ScaleCase{"1/0 cup milk", 2, "1/0 cup milk"}, ScaleCase{"0/0 cup milk", 2, "0/0 cup milk"},
        ScaleCase{"99999999999999999999 grains rice", 2, "99999999999999999999 grains rice"},
        ScaleCase{"1/99999999999999999999 cup", 2, "1/99999999999999999999 cup"},
        ScaleCase{"99999999999999999999½ cup", 2, "99999999999999999999½ cup"},
        ScaleCase{"99999999999999999999.5 cup", 2, "99999999999999999999.5 cup"},
        ScaleCase{"2 cups", -1, "2 cups"}, ScaleCase{"2 cups", kNaN, "2 cups"},
        ScaleCase{"2 cups", std::numeric_limits<double>::infinity(), "2 cups"},
        ScaleCase{"2 cups \xff\xfe", 1, "2 cups \xff\xfe"}));

TEST(QuantityRules, SurviveMalformedUtf8) {
  const std::string broken = "2\xc3 cups \xff\xe2\x80 400°F for 10 min\xf0";
  EXPECT_EQ(scaleText(broken, 2).rfind("4 ", 0), 0u);
  EXPECT_NE(toCelsius(broken).find("°C"), std::string::npos);
  ASSERT_EQ(extractTimers(broken).size(), 1u);
  EXPECT_EQ(extractTimers(broken)[0].seconds, 600);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ScaleTextTest,
    ::testing::Values(
        // Both ends scale and the dash stays as written.
        ScaleCase{"2-3 cloves garlic", 2, "4-6 cloves garlic"}, ScaleCase{"2–3 tbsp oil", 2, "4–6 tbsp oil"},
        ScaleCase{"1/2-3/4 cup broth", 2, "1-1 ½ cup broth"}, ScaleCase{"2 - 3  cloves", 0.5, "1 - 1 ½ cloves"},
        ScaleCase{"2 –3 cloves", 2, "4 – 6 cloves"},
        // Ends that come out the same, or too small to show, collapse.
        ScaleCase{"1-1¼ cups", 0.1, "⅛ cups"}, ScaleCase{"1/8-1 tsp salt", 0.25, "¼ tsp salt"},
        // A second end that cannot be read, or is 0, leaves the whole line alone.
        ScaleCase{"1-1 1/2 cups", 2, "1-1 1/2 cups"}, ScaleCase{"2-0 cups", 2, "2-0 cups"},
        ScaleCase{"3-1/0 cups", 2, "3-1/0 cups"},
        // A hyphen that does not start a second amount is only text.
        ScaleCase{"1-inch piece ginger", 2, "2 -inch piece ginger"}));

// ---------------------------------------------------------------------------------------
// toCelsius

struct CelsiusCase {
  std::string text;
  std::string expected;
};

std::ostream& operator<<(std::ostream& os, const CelsiusCase& c) { return os << "'" << c.text << "'"; }

class ToCelsiusTest : public ::testing::TestWithParam<CelsiusCase> {};

TEST_P(ToCelsiusTest, RewritesFahrenheit) { EXPECT_EQ(toCelsius(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Examples, ToCelsiusTest,
    ::testing::Values(CelsiusCase{"Bake at 400°F", "Bake at 204°C"},
                      CelsiusCase{"350 F for 10 min", "177°C for 10 min"}, CelsiusCase{"375°F", "191°C"},
                      CelsiusCase{"212 °F.", "100°C."}, CelsiusCase{"450F", "232°C"}, CelsiusCase{"0°F", "-18°C"},
                      CelsiusCase{"400 Fahrenheit", "400 Fahrenheit"}, CelsiusCase{"180°f", "180°f"},
                      CelsiusCase{"2 Fillets", "2 Fillets"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ToCelsiusTest,
    ::testing::Values(
        // Every mention, not only the first; the rest stays byte for byte.
        CelsiusCase{"Start at 400°F, then 350 °F – done (½ cup)", "Start at 204°C, then 177°C – done (½ cup)"},
        CelsiusCase{"400\u00A0°\u2009F", "204°C"}, CelsiusCase{"heat to 100°F!", "heat to 38°C!"},
        CelsiusCase{"No temperature here", "No temperature here"}, CelsiusCase{"", ""},
        // Only ASCII digits make a temperature.
        CelsiusCase{"٤٠٠°F", "٤٠٠°F"},
        // A digit run too long for a number stays, the next mention still converts.
        CelsiusCase{"99999999999999999999°F or 212°F", "99999999999999999999°F or 100°C"}));

// ---------------------------------------------------------------------------------------
// Step timers

struct TimerCase {
  std::string step;
  std::vector<StepTimer> expected;
};

std::ostream& operator<<(std::ostream& os, const TimerCase& c) { return os << "'" << c.step << "'"; }

class ExtractTimersTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(ExtractTimersTest, FindsTheDurations) { EXPECT_EQ(extractTimers(GetParam().step), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Steps, ExtractTimersTest,
    ::testing::Values(
        TimerCase{"Air fry for 10–12 minutes, shaking halfway.", {{"10–12 minutes", 660}}},
        TimerCase{"Cook 1 hour 30 minutes", {{"1 hour", 3600}, {"30 minutes", 1800}}},
        TimerCase{"5 - 7 min", {{"7 min", 420}}}, TimerCase{"Rest for 20 seconds", {}},
        TimerCase{"Rest 45 seconds", {{"45 seconds", 45}}}, TimerCase{"Bake 8 MINUTES", {{"8 MINUTES", 480}}},
        TimerCase{"45 sec", {}}, TimerCase{"2 hrs", {}}, TimerCase{"No timing at all.", {}},
        // Ranges give their midpoint, a half rounded up.
        TimerCase{"5-6 min", {{"5-6 min", 360}}}, TimerCase{"1-2 hours", {{"1-2 hours", 7200}}},
        TimerCase{"Fry 7–9 mins more", {{"7–9 mins", 480}}},
        // Every spelling the pattern accepts, and the 30-second floor.
        TimerCase{"30 seconds", {{"30 seconds", 30}}}, TimerCase{"29 seconds", {}},
        TimerCase{"Cook 2minutes", {{"2minutes", 120}}}, TimerCase{"1 minute", {{"1 minute", 60}}},
        TimerCase{"3 Hou", {{"3 Hou", 10800}}}, TimerCase{"40 secon", {{"40 secon", 40}}},
        TimerCase{"Add 2 minced cloves", {{"2 min", 120}}},
        // Equal durations are kept apart.
        TimerCase{"Fry 5 minutes, flip, fry 5 minutes", {{"5 minutes", 300}, {"5 minutes", 300}}},
        // Only ASCII digits count; absurd lengths are skipped rather than overflowing.
        TimerCase{"١٠ minutes", {}}, TimerCase{"99999999999999999999 hours then 2 min", {{"2 min", 120}}},
        TimerCase{"9999999 hours", {}}));

// The translated catalogues write their durations in their own words: German, Spanish, French
// and Italian. Those words count only as whole words; one that runs on into a longer word
// reads as the English words always read it.
INSTANTIATE_TEST_SUITE_P(
    OtherLanguages, ExtractTimersTest,
    ::testing::Values(
        TimerCase{"30 Sekunden knistern lassen, dann 1 Minute braten",
                  {{"30 Sekunden", 30}, {"1 Minute", 60}}},
        TimerCase{"mindestens 1 Stunde oder bis zu 12 Stunden", {{"1 Stunde", 3600}, {"12 Stunden", 43200}}},
        TimerCase{"10–12 Minuten garen", {{"10–12 Minuten", 660}}},
        TimerCase{"45 Sek. ziehen lassen, 2 Std. kühlen, 5 Min. backen",
                  {{"45 Sek", 45}, {"2 Std", 7200}, {"5 Min", 300}}},
        TimerCase{"cocinar 30 segundos, luego 1 minuto y 10 minutos más", {{"30 segundos", 30}, {"1 minuto", 60},
                                                                          {"10 minutos", 600}}},
        TimerCase{"al menos 1 hora y hasta 8 horas", {{"1 hora", 3600}, {"8 horas", 28800}}},
        TimerCase{"30–45 secondes, puis 1 heure, puis 12 heures", {{"30–45 secondes", 38}, {"1 heure", 3600},
                                                                   {"12 heures", 43200}}},
        TimerCase{"per 30 secondi, poi per 1 minuto e 8 minuti", {{"30 secondi", 30}, {"1 minuto", 60},
                                                                  {"8 minuti", 480}}},
        TimerCase{"almeno 1 ora o fino a 1-2 ore", {{"1 ora", 3600}, {"1-2 ore", 7200}}},
        TimerCase{"2 STUNDEN", {{"2 STUNDEN", 7200}}},
        // The 30-second floor holds in every language.
        TimerCase{"20 Sekunden, 20 segundos, 20 secondes, 20 secondi", {}},
        // These words are never the start of a longer one: no timer from herbs, glasses or timetables.
        TimerCase{"3 oregano", {}}, TimerCase{"45 Sektgläser", {}}, TimerCase{"2 horarios", {}},
        // A language's word that runs on falls back to the English reading, as before.
        TimerCase{"10 Minutenweise", {{"10 Minute", 600}}},
        // A bare "h" may be a clock time ("20 h", "1 h 30"); it stays unread, like "hr".
        TimerCase{"pendant 2 h", {}}, TimerCase{"1 h 30", {}}));

struct MinutesCase {
  int seconds;
  int minutes;
};

class StepTimerMinutesTest : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(StepTimerMinutesTest, RoundsHalvesUp) {
  EXPECT_EQ((StepTimer{"t", GetParam().seconds}.minutes()), GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(Seconds, StepTimerMinutesTest,
                         ::testing::Values(MinutesCase{30, 1}, MinutesCase{89, 1}, MinutesCase{90, 2},
                                           MinutesCase{150, 3}, MinutesCase{600, 10}, MinutesCase{660, 11}));

// The patterns are compiled once and shared; each thread matches with its own matcher.
TEST(QuantityRules, GiveTheSameResultsOnSeveralThreadsAtOnce) {
  const std::vector<std::string> lines{"1 ½ cups panko", "2-3 cloves garlic", "Bake at 400°F", "1/8 tsp salt"};
  std::vector<std::string> expected;
  for (const auto& line : lines) expected.push_back(toCelsius(scaleText(line, 1.5)));
  const auto timers = extractTimers("Air fry 10–12 minutes, then rest 1 hour");

  std::vector<int> failures(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 300; ++round) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
          if (toCelsius(scaleText(lines[i], 1.5)) != expected[i]) ++failures[t];
        }
        if (extractTimers("Air fry 10–12 minutes, then rest 1 hour") != timers) ++failures[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
  EXPECT_EQ(expected[1], "3-4 ½ cloves garlic");
}

}  // namespace
}  // namespace emberloom
