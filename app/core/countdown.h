// A kitchen countdown of whole seconds. It is counted from the moment it was started on a
// monotonic clock rather than by counting ticks, so a late or missed tick (a busy machine, a
// suspended laptop) never makes the countdown run slow: the next tick shows the true time.
#pragma once

#include <cstdint>
#include <string>

namespace emberloom {

class Countdown {
 public:
  // A countdown of `totalSeconds` (0 when negative). One of 0 is finished from the start.
  explicit Countdown(int totalSeconds);

  int totalSeconds() const { return total_; }
  int remainingSeconds() const { return remaining_; }
  bool running() const { return running_; }
  bool finished() const { return remaining_ == 0; }
  // Start is possible while nothing runs and time is left.
  bool canStart() const { return !running_ && remaining_ > 0; }
  // What is left as a share of the whole, 1 at the start and 0 at the end (0 for a
  // countdown of no time at all).
  double fractionLeft() const;

  // Starts counting at `nowMicros` (monotonic); false, and nothing changes, when it already
  // runs or has no time left.
  bool start(std::int64_t nowMicros);
  // Counts the whole seconds that have passed since the start, up to `nowMicros`. True on
  // the one call that reaches zero: the countdown then stops, finished.
  bool advance(std::int64_t nowMicros);
  // Stops counting and sets the full time again.
  void reset();
  // Stops counting where it is (the dialog is closing).
  void stop() { running_ = false; }
  // While running: the monotonic moment of the next whole second since the start, when the
  // shown time changes next.
  std::int64_t nextChangeMicros() const;

 private:
  int total_;
  int remaining_;
  bool running_ = false;
  std::int64_t startedAt_ = 0;
};

// The time a countdown shows: minutes (not padded), ":" and two-digit seconds while time is
// left ("12:00", "9:05", "0:07"), and "✓" when none is ("0:00" is never shown).
std::string countdownText(int remainingSeconds);

}  // namespace emberloom
