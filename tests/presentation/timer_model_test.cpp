// The timer dialog's countdown on a clock the test moves: the times shown from Start to the
// end, the end signalled once (the window's attention only when it is not in front), Reset,
// and Close stopping everything for good.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/color/contrast.h"
#include "presentation_world.h"
#include "recipe/timer_model.h"

namespace emberloom {
namespace {

constexpr std::int64_t kSecond = 1'000'000;

struct TimerWorld : testing::PresentationWorld {
  std::shared_ptr<ManualMonotonicClock> steady = std::make_shared<ManualMonotonicClock>(5 * kSecond);
  TimerWorld() { ui->setMonotonicClock(steady); }

  // One second passes and the ticker fires.
  void second(TimerModel& timer) {
    steady->advance(kSecond);
    timer.tick();
  }
};

TEST(TimerModel, CountsFromStartToTheTickAndSignalsTheEndOnce) {
  TimerWorld world;
  TimerModel timer;
  timer.setMinutes(10);
  EXPECT_EQ(timer.display(), QStringLiteral("10:00"));
  EXPECT_TRUE(timer.canStart());
  EXPECT_EQ(timer.startText(), QStringLiteral("Start"));
  EXPECT_FALSE(timer.ticking());  // no ticker before Start

  timer.start();
  EXPECT_TRUE(timer.running());
  EXPECT_TRUE(timer.ticking());
  EXPECT_FALSE(timer.canStart());
  EXPECT_EQ(timer.startText(), QStringLiteral("Running…"));
  EXPECT_EQ(timer.display(), QStringLiteral("10:00"));

  std::vector<QString> shown;
  for (int s = 0; s < 600; ++s) {
    world.second(timer);
    shown.push_back(timer.display());
    if (s < 599) {
      EXPECT_TRUE(timer.ticking()) << s;
      EXPECT_EQ(world.desktop.alertSound->played, 0) << "no sound before the end";
    }
  }
  EXPECT_EQ(shown[0], QStringLiteral("9:59"));
  EXPECT_EQ(shown[592], QStringLiteral("0:07"));
  EXPECT_EQ(shown[598], QStringLiteral("0:01"));
  EXPECT_EQ(shown[599], QStringLiteral("\u2713"));
  EXPECT_EQ(std::count(shown.begin(), shown.end(), QStringLiteral("0:00")), 0);

  EXPECT_TRUE(timer.finished());
  EXPECT_FALSE(timer.running());
  EXPECT_FALSE(timer.ticking());  // the ticker is gone with the countdown
  EXPECT_FALSE(timer.canStart());
  EXPECT_EQ(timer.startText(), QStringLiteral("Start"));
  EXPECT_DOUBLE_EQ(timer.progress(), 0.0);
  EXPECT_EQ(world.desktop.alertSound->played, 1);
  EXPECT_EQ(world.desktop.windowAttention->requested, 0);  // the window is in front

  // Nothing more sounds, whatever comes later.
  world.second(timer);
  timer.start();
  EXPECT_EQ(world.desktop.alertSound->played, 1);
}

// What a screen reader hears: the start with the time left, every whole minute, 0:30 and 0:10,
// then "Time's up!" as the one urgent message; a late tick speaks the true time once.
TEST(TimerModel, SpeaksTheStartEachMinuteTheLastSecondsAndTheEnd) {
  TimerWorld world;
  TimerModel timer;
  QSignalSpy spoken(&timer, &TimerModel::spoken);
  timer.setMinutes(2);
  EXPECT_EQ(spoken.count(), 0) << "nothing is spoken before Start";
  timer.start();
  for (int s = 0; s < 120; ++s) world.second(timer);
  QStringList texts;
  QList<bool> urgent;
  for (const auto& call : spoken) {
    texts << call.at(0).toString();
    urgent << call.at(1).toBool();
  }
  EXPECT_EQ(texts, (QStringList{QStringLiteral("Timer: Running… 2:00"), QStringLiteral("Timer: 1:00"),
                                QStringLiteral("Timer: 0:30"), QStringLiteral("Timer: 0:10"),
                                QStringLiteral("Time's up!")}));
  EXPECT_EQ(urgent, (QList<bool>{false, false, false, false, true}));

  // A tick that comes late (the machine slept past a mark) speaks the time it finds, once.
  TimerModel late;
  QSignalSpy lateSpoken(&late, &TimerModel::spoken);
  late.setMinutes(3);
  late.start();
  world.steady->advance(100 * kSecond);  // 3:00 → 1:20, past the 2:00 mark
  late.tick();
  world.second(late);
  ASSERT_EQ(lateSpoken.count(), 2);
  EXPECT_EQ(lateSpoken.at(1).at(0).toString(), QStringLiteral("Timer: 1:20"));

  // Reset and Start again begin anew.
  late.reset();
  late.start();
  EXPECT_EQ(lateSpoken.last().at(0).toString(), QStringLiteral("Timer: Running… 3:00"));
}

TEST(TimerModel, AsksForTheWindowsAttentionOnlyWhenItIsNotInFront) {
  for (bool active : {true, false}) {
    TimerWorld world;
    TimerModel timer;
    timer.setMinutes(1);
    timer.setWindowActive(active);
    timer.start();
    world.steady->advance(60 * kSecond);
    timer.tick();
    EXPECT_EQ(world.desktop.alertSound->played, 1) << active;
    EXPECT_EQ(world.desktop.windowAttention->requested, active ? 0 : 1) << active;
  }
}

// A late tick shows the true time left rather than one second less.
TEST(TimerModel, ShowsTheTrueTimeAfterALateTick) {
  TimerWorld world;
  TimerModel timer;
  timer.setMinutes(2);
  timer.start();
  world.steady->advance(kSecond / 2);
  timer.tick();  // early: nothing changes
  EXPECT_EQ(timer.display(), QStringLiteral("2:00"));
  world.steady->advance(30 * kSecond);
  timer.tick();
  EXPECT_EQ(timer.display(), QStringLiteral("1:30"));
  EXPECT_DOUBLE_EQ(timer.progress(), 0.75);
}

TEST(TimerModel, ResetStopsAndShowsTheFullTimeAgain) {
  TimerWorld world;
  TimerModel timer;
  timer.setMinutes(1);
  timer.start();
  world.second(timer);
  world.second(timer);
  EXPECT_EQ(timer.display(), QStringLiteral("0:58"));

  timer.reset();  // while running
  EXPECT_FALSE(timer.running());
  EXPECT_FALSE(timer.ticking());
  EXPECT_TRUE(timer.canStart());
  EXPECT_EQ(timer.display(), QStringLiteral("1:00"));
  world.steady->advance(120 * kSecond);
  timer.tick();
  EXPECT_EQ(timer.display(), QStringLiteral("1:00"));
  EXPECT_EQ(world.desktop.alertSound->played, 0);

  timer.start();  // after the end
  world.steady->advance(60 * kSecond);
  timer.tick();
  ASSERT_TRUE(timer.finished());
  timer.reset();
  EXPECT_TRUE(timer.canStart());
  EXPECT_EQ(timer.display(), QStringLiteral("1:00"));
  EXPECT_DOUBLE_EQ(timer.progress(), 1.0);
  EXPECT_EQ(world.desktop.alertSound->played, 1);
}

TEST(TimerModel, ClosingStopsEverythingAndNothingSoundsLater) {
  TimerWorld world;
  TimerModel timer;
  timer.setMinutes(1);
  timer.setWindowActive(false);
  timer.start();
  world.second(timer);
  timer.stop();
  EXPECT_FALSE(timer.ticking());
  EXPECT_FALSE(timer.running());
  world.steady->advance(10 * 60 * kSecond);
  timer.tick();
  timer.start();
  timer.reset();
  timer.start();
  timer.tick();
  EXPECT_FALSE(timer.ticking());
  EXPECT_EQ(world.desktop.alertSound->played, 0);
  EXPECT_EQ(world.desktop.windowAttention->requested, 0);
}

TEST(TimerModel, NoMinutesOpensFinishedWithoutASound) {
  TimerWorld world;
  TimerModel timer;
  timer.setMinutes(0);
  EXPECT_TRUE(timer.finished());
  EXPECT_EQ(timer.display(), QStringLiteral("\u2713"));
  EXPECT_FALSE(timer.canStart());
  timer.start();
  EXPECT_FALSE(timer.ticking());
  EXPECT_EQ(world.desktop.alertSound->played, 0);
}

TEST(TimerModel, NotifiesOncePerSecondAndFollowsTheLanguage) {
  TimerWorld world;
  TimerModel timer;
  timer.setMinutes(3);
  QSignalSpy minutes(&timer, &TimerModel::minutesChanged);
  QSignalSpy shown(&timer, &TimerModel::shownChanged);
  timer.setMinutes(3);
  EXPECT_EQ(minutes.count(), 0);
  timer.start();
  EXPECT_EQ(shown.count(), 1);
  world.steady->advance(kSecond / 4);
  timer.tick();  // nothing to show yet
  EXPECT_EQ(shown.count(), 1);
  world.second(timer);
  EXPECT_EQ(shown.count(), 2);
  world.ui->messages().setLanguage(QStringLiteral("fr"));
  EXPECT_EQ(timer.startText(), QStringLiteral("En cours…"));
}

// The dialog's coloured texts (the finished green, the text buttons' labels) read on it in
// both themes.
TEST(TimerModel, TheDialogsColouredTextsRead) {
  TimerWorld world;
  for (const char* mode : {"light", "dark"}) {
    world.ui->app().setThemeMode(QString::fromLatin1(mode));
    ThemeBridge& theme = world.ui->theme();
    const auto argb = [](const QColor& c) { return static_cast<Argb>(c.rgba()); };
    const Argb dialog = argb(theme.colors()->surfaceContainerHigh());
    EXPECT_GE(color::contrastRatio(argb(theme.success()), dialog), 4.5) << mode;
    EXPECT_GE(color::contrastRatio(argb(theme.primaryText()), dialog), 4.5) << mode;
  }
}

}  // namespace
}  // namespace emberloom
