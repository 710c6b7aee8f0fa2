#include "core/quantity.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <unicode/uchar.h>

#include "core/unicode_text.h"

namespace emberloom {

namespace {

using unicode::SharedRegex;

// The vulgar fractions a recipe may use, with their values.
struct Glyph {
  UChar32 codePoint;
  double value;
};
constexpr std::array<Glyph, 9> kGlyphs{{
    {0x00BC, 0.25},
    {0x00BD, 0.5},
    {0x00BE, 0.75},
    {0x2153, 0.3333333333333333},
    {0x2154, 0.6666666666666666},
    {0x215B, 0.125},
    {0x215C, 0.375},
    {0x215D, 0.625},
    {0x215E, 0.875},
}};

std::optional<double> glyphValue(UChar32 c) {
  for (const auto& g : kGlyphs) {
    if (g.codePoint == c) return g.value;
  }
  return std::nullopt;
}

// Fractional parts a quantity snaps to, tried in this order: where two windows overlap, the
// earlier entry wins (⅔ before ⅝, ⅜ before ⅓). The first entry rounds up to the next whole.
struct Snap {
  double value;
  const char* glyph;  // nullptr: one whole unit
};
constexpr std::array<Snap, 10> kSnaps{{
    {1.0, nullptr},
    {0.875, "⅞"},
    {0.75, "¾"},
    {0.6666666666666666, "⅔"},
    {0.625, "⅝"},
    {0.5, "½"},
    {0.375, "⅜"},
    {0.3333333333333333, "⅓"},
    {0.25, "¼"},
    {0.125, "⅛"},
}};

// White space anywhere in these patterns means the Unicode White_Space property, and only
// ASCII digits count as digits.
#define EMBERLOOM_WS "\\p{White_Space}"
#define EMBERLOOM_QTY_RUN "[0-9¼½¾⅓⅔⅛⅜⅝⅞/" EMBERLOOM_WS ".]+"

// Every pattern is matched against a whole text (matches()), so none needs anchors.
const SharedRegex& leadingQuantity() {
  static const SharedRegex re("(" EMBERLOOM_QTY_RUN ")(.*)");
  return re;
}
const SharedRegex& wholePlusGlyph() {
  static const SharedRegex re("([0-9]+)" EMBERLOOM_WS "*([¼½¾⅓⅔⅛⅜⅝⅞])");
  return re;
}
const SharedRegex& slashFraction() {
  static const SharedRegex re("([0-9]+)/([0-9]+)");
  return re;
}
const SharedRegex& plainNumber() {
  static const SharedRegex re("[0-9]+(?:\\.[0-9]+)?");
  return re;
}
// What follows the first amount of a range: the dash, then the second amount.
const SharedRegex& rangeTail() {
  static const SharedRegex re("(" EMBERLOOM_WS "*)([\\-–])(" EMBERLOOM_WS "*)(" EMBERLOOM_QTY_RUN ")(.*)");
  return re;
}
const SharedRegex& fahrenheit() {
  static const SharedRegex re("([0-9]+)" EMBERLOOM_WS "*°?" EMBERLOOM_WS "*F\\b");
  return re;
}

// A duration: digits, an optional second end after a dash, then a unit word. The last three
// alternatives are the English words, which may also be the start of a longer word ("2 minced"
// reads as 2 min). Before them come the German, Spanish, French and Italian words that the
// English ones do not already cover in full, each only as a whole word, so that a label reads
// "10 Minuten" rather than "10 Minute" and a short word such as "ore" or "Std" is never the
// start of something else. A word that is not whole falls through to the English alternatives
// and gives what it always gave.
const SharedRegex& duration() {
  static const SharedRegex re(
      "([0-9]+)(?:[–\\-]([0-9]+))?" EMBERLOOM_WS
      "*((?:stunden?|std|horas?|heures?|or[ae]"
      "|sekunden?|sek|segundos?|secondes?|second[io]"
      "|minuten|minut[oi]s?)(?!\\p{L})"
      "|min(?:ute)?s?|second?s?|hour?s?)",
      UREGEX_CASE_INSENSITIVE);
  return re;
}

// Seconds per unit, by the start of the lower-cased unit word; the first entry that fits
// wins, and a word that fits none is a minute word.
struct UnitStart {
  std::u16string_view start;
  int seconds;
};
constexpr std::array<UnitStart, 4> kUnitStarts{{
    {u"h", 3600},   // hour, hou, hora, heure
    {u"st", 3600},  // Stunde, Std
    {u"or", 3600},  // ora, ore
    {u"s", 1},      // second, secon, Sekunde, Sek, segundo, seconde, secondo
}};

int secondsPerUnit(icu::UnicodeString word) {
  word.foldCase();
  for (const auto& u : kUnitStarts) {
    if (word.startsWith(u.start.data(), static_cast<int32_t>(u.start.size()))) return u.seconds;
  }
  return 60;
}

#undef EMBERLOOM_QTY_RUN
#undef EMBERLOOM_WS

// A run of ASCII digits as a whole number; none when it does not fit 64 bits.
std::optional<std::int64_t> parseDigits(const icu::UnicodeString& digits) {
  const std::string text = unicode::toUtf8(digits);
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string digitsOf(double whole) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
  return std::string(buffer, result.ptr);
}

// The value of a trimmed quantity run, or none when it cannot be read.
std::optional<double> quantityValue(const icu::UnicodeString& q) {
  if (q.countChar32() == 1) {
    if (auto g = glyphValue(q.char32At(0))) return g;
  }
  UErrorCode status = U_ZERO_ERROR;
  if (auto& m = wholePlusGlyph().matcher(q); m.matches(status) && U_SUCCESS(status)) {
    const auto whole = parseDigits(m.group(1, status));
    const auto glyph = glyphValue(m.group(2, status).char32At(0));
    if (!whole || !glyph || U_FAILURE(status)) return std::nullopt;
    return static_cast<double>(*whole) + *glyph;
  }
  status = U_ZERO_ERROR;
  if (auto& m = slashFraction().matcher(q); m.matches(status) && U_SUCCESS(status)) {
    const auto numerator = parseDigits(m.group(1, status));
    const auto denominator = parseDigits(m.group(2, status));
    if (!numerator || !denominator || *denominator == 0 || U_FAILURE(status)) return std::nullopt;
    return static_cast<double>(*numerator) / static_cast<double>(*denominator);
  }
  status = U_ZERO_ERROR;
  if (auto& m = plainNumber().matcher(q); m.matches(status) && U_SUCCESS(status)) {
    const std::string text = unicode::toUtf8(q);
    const std::size_t point = text.find('.');
    if (!parseDigits(q.tempSubString(0, point == std::string::npos ? INT32_MAX : static_cast<int32_t>(point)))) {
      return std::nullopt;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

bool endsWithWhiteSpace(const icu::UnicodeString& s) {
  return !s.isEmpty() && u_isUWhiteSpace(s.char32At(s.moveIndex32(s.length(), -1)));
}

// The first byte of a line that can begin a quantity: a digit, a point, a slash, ASCII white
// space, or any byte outside ASCII (a fraction glyph or a Unicode space). Lets most text lines
// skip the regular expression.
bool mayBeginQuantity(char first) {
  const auto c = static_cast<unsigned char>(first);
  return c >= 0x80 || (c >= '0' && c <= '9') || c == '.' || c == '/' || c == ' ' || (c >= 0x09 && c <= 0x0D);
}

std::string joinAmount(const std::string& amount, const icu::UnicodeString& rest) {
  const std::string tail = unicode::toUtf8(unicode::trimWhiteSpace(rest));
  return amount.empty() ? tail : amount + " " + tail;
}

}  // namespace

std::string scaleText(std::string_view line, double factor) {
  if (factor == 1.0 || !std::isfinite(factor) || factor < 0 || line.empty() || !mayBeginQuantity(line.front())) {
    return std::string(line);
  }
  const icu::UnicodeString text = unicode::fromUtf8(line);
  UErrorCode status = U_ZERO_ERROR;
  auto& m = leadingQuantity().matcher(text);
  if (!m.matches(status) || U_FAILURE(status)) return std::string(line);
  const icu::UnicodeString run = m.group(1, status);
  const icu::UnicodeString rest = m.group(2, status);
  if (U_FAILURE(status)) return std::string(line);

  const auto value = quantityValue(unicode::trimWhiteSpace(run));
  if (!value || *value == 0) return std::string(line);

  // A range such as "2-3 cloves" or "2 – 3 tbsp": both ends scale, the dash stays. When the
  // second end cannot be read, the line is left alone rather than scaled by half.
  if (auto& r = rangeTail().matcher(rest); r.matches(status) && U_SUCCESS(status)) {
    const auto upper = quantityValue(unicode::trimWhiteSpace(r.group(4, status)));
    if (!upper || *upper == 0 || U_FAILURE(status)) return std::string(line);
    const bool spaced = endsWithWhiteSpace(run) || r.start(1, status) != r.end(1, status) ||
                        r.start(3, status) != r.end(3, status);
    const std::string dash = unicode::toUtf8(r.group(2, status));
    const std::string low = formatNumber(*value * factor);
    const std::string high = formatNumber(*upper * factor);
    std::string amount;
    if (low == high || low.empty()) {
      amount = high;
    } else if (high.empty()) {
      amount = low;
    } else {
      amount = spaced ? low + " " + dash + " " + high : low + dash + high;
    }
    return joinAmount(amount, r.group(5, status));
  }
  status = U_ZERO_ERROR;
  return joinAmount(formatNumber(*value * factor), rest);
}

std::string formatNumber(double value) {
  if (value == 0 || !std::isfinite(value) || value < 0) return "0";
  const double whole = std::floor(value);
  const double frac = value - whole;
  if (frac < 0.04) return whole < 1 ? std::string() : digitsOf(whole);

  const auto written = [whole](const Snap& snap) {
    if (!snap.glyph) return digitsOf(whole + 1);
    return whole < 1 ? std::string(snap.glyph) : digitsOf(whole) + " " + snap.glyph;
  };
  for (const auto& snap : kSnaps) {
    if (std::fabs(frac - snap.value) < 0.04) return written(snap);
  }
  // Between the windows above: the nearest eighth, when it is one of the snaps.
  const double eighth = std::round(frac * 8) / 8;
  for (const auto& snap : kSnaps) {
    if (std::fabs(eighth - snap.value) < 0.01) return written(snap);
  }
  // Only a fractional part from 0.04 to just under 0.0625 is left: one decimal place.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return std::string(buffer, result.ptr);
}

std::string toCelsius(std::string_view text) {
  if (text.find('F') == std::string_view::npos) return std::string(text);
  const icu::UnicodeString in = unicode::fromUtf8(text);
  auto& m = fahrenheit().matcher(in);
  icu::UnicodeString out;
  int32_t copied = 0;
  UErrorCode status = U_ZERO_ERROR;
  while (m.find(status) && U_SUCCESS(status)) {
    const auto f = parseDigits(m.group(1, status));
    if (!f) continue;  // a digit run too long for a temperature stays as written
    const auto celsius = std::llround((static_cast<double>(*f) - 32.0) * 5.0 / 9.0);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, celsius);
    const int32_t start = m.start(status);
    out.append(in, copied, start - copied);
    out.append(unicode::fromUtf8(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))));
    out.append(u"°C", 2);
    copied = m.end(status);
  }
  if (copied == 0 || U_FAILURE(status)) return std::string(text);
  out.append(in, copied, in.length() - copied);
  return unicode::toUtf8(out);
}

int StepTimer::minutes() const {
  return seconds / 60 + (seconds % 60 >= 30 ? 1 : 0);
}

std::vector<StepTimer> extractTimers(std::string_view text) {
  std::vector<StepTimer> timers;
  if (text.find_first_of("0123456789") == std::string_view::npos) return timers;
  const icu::UnicodeString in = unicode::fromUtf8(text);
  auto& m = duration().matcher(in);
  UErrorCode status = U_ZERO_ERROR;
  while (m.find(status) && U_SUCCESS(status)) {
    const auto a = parseDigits(m.group(1, status));
    const auto b = m.start(2, status) < 0 ? a : parseDigits(m.group(2, status));
    if (!a || !b) continue;
    // The midpoint of a range, a half rounded up, without overflowing on long digit runs.
    const std::int64_t n = *a / 2 + *b / 2 + (*a % 2 + *b % 2 + 1) / 2;
    const std::int64_t perUnit = secondsPerUnit(m.group(3, status));
    if (n > INT_MAX / perUnit) continue;  // longer than any countdown can run
    const auto seconds = static_cast<int>(n * perUnit);
    if (seconds < 30) continue;
    timers.push_back({unicode::toUtf8(unicode::trimWhiteSpace(m.group(status))), seconds});
  }
  return timers;
}

}  // namespace emberloom
