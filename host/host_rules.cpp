/*
 * Pure conversions and checks that hold no state, so their order of calls is free. Command-line
 * text passes from entryArguments through utf8FromUtf16 to appendUtf8, which writes one code point
 * at a time. Window scaling, the title bar choice and the address check each stand alone and work
 * from their arguments only.
 */
#include "host_rules.h"

namespace emberloom::host {

namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Does not check for surrogates or values above 0x10FFFF; utf8FromUtf16 passes neither.
void appendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::string utf8FromUtf16(std::u16string_view text) {
  if (text.size() > kMaxArgumentUnits) text = text.substr(0, kMaxArgumentUnits);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (isHighSurrogate(unit)) {
      // One unpaired surrogate discards the text converted so far, not just that character.
      if (i + 1 >= text.size() || !isLowSurrogate(text[i + 1])) return {};
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
      // written as F0 9F 98 80.
      const char32_t point = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      appendUtf8(out, point);
      ++i;
    } else if (isLowSurrogate(unit)) {
      return {};
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

std::vector<std::string> entryArguments(const std::vector<std::u16string>& commandLine) {
  std::vector<std::string> arguments;
  // An argument that cannot be converted stays as an empty string, so later ones keep their
  // positions.
  for (std::size_t i = 1; i < commandLine.size(); ++i) arguments.push_back(utf8FromUtf16(commandLine[i]));
  return arguments;
}

// The long long keeps negative coordinates signed beside the unsigned dpi: at 120, -10 becomes
// -12.
WindowPlace scaledToDpi(const WindowPlace& logical, unsigned int dpi) {
  // Whole numbers throughout: value × dpi / 96 truncates exactly as the scaled double would.
  const auto scale = [dpi](int value) { return static_cast<int>(static_cast<long long>(value) * dpi / 96); };
  return {scale(logical.x), scale(logical.y), scale(logical.width), scale(logical.height)};
}

TitleBarTheme titleBarThemeFor(std::optional<std::uint32_t> appsUseLightTheme) {
  if (!appsUseLightTheme) return TitleBarTheme::Unchanged;
  return *appsUseLightTheme == 0 ? TitleBarTheme::Dark : TitleBarTheme::Light;
}

bool isOpenableAddress(std::string_view address) {
  const auto startsWithNoCase = [address](std::string_view prefix) {
    if (address.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      char c = address[i];
      // Only the address is lowered, so prefixes must be given in lower case.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  if (!startsWithNoCase("https://") && !startsWithNoCase("mailto:")) return false;
  for (const char c : address) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be refused as control
    // characters without this cast.
    const auto unit = static_cast<unsigned char>(c);
    if (unit <= 0x20 || unit == 0x7F) return false;
  }
  return true;
}

}  // namespace emberloom::host
