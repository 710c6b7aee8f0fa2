/*
 * Implements the text helpers on top of ICU: conversion, UTF-8 checking, trimming, lower-casing
 * and shared regular expressions. Lower-casing tries a plain ASCII loop first and calls ICU only
 * for other text, writing to the caller's buffer or, failing that, to a spill string. SharedRegex
 * holds one compiled pattern, while the matchers, which carry search state, are kept per thread.
 * Lengths pass to ICU as int32_t, so texts must stay below 2 GiB.
 */
#include "core/unicode_text.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace emberloom::unicode {

// Reads the lead byte for the sequence length and for the range of the second byte, where overlong
// forms, surrogates and too large values show. ED A0 80 would encode U+D800: after ED the second
// byte may reach only 9F, so A0 fails. Empty input is valid.
bool isValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const std::uint8_t b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    std::uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;   // overlong
      if (b == 0xED) high = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;   // overlong
      if (b == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
      return false;
    }
    // Must come before the reads below, which would otherwise run past the end on a cut-off
    // sequence.
    if (n - i < length) return false;
    if (p[i + 1] < low || p[i + 1] > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
    }
    i += length;
  }
  return true;
}

icu::UnicodeString fromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The result is a view into the argument's bytes, so it lives only as long as they do. An
// ill-formed sequence decodes to a negative value and stops the trimming at that end.
std::string_view trimWhiteSpace(std::string_view utf8) {
  const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto length = static_cast<int32_t>(utf8.size());
  int32_t begin = 0;
  while (begin < length) {
    int32_t next = begin;
    UChar32 c;
    U8_NEXT(s, next, length, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    begin = next;
  }
  int32_t end = length;
  while (end > begin) {
    int32_t previous = end;
    UChar32 c;
    U8_PREV(s, begin, previous, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    // Going back no further than begin means all-blank text gives an empty view.
    end = previous;
  }
  return utf8.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

// The result may share the storage of text instead of copying it, so use it only while text exists
// unchanged.
icu::UnicodeString trimWhiteSpace(const icu::UnicodeString& text) {
  int32_t begin = 0;
  int32_t end = text.length();
  while (begin < end) {
    const UChar32 c = text.char32At(begin);
    if (!u_isUWhiteSpace(c)) break;
    begin += U16_LENGTH(c);
  }
  while (end > begin) {
    const int32_t last = text.moveIndex32(end, -1);
    if (!u_isUWhiteSpace(text.char32At(last))) break;
    end = last;
  }
  return text.tempSubStringBetween(begin, end);
}

namespace {

// Lower-cases ASCII bytes in place of a copy; returns false (having written a prefix) as
// soon as a byte outside ASCII is met.
bool lowerAscii(std::string_view in, char* out) {
  unsigned char seen = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    // Gathers the high bits of all bytes, so one test after the loop tells whether any was outside
    // ASCII.
    seen |= c;
    // Subtracting "A" maps capitals to 0..25, and smaller bytes wrap to huge unsigned values, so
    // one comparison covers both bounds. Setting 0x20 turns "A" (0x41) into "a" (0x61).
    out[i] = static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c | 0x20 : c);
  }
  return (seen & 0x80) == 0;
}

int32_t lowerWithIcu(std::string_view in, char* out, int32_t capacity, UErrorCode& status) {
  // "" names the root locale: the language-independent mapping.
  return icu::CaseMap::utf8ToLower("", 0, in.data(), static_cast<int32_t>(in.size()), out, capacity, nullptr,
                                   status);
}

}  // namespace

// The view points into buffer, spill or, if ICU fails, utf8 itself, so all three must outlive its
// use.
std::string_view lowerCaseInto(std::string_view utf8, char* buffer, std::size_t capacity, std::string& spill) {
  if (utf8.size() <= capacity) {
    if (lowerAscii(utf8, buffer)) return {buffer, utf8.size()};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = lowerWithIcu(utf8, buffer, static_cast<int32_t>(capacity), status);
    // Lower-casing can lengthen text: "Ⱥ" takes two bytes and its lower case three. If the result
    // overflows the buffer, control falls through to spill.
    if (U_SUCCESS(status)) return {buffer, static_cast<std::size_t>(length)};
  }
  spill.resize(utf8.size() + 16);
  if (lowerAscii(utf8, spill.data())) return {spill.data(), utf8.size()};
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = lowerWithIcu(utf8, spill.data(), static_cast<int32_t>(spill.size()), status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    // On overflow ICU still returns the full length needed, so the second attempt fits exactly.
    spill.resize(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    length = lowerWithIcu(utf8, spill.data(), static_cast<int32_t>(spill.size()), status);
  }
  if (U_FAILURE(status)) return utf8;  // cannot happen for in-memory text; keep the text as it is
  return {spill.data(), static_cast<std::size_t>(length)};
}

std::string lowerCase(std::string_view utf8) {
  std::string spill;
  // A capacity of 0 sends any non-empty text to spill; the copy below is made before spill goes
  // away.
  const std::string_view lowered = lowerCaseInto(utf8, nullptr, 0, spill);
  return std::string(lowered);
}

SharedRegex::SharedRegex(const char* utf8Pattern, std::uint32_t flags) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  pattern_.reset(icu::RegexPattern::compile(fromUtf8(utf8Pattern), flags, where, status));
  if (U_FAILURE(status) || !pattern_) {
    throw std::logic_error(std::string("regular expression does not compile: ") + utf8Pattern);
  }
}

// Threads' matchers go with their threads (the main thread's before static objects are torn
// down), and a matcher never reads its pattern while being destroyed.
SharedRegex::~SharedRegex() = default;

icu::RegexMatcher& SharedRegex::matcher(const icu::UnicodeString& input) const {
  // One list per thread serves all SharedRegex objects, keyed by pattern address. The unique_ptr
  // keeps a returned matcher in place when the vector grows.
  thread_local std::vector<std::pair<const icu::RegexPattern*, std::unique_ptr<icu::RegexMatcher>>> matchers;
  icu::RegexMatcher* found = nullptr;
  for (auto& [pattern, m] : matchers) {
    if (pattern == pattern_.get()) {
      found = m.get();
      break;
    }
  }
  if (!found) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> made(pattern_->matcher(status));
    if (U_FAILURE(status) || !made) throw std::runtime_error("cannot create a regular expression matcher");
    found = made.get();
    matchers.emplace_back(pattern_.get(), std::move(made));
  }
  // Drops the previous search, so a second call for the same expression on this thread also resets
  // the matcher handed out earlier.
  found->reset(input);
  return *found;
}

}  // namespace emberloom::unicode
