#include "core/config.h"

namespace emberloom {

std::string AppConfig::copyrightYears(int year) {
  const std::string first = std::to_string(firstYear);
  if (year <= firstYear) return first;
  return first + "\u2013" + std::to_string(year);
}

std::string AppConfig::copyrightLine(const Clock& clock) {
  return "\u00A9 " + copyrightYears(clock.nowLocal().year) + " " + std::string(makerName);
}

}  // namespace emberloom
