/*
 * Runs a countdown against a monotonic clock with single-shot wake-ups. start() begins the count,
 * each tick() brings it up to the clock's time and books the next wake-up, and the tick that
 * reaches the end speaks, plays the sound and may ask for the window's attention. Changes to the
 * countdown are followed by refresh(), which rebuilds the shown values as one snapshot, so speech
 * that quotes the display must come after it. reset() allows another start, while stop() is final.
 */
#include "recipe/timer_model.h"

#include <QTimer>

#include <algorithm>

#include "common/qt_text.h"
#include "shell/presentation.h"

namespace emberloom {

TimerModel::TimerModel(QObject* parent)
    : QObject(parent), ui_(Presentation::current()), clock_(ui_.monotonicClock()) {
  connect(&ui_.messages(), &MessagesBridge::languageChanged, this, &TimerModel::refresh);
  refresh();
}

TimerModel::~TimerModel() = default;

void TimerModel::setMinutes(int minutes) {
  minutes = std::max(0, minutes);
  // The same value leaves a running countdown untouched; a different one drops it, and start() is
  // needed again.
  if (minutes == minutes_) return;
  minutes_ = minutes;
  stopTicker();
  countdown_ = Countdown(minutes * 60);
  emit minutesChanged();
  refresh();
}

void TimerModel::setWindowActive(bool active) {
  if (active == windowActive_) return;
  windowActive_ = active;
  emit windowActiveChanged();
}

void TimerModel::start() {
  if (stopped_ || !countdown_.start(clock_->elapsedMicros())) return;
  refresh();
  const AppLocalizations& l = ui_.l10n();
  nextSpokenMark_ = spokenMarkBelow(countdown_.remainingSeconds());
  emit spoken(qs(l.timerTitle()) + QStringLiteral(": ") + qs(l.timerRunning()) + QLatin1Char(' ') + shown_.display, false);
  scheduleTick();
}

int TimerModel::spokenMarkBelow(int secondsLeft) {
  // The mark lies strictly below any positive time, so the moment just spoken is not repeated: 600
  // gives 540, 61 gives 60, 60 gives 30, 30 gives 10, and 10 or less gives 0.
  if (secondsLeft > 60) return (secondsLeft - 1) / 60 * 60;
  if (secondsLeft > 30) return 30;
  if (secondsLeft > 10) return 10;
  return 0;
}

void TimerModel::speakProgress() {
  const int left = countdown_.remainingSeconds();
  // Once the mark is 0 nothing more is spoken here; the end has its own message in tick().
  if (left <= 0 || left > nextSpokenMark_) return;
  // A late tick may have passed the mark: what is spoken is the true time left.
  nextSpokenMark_ = spokenMarkBelow(left);
  emit spoken(qs(ui_.l10n().timerTitle()) + QStringLiteral(": ") + shown_.display, false);
}

void TimerModel::reset() {
  if (stopped_) return;
  stopTicker();
  countdown_.reset();
  refresh();
}

void TimerModel::stop() {
  // Nothing sets this back, so a later setMinutes() loads a new time but start() still refuses.
  stopped_ = true;
  stopTicker();
  countdown_.stop();
  refresh();
}

void TimerModel::tick() {
  if (!countdown_.running()) return;
  const bool reachedEnd = countdown_.advance(clock_->elapsedMicros());
  refresh();
  if (!reachedEnd) {
    speakProgress();
    scheduleTick();
    return;
  }
  stopTicker();
  emit spoken(qs(ui_.l10n().timerDone()), true);
  DesktopServices& desktop = ui_.desktopServices();
  desktop.alertSound->play();
  if (!windowActive_) desktop.windowAttention->request();
}

void TimerModel::scheduleTick() {
  if (!ticker_) {
    ticker_ = new QTimer(this);
    ticker_->setSingleShot(true);
    ticker_->setTimerType(Qt::PreciseTimer);
    connect(ticker_, &QTimer::timeout, this, &TimerModel::tick);
  }
  // Wakes when the next whole second since the start has passed; rounding up makes sure the
  // clock has reached it, so no wake-up is wasted.
  const std::int64_t wait = countdown_.nextChangeMicros() - clock_->elapsedMicros();
  // A wait of 250,400 µs becomes 251 ms; an overdue one becomes 0 and fires as soon as the event
  // loop runs.
  ticker_->start(static_cast<int>(std::clamp<std::int64_t>((wait + 999) / 1000, 0, 1000)));
}

void TimerModel::stopTicker() {
  if (!ticker_) return;
  // The ticker may be the one calling (the last tick): it goes once the call is over.
  ticker_->stop();
  ticker_->deleteLater();
  ticker_ = nullptr;
}

void TimerModel::refresh() {
  const AppLocalizations& l = ui_.l10n();
  Shown next;
  next.display = qs(countdownText(countdown_.remainingSeconds()));
  next.progress = countdown_.fractionLeft();
  next.running = countdown_.running();
  next.finished = countdown_.finished();
  next.canStart = !stopped_ && countdown_.canStart();
  next.startText = qs(next.running ? l.timerRunning() : l.timerStart());
  if (next == shown_) return;
  shown_ = std::move(next);
  emit shownChanged();
}

}  // namespace emberloom
