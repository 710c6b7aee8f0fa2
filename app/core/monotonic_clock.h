// Elapsed time for countdowns: a clock that only moves forward, whatever the wall clock does
// (a change of time zone, daylight saving or a corrected system time never shortens or
// lengthens a running countdown). Tests hand in a clock they move by hand.
#pragma once

#include <atomic>
#include <cstdint>

namespace emberloom {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Microseconds since some fixed moment in the past; never decreases.
  virtual std::int64_t elapsedMicros() const = 0;
};

// The machine's steady clock.
class SteadyClock final : public MonotonicClock {
 public:
  std::int64_t elapsedMicros() const override;
};

// Stands still until a test moves it forward.
class ManualMonotonicClock final : public MonotonicClock {
 public:
  explicit ManualMonotonicClock(std::int64_t micros = 0) : micros_(micros) {}
  std::int64_t elapsedMicros() const override { return micros_.load(); }
  // Moves the clock forward; a negative step is ignored, the clock never goes back.
  void advance(std::int64_t micros) {
    if (micros > 0) micros_ += micros;
  }

 private:
  std::atomic<std::int64_t> micros_;
};

}  // namespace emberloom
