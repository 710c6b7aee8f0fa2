/*
 * The time left is derived from the start moment, not decremented: start records it, advance
 * recomputes the remainder, and nextChangeMicros relies on that remainder being current.
 */
#include "core/countdown.h"

#include <algorithm>

namespace emberloom {

namespace {
constexpr std::int64_t kSecond = 1'000'000;
}

// remaining_ is read from total_, so total_ must stay declared first.
Countdown::Countdown(int totalSeconds) : total_(std::max(0, totalSeconds)), remaining_(total_) {}

double Countdown::fractionLeft() const {
  return total_ == 0 ? 0.0 : static_cast<double>(remaining_) / total_;
}

bool Countdown::start(std::int64_t nowMicros) {
  if (!canStart()) return false;
  running_ = true;
  // A countdown restarted after a reset counts from its full time again, so the start is
  // always at the full time.
  remaining_ = total_;
  startedAt_ = nowMicros;
  return true;
}

bool Countdown::advance(std::int64_t nowMicros) {
  if (!running_) return false;
  // Only whole seconds count: 2.9 s into a countdown of 10 leaves 8. A reading earlier than the
  // start counts as none passed.
  const std::int64_t passed = std::max<std::int64_t>(0, nowMicros - startedAt_) / kSecond;
  remaining_ = static_cast<int>(std::max<std::int64_t>(0, total_ - passed));
  if (remaining_ > 0) return false;
  running_ = false;
  return true;
}

void Countdown::reset() {
  running_ = false;
  remaining_ = total_;
}

std::int64_t Countdown::nextChangeMicros() const {
  // With 8 of 10 seconds left, the next change comes 3 s after the start.
  return startedAt_ + static_cast<std::int64_t>(total_ - remaining_ + 1) * kSecond;
}

std::string countdownText(int remainingSeconds) {
  if (remainingSeconds <= 0) return "\u2713";
  const int seconds = remainingSeconds % 60;
  return std::to_string(remainingSeconds / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

}  // namespace emberloom
