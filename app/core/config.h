// The fixed values that describe the program itself, and its copyright line.
#pragma once

#include <string>
#include <string_view>

#include "core/clock.h"

namespace emberloom {

struct AppConfig {
  static constexpr std::string_view version = "1.5.0";
  static constexpr std::string_view buildNumber = "2";
  static constexpr std::string_view makerName = "Emberloom Kitchen";
  static constexpr std::string_view websiteUrl = "https://emberloom.app";
  static constexpr std::string_view supportEmail = "support@emberloom.app";
  static constexpr int firstYear = 2024;

  // "2024" up to and including 2024 (also for a clock set earlier), otherwise "2024–" and
  // the year, with an en dash.
  static std::string copyrightYears(int year);

  // "© 2024–2026 Emberloom Kitchen" for the current local year; computed on every call so a
  // program left open over New Year shows the new year at its next rebuild.
  static std::string copyrightLine(const Clock& clock);
};

}  // namespace emberloom
