// The quantity rules over an arbitrary line and factor: scaling, number formatting and the
// Celsius conversion give valid UTF-8 and leave a line alone where the rules say so.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "fuzz_support.h"

using namespace emberloom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first eight bytes are the factor, the rest the line.
  double factor = 2.0;
  if (size >= sizeof factor) {
    std::memcpy(&factor, data, sizeof factor);
    data += sizeof factor;
    size -= sizeof factor;
  }
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  if (scaleText(line, 1.0) != line) fuzz::fail("a factor of 1 changed the line");
  const std::string scaled = scaleText(line, factor);
  if ((!std::isfinite(factor) || factor < 0) && scaled != line) fuzz::fail("an unusable factor changed the line");
  if (fuzz::isValidUtf8(line) && !fuzz::isValidUtf8(scaled)) fuzz::fail("scaling broke the line's UTF-8");

  const std::string celsius = toCelsius(line);
  if (fuzz::isValidUtf8(line) && !fuzz::isValidUtf8(celsius)) fuzz::fail("the Celsius conversion broke the line's UTF-8");

  const std::string number = formatNumber(factor);
  if (!fuzz::isValidUtf8(number)) fuzz::fail("a formatted number is not UTF-8");
  if ((!std::isfinite(factor) || factor < 0) && number != "0") fuzz::fail("an unusable amount is not shown as 0");
  return 0;
}
