/*
 * Reads the standard library's steady clock as whole microseconds, dropping any finer fraction.
 */
#include "core/monotonic_clock.h"

#include <chrono>

namespace emberloom {

std::int64_t SteadyClock::elapsedMicros() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace emberloom
