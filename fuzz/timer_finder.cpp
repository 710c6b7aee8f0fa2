// The step timers of an arbitrary step: every timer is at least 30 seconds, and in a step of
// valid UTF-8 each label is a piece of the step as written, in the order of the step.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/quantity.h"
#include "fuzz_support.h"

using namespace emberloom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view step(reinterpret_cast<const char*>(data), size);
  const bool wellFormed = fuzz::isValidUtf8(step);
  std::size_t from = 0;
  for (const StepTimer& timer : extractTimers(step)) {
    if (timer.seconds < 30) fuzz::fail("a timer under 30 seconds");
    if (timer.minutes() < 1) fuzz::fail("a timer of no minutes");
    if (!wellFormed) continue;
    const std::size_t at = step.find(timer.label, from);
    if (timer.label.empty() || at == std::string_view::npos) fuzz::fail("a label that is not in the step, in order");
    from = at + timer.label.size();
  }
  return 0;
}
