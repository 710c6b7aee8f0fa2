#include "core/config.h"

#include <gtest/gtest.h>

namespace emberloom {
namespace {

struct YearsCase {
  int year;
  const char* expected;
};

class CopyrightYearsTest : public ::testing::TestWithParam<YearsCase> {};

TEST_P(CopyrightYearsTest, StartsAtTheFirstYear) {
  EXPECT_EQ(AppConfig::copyrightYears(GetParam().year), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Years, CopyrightYearsTest,
                         ::testing::Values(YearsCase{2024, "2024"}, YearsCase{2025, "2024–2025"},
                                           YearsCase{2026, "2024–2026"}, YearsCase{2019, "2024"},
                                           YearsCase{1970, "2024"}, YearsCase{10000, "2024–10000"}));

TEST(CopyrightLine, NamesTheYearsAndTheMaker) {
  const ManualClock clock(utcMicros(2026, 6, 1, 12));
  EXPECT_EQ(AppConfig::copyrightLine(clock), "© 2024–2026 Emberloom Kitchen");
  const ManualClock early(utcMicros(2021, 6, 1, 12));
  EXPECT_EQ(AppConfig::copyrightLine(early), "© 2024 Emberloom Kitchen");
}

TEST(CopyrightLine, FollowsTheLocalYearAndIsComputedOnEveryCall) {
  // One hour east of UTC, 22:30 UTC on New Year's Eve is 23:30 local; an hour on it is the new year.
  ManualClock clock(utcMicros(2025, 12, 31, 22, 30), 60);
  EXPECT_EQ(AppConfig::copyrightLine(clock), "© 2024–2025 Emberloom Kitchen");
  // One hour is 3,600,000,000 microseconds, more than a 32-bit int holds, so the first factor
  // makes the product 64-bit.
  clock.advance(std::int64_t{60} * 60 * 1'000'000);
  EXPECT_EQ(AppConfig::copyrightLine(clock), "© 2024–2026 Emberloom Kitchen");
}

}  // namespace
}  // namespace emberloom
