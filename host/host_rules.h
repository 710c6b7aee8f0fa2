// The Windows program's few rules that do not need Windows: the command line's arguments in
// UTF-8, the main window's place scaled to the monitor, and the title bar's theme from the
// user's app mode. Kept apart so that they are built and tested on every platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emberloom::host {

// The most UTF-16 code units read of one argument.
inline constexpr std::size_t kMaxArgumentUnits = 32767;

// One argument, UTF-16 as the system splits the command line, in UTF-8. Only the first
// kMaxArgumentUnits code units are read; text that is not valid UTF-16 (a surrogate without
// its partner, also one cut off by that limit) gives an empty string.
std::string utf8FromUtf16(std::u16string_view text);

// The arguments the module's entry is given: the command line's without the program path.
std::vector<std::string> entryArguments(const std::vector<std::u16string>& commandLine);

struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowPlace&) const = default;
};

// A place in logical pixels at a monitor's DPI (96 = 100 %), each value truncated to whole
// physical pixels.
WindowPlace scaledToDpi(const WindowPlace& logical, unsigned int dpi);

enum class TitleBarTheme { Unchanged, Light, Dark };

// The title bar follows the user's "AppsUseLightTheme" value: 0 is dark, any other value
// light; no value (missing or unreadable) leaves the system's default.
TitleBarTheme titleBarThemeFor(std::optional<std::uint32_t> appsUseLightTheme);

// Whether the URL opener hands an address (UTF-8) to the system: an https or mailto address
// (scheme in any case) with something after the scheme, and no space or control character
// anywhere. Anything else (a file, a program, another scheme) is refused, since the system's
// opener would open or start it just as readily.
bool isOpenableAddress(std::string_view address);

}  // namespace emberloom::host
