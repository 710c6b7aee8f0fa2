// The countdown of the timer dialog: the time shown, the ring's share, the Start button's
// state and the end signal (the alert sound, and the window's attention when the program is
// not in front). The count follows a monotonic clock; a ticker exists only while it runs and
// fires when the shown second changes next.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "core/countdown.h"
#include "core/monotonic_clock.h"

class QTimer;

namespace emberloom {

class Presentation;

class TimerModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The countdown's length in whole minutes; setting it starts over at the full time.
  Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY minutesChanged)
  // "10:00", "9:59", … and "✓" at the end.
  Q_PROPERTY(QString display READ display NOTIFY shownChanged)
  // What is left, 1 at the start and 0 at the end: the ring's share.
  Q_PROPERTY(double progress READ progress NOTIFY shownChanged)
  Q_PROPERTY(bool running READ running NOTIFY shownChanged)
  Q_PROPERTY(bool finished READ finished NOTIFY shownChanged)
  Q_PROPERTY(bool canStart READ canStart NOTIFY shownChanged)
  // "Start", or "Running…" while the countdown runs.
  Q_PROPERTY(QString startText READ startText NOTIFY shownChanged)
  // Whether the program's window is the active one; at the end the window asks for the
  // user's attention only when it is not.
  Q_PROPERTY(bool windowActive READ windowActive WRITE setWindowActive NOTIFY windowActiveChanged)

 public:
  explicit TimerModel(QObject* parent = nullptr);
  ~TimerModel() override;

  int minutes() const { return minutes_; }
  void setMinutes(int minutes);
  QString display() const { return shown_.display; }
  double progress() const { return shown_.progress; }
  bool running() const { return shown_.running; }
  bool finished() const { return shown_.finished; }
  bool canStart() const { return shown_.canStart; }
  QString startText() const { return shown_.startText; }
  bool windowActive() const { return windowActive_; }
  void setWindowActive(bool active);

  // Starts counting; nothing while it runs or when no time is left.
  Q_INVOKABLE void start();
  // Stops a running countdown and shows the full time again.
  Q_INVOKABLE void reset();
  // The dialog closes: stops the countdown for good, so that nothing sounds later.
  Q_INVOKABLE void stop();

  // Brings the count up to the clock's time; the ticker calls it, and tests that move the
  // clock by hand.
  Q_INVOKABLE void tick();
  // Whether a ticker exists (only while the countdown runs).
  bool ticking() const { return ticker_ != nullptr; }

 signals:
  void minutesChanged();
  void shownChanged();
  void windowActiveChanged();
  // What a screen reader should hear: the start with the time left ("Timer: Running… 10:00"),
  // the time left at every whole minute and at 0:30 and 0:10 ("Timer: 9:00"), and at the end
  // "Time's up!" (urgent). Between those the countdown stays quiet: a voice every second
  // would drown the reader.
  void spoken(const QString& text, bool urgent);

 private:
  struct Shown {
    QString display;
    double progress = 0;
    bool running = false;
    bool finished = false;
    bool canStart = false;
    QString startText;
    bool operator==(const Shown&) const = default;
  };

  void scheduleTick();
  void stopTicker();
  void refresh();
  // The next moment, in seconds left, at which the time left is spoken.
  static int spokenMarkBelow(int secondsLeft);
  void speakProgress();

  Presentation& ui_;
  std::shared_ptr<MonotonicClock> clock_;
  int minutes_ = 0;
  Countdown countdown_{0};
  QTimer* ticker_ = nullptr;
  bool stopped_ = false;
  bool windowActive_ = true;
  int nextSpokenMark_ = 0;
  Shown shown_;
};

}  // namespace emberloom
