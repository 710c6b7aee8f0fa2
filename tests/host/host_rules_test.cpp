/*
 * Checks the host's rules as plain function calls, without a window or an engine: UTF-16 arguments
 * turned into UTF-8, the window's place at a monitor's dpi, the title bar's theme, and which
 * addresses may be opened. Larger sets of cases sit in local tables whose loops use EXPECT, so one
 * failing row does not hide the rows after it. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "host_rules.h"

namespace emberloom::host {
namespace {

// Invalid UTF-16 empties the whole result: "a" followed by a lone 0xD83C gives "", not "a" or a
// replacement character.
TEST(HostRules, ArgumentsArriveAsUtf8) {
  const struct {
    const char* what;
    std::u16string utf16;
    // Some literals are split before a letter because a hex escape takes in every hex digit that
    // follows: "\xA9e" would be read as one escape.
    std::string utf8;
  } cases[] = {
      {"plain", u"--verbose", "--verbose"},
      {"accented", u"Crème brûlée", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e"},
      {"three-byte", u"\u65E5\u672C", "\xE6\x97\xA5\xE6\x9C\xAC"},
      {"surrogate pair", u"\U0001F35F", "\xF0\x9F\x8D\x9F"},
      {"empty", u"", ""},
      {"unpaired high surrogate", std::u16string(u"a") + char16_t(0xD83C) + u"b", ""},
      {"high surrogate at the end", std::u16string(u"a") + char16_t(0xD83C), ""},
      {"unpaired low surrogate", std::u16string(u"a") + char16_t(0xDF5F), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8) << c.what;
}

TEST(HostRules, ReadsAtMostTheLimitOfCodeUnits) {
  const std::u16string atLimit(kMaxArgumentUnits, u'a');
  EXPECT_EQ(utf8FromUtf16(atLimit), std::string(kMaxArgumentUnits, 'a'));
  EXPECT_EQ(utf8FromUtf16(atLimit + u"bc"), std::string(kMaxArgumentUnits, 'a'));
  // A pair that the limit cuts in two leaves a lone surrogate: not valid UTF-16.
  const std::u16string cutPair = std::u16string(kMaxArgumentUnits - 1, u'a') + u"\U0001F35F";
  EXPECT_EQ(utf8FromUtf16(cutPair), "");
}

TEST(HostRules, EntryArgumentsLeaveOutTheProgramPath) {
  EXPECT_EQ(entryArguments({}), std::vector<std::string>{});
  EXPECT_EQ(entryArguments({u"C:\\Emberloom\\emberloom.exe"}), std::vector<std::string>{});
  const std::u16string broken = std::u16string(1, char16_t(0xDC00));
  // The broken argument keeps its place as an empty string, so "x" stays at its position behind
  // it.
  EXPECT_EQ(entryArguments({u"emberloom.exe", u"K\u00FCche", broken, u"x"}),
            (std::vector<std::string>{"K\xC3\xBC" "che", "", "x"}));
}

TEST(HostRules, MainWindowScalesWithTheMonitor) {
  // The factor is dpi / 96, applied to position and size alike: at 120 dpi the 10 becomes 12.5 and
  // is cut to 12.
  const WindowPlace logical{10, 10, 1280, 720};
  const struct {
    unsigned int dpi;
    WindowPlace physical;
  } cases[] = {
      {96, {10, 10, 1280, 720}},
      {120, {12, 12, 1600, 900}},
      {144, {15, 15, 1920, 1080}},
      {168, {17, 17, 2240, 1260}},  // 17.5 truncated
      {101, {10, 10, 1346, 757}},   // 1346.67 and 757.5 truncated, not rounded
  };
  for (const auto& c : cases) EXPECT_EQ(scaledToDpi(logical, c.dpi), c.physical) << c.dpi << " dpi";
}

TEST(HostRules, TitleBarFollowsTheAppMode) {
  EXPECT_EQ(titleBarThemeFor(std::nullopt), TitleBarTheme::Unchanged);
  EXPECT_EQ(titleBarThemeFor(0u), TitleBarTheme::Dark);
  EXPECT_EQ(titleBarThemeFor(1u), TitleBarTheme::Light);
  // Light means any value but zero, not just 1.
  EXPECT_EQ(titleBarThemeFor(0xFFFFFFFFu), TitleBarTheme::Light);
}

TEST(HostRules, OpensOnlyWebAndMailAddresses) {
  const struct {
    const char* address;
    bool opened;
  } cases[] = {
      {"https://emberloom.app", true},
      {"HTTPS://emberloom.app/legal?lang=de#top", true},
      {"mailto:support@emberloom.app?subject=Emberloom%201.5.0", true},
      {"https://emberloom.app/K\xC3\xBC" "che", true},
      {"https://", false},
      {"mailto:", false},
      {"http://emberloom.app", false},
      {"file:///C:/Windows/notepad.exe", false},
      {"C:\\Windows\\notepad.exe", false},
      {"calc.exe", false},
      {"javascript:alert(1)", false},
      {" https://emberloom.app", false},
      {"https://emberloom.app/a b", false},
      {"https://emberloom.app/\tx", false},
      {"https://emberloom.app/\x7F", false},
      {"", false},
  };
  // The scheme matches in either case and needs something after it. Blanks and control characters
  // are refused wherever they stand, while bytes above 0x7F pass.
  for (const auto& c : cases) EXPECT_EQ(isOpenableAddress(c.address), c.opened) << c.address;
}

}  // namespace
}  // namespace emberloom::host
