// Well-formed UTF-8, byte by byte: what a backup file must be before it is decoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/unicode_text.h"

using emberloom::unicode::isValidUtf8;

// An overlong form spells a character in more bytes than it needs: C0 AF carries the bits of the
// slash, 2F. The accepted rows ED 9F BF and F4 8F BF BF sit directly beside the refused ED A0 80
// and F4 90 80 80, which fixes the surrogate and upper limits to the exact code point.
TEST(Utf8, AcceptsWellFormedTextAndRefusesEveryMalformedSequence) {
  struct Case {
    std::string name;
    std::string bytes;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"empty", "", true},
      {"ascii", "{\"a\": 1}", true},
      {"two, three and four bytes", "Crème brûlée – 🍗", true},
      {"highest code point U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"last before the surrogates U+D7FF", "\xED\x9F\xBF", true},
      {"stray continuation byte", "a\x80", false},
      {"lead byte without its continuation", "Cr\xC3me", false},
      {"cut off at the end", "\xE2\x82", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"overlong four bytes", "\xF0\x80\x80\xAF", false},
      {"encoded surrogate U+D800", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"byte F5", "\xF5\x80\x80\x80", false},
      {"byte FF", "\xFF", false},
      {"Latin-1 text", "Cr\xE8me", false},
  };
  for (const Case& k : cases) EXPECT_EQ(isValidUtf8(k.bytes), k.valid) << k.name;
}
