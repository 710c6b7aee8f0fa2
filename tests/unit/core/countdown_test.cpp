#include "core/countdown.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace emberloom {
namespace {

constexpr std::int64_t kSecond = 1'000'000;

TEST(CountdownText, ShowsMinutesAndPaddedSecondsAndATickAtZero) {
  const std::vector<std::pair<int, std::string>> cases = {
      {600, "10:00"}, {599, "9:59"}, {545, "9:05"}, {7, "0:07"}, {60, "1:00"}, {59, "0:59"},
      {1, "0:01"},    {7200, "120:00"}, {0, "\u2713"}, {-3, "\u2713"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(countdownText(seconds), text) << seconds;
}

// A ten-minute countdown from Start to the end, one tick a second: every shown time, and
// the end reached exactly once, from 0:01 straight to the tick.
TEST(Countdown, CountsDownEverySecondAndFinishesOnce) {
  Countdown c(600);
  const std::int64_t t0 = 42 * kSecond;
  EXPECT_TRUE(c.canStart());
  ASSERT_TRUE(c.start(t0));
  EXPECT_FALSE(c.start(t0 + 1));  // already running
  EXPECT_EQ(countdownText(c.remainingSeconds()), "10:00");
  EXPECT_EQ(c.nextChangeMicros(), t0 + kSecond);

  int finishedCalls = 0;
  std::vector<std::string> shown;
  for (int s = 1; s <= 600; ++s) {
    if (c.advance(t0 + s * kSecond)) ++finishedCalls;
    shown.push_back(countdownText(c.remainingSeconds()));
    if (c.running()) {
      EXPECT_EQ(c.nextChangeMicros(), t0 + (s + 1) * kSecond);
    }
  }
  EXPECT_EQ(shown.front(), "9:59");
  EXPECT_EQ(shown[592], "0:07");
  EXPECT_EQ(shown[598], "0:01");
  EXPECT_EQ(shown.back(), "\u2713");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "0:00"), 0);
  EXPECT_EQ(finishedCalls, 1);
  EXPECT_FALSE(c.running());
  EXPECT_TRUE(c.finished());
  EXPECT_FALSE(c.canStart());
  EXPECT_FALSE(c.advance(t0 + 700 * kSecond));  // the end is told once
  EXPECT_DOUBLE_EQ(c.fractionLeft(), 0.0);
}

// Ticks come late or not at all on a busy or sleeping machine; the time shown follows the
// clock, not the number of ticks.
TEST(Countdown, FollowsTheClockWhenTicksComeLate) {
  Countdown c(120);
  c.start(0);
  EXPECT_FALSE(c.advance(kSecond - 1));  // a tick a little early changes nothing
  EXPECT_EQ(c.remainingSeconds(), 120);
  c.advance(30 * kSecond + kSecond / 2);
  EXPECT_EQ(c.remainingSeconds(), 90);
  EXPECT_EQ(c.nextChangeMicros(), 31 * kSecond);
  EXPECT_DOUBLE_EQ(c.fractionLeft(), 0.75);
  EXPECT_TRUE(c.advance(10 * 60 * kSecond));  // woke up long after the end
  EXPECT_EQ(c.remainingSeconds(), 0);
}

TEST(Countdown, ResetStopsAndGivesTheFullTimeBack) {
  Countdown c(60);
  c.start(0);
  c.advance(20 * kSecond);
  c.reset();
  EXPECT_FALSE(c.running());
  EXPECT_EQ(c.remainingSeconds(), 60);
  EXPECT_FALSE(c.advance(30 * kSecond));  // stopped: nothing moves
  EXPECT_EQ(c.remainingSeconds(), 60);
  ASSERT_TRUE(c.start(100 * kSecond));  // counts from the new start
  c.advance(101 * kSecond);
  EXPECT_EQ(c.remainingSeconds(), 59);

  c.advance(200 * kSecond);
  ASSERT_TRUE(c.finished());
  c.reset();  // after the end: ready again
  EXPECT_TRUE(c.canStart());
  EXPECT_EQ(countdownText(c.remainingSeconds()), "1:00");
}

TEST(Countdown, NoTimeAtAllIsFinishedFromTheStart) {
  for (int total : {0, -5}) {
    Countdown c(total);
    EXPECT_TRUE(c.finished());
    EXPECT_FALSE(c.canStart());
    EXPECT_FALSE(c.start(0));
    EXPECT_DOUBLE_EQ(c.fractionLeft(), 0.0);
    c.reset();
    EXPECT_TRUE(c.finished());
  }
}

}  // namespace
}  // namespace emberloom
