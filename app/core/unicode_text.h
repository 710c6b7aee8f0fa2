// Small Unicode helpers over ICU for the text rules: UTF-8 <-> UTF-16 at the edges,
// trimming by the Unicode White_Space property, lower-casing with the root locale (never
// the process locale), and regular expressions compiled once and shared between threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace emberloom::unicode {

icu::UnicodeString fromUtf8(std::string_view text);
std::string toUtf8(const icu::UnicodeString& text);

// True when the bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no encoded surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The text without White_Space characters at either end.
std::string_view trimWhiteSpace(std::string_view utf8);
icu::UnicodeString trimWhiteSpace(const icu::UnicodeString& text);

// The standard Unicode lower-case mapping, the same on every machine.
std::string lowerCase(std::string_view utf8);

// Lower-cases into `buffer` (of `capacity` bytes) when the result fits, otherwise into
// `spill`; returns a view of the result. Pure ASCII text takes a fast path without ICU.
std::string_view lowerCaseInto(std::string_view utf8, char* buffer, std::size_t capacity, std::string& spill);

// A regular expression compiled once on first use and shared by every thread. Each thread
// gets its own matcher, reset to the given input on every call, so no call allocates a
// matcher. A pattern that does not compile is a programming error and throws
// std::logic_error on first use.
class SharedRegex {
 public:
  SharedRegex(const char* utf8Pattern, std::uint32_t flags = 0);
  SharedRegex(const SharedRegex&) = delete;
  SharedRegex& operator=(const SharedRegex&) = delete;
  ~SharedRegex();

  // This thread's matcher, reset to `input`. `input` must outlive the use of the matcher.
  icu::RegexMatcher& matcher(const icu::UnicodeString& input) const;

 private:
  std::unique_ptr<icu::RegexPattern> pattern_;
};

}  // namespace emberloom::unicode
