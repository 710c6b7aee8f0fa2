// The text cursor stops blinking when input rests, and blinks again with the next input.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

#include <gtest/gtest.h>

#include "platform/cursor_rest.h"

namespace emberloom {
namespace {

// Runs the event loop until `done` holds or two seconds have passed.
template <class F>
bool waitFor(F done) {
  QDeadlineTimer deadline(2000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

TEST(CursorRest, StopsBlinkingWhenInputRestsAndBlinksAgainOnTheNextKey) {
  QStyleHints* hints = QGuiApplication::styleHints();
  hints->setCursorFlashTime(1000);
  {
    CursorRest rest(30);
    EXPECT_EQ(hints->cursorFlashTime(), 1000) << "blinks while input is recent";
    ASSERT_TRUE(waitFor([&] { return hints->cursorFlashTime() == 0; })) << "rests after the quiet time";
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(qApp, &key);
    EXPECT_EQ(hints->cursorFlashTime(), 1000) << "a key lets it blink again at the desktop's pace";
    ASSERT_TRUE(waitFor([&] { return hints->cursorFlashTime() == 0; })) << "and it rests again";
  }
  EXPECT_EQ(hints->cursorFlashTime(), 1000) << "gone, it leaves the blinking as it found it";
}

}  // namespace
}  // namespace emberloom
