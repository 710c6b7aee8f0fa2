#include "core/metric_units.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/unicode_text.h"

namespace emberloom {

namespace {

using unicode::SharedRegex;

#define EMBERLOOM_WS "\\p{White_Space}"
#define EMBERLOOM_GLYPH "[¼½¾⅓⅔⅛⅜⅝⅞]"
// One amount: a whole or decimal number (point or comma) with an optional fraction glyph, a
// glyph alone, or a slash fraction.
#define EMBERLOOM_NUM \
  "(?:[0-9]+(?:[.,][0-9]+)?(?:" EMBERLOOM_WS "*" EMBERLOOM_GLYPH ")?|" EMBERLOOM_GLYPH "|[0-9]+/[0-9]+)"

// An amount (or a range of two), what joins it to the unit, and the unit. Groups: 1 the
// amount, 2 the dash of a range, 3 the upper amount, 4 the joint ("-" in "½-inch", the "de"
// of "¼ de pulgada"), 5 to 12 the unit by kind.
const SharedRegex& measure() {
  static const SharedRegex re(
      "(?<![0-9.,/¼½¾⅓⅔⅛⅜⅝⅞])(" EMBERLOOM_NUM ")"
      "(?:" EMBERLOOM_WS "*([–\\-])" EMBERLOOM_WS "*(" EMBERLOOM_NUM "))?"
      "(" EMBERLOOM_WS "+(?:de|di)" EMBERLOOM_WS "+|" EMBERLOOM_WS "*-|" EMBERLOOM_WS "*)"
      "(?:(cups?|Tassen?|tazas?|tasses?|tazz[ae])"
      "|(fl\\.?" EMBERLOOM_WS "?oz)"
      "|(pints?|Pints?|pintas?|pintes?)"
      "|(quarts?)"
      "|(gallons?)"
      "|(oz|onzas?|onces?|oncia)"
      "|(lbs?|libras?|livres?|libbre|libbra|Pfund)"
      "|(inch(?:es)?|Zoll|pulgadas?|pouces?|pollic[ei]))"
      "(?![\\p{L}])");
  return re;
}

// A count per pound ("21–25 per lb", "Stück pro lb", "por lb", "à la lb") becomes a count per
// kilogram. Groups: 1 and 3 the counts, 2 the dash, 4 the words between, 5 "per" in the language.
const SharedRegex& countPerPound() {
  static const SharedRegex re("([0-9]+)" EMBERLOOM_WS "*([–\\-])" EMBERLOOM_WS "*([0-9]+)(" EMBERLOOM_WS
                              "+(?:Stück" EMBERLOOM_WS "+)?)(per|pro|por|à" EMBERLOOM_WS "+la)" EMBERLOOM_WS
                              "+lbs?(?![\\p{L}])");
  return re;
}

#undef EMBERLOOM_NUM
#undef EMBERLOOM_GLYPH
#undef EMBERLOOM_WS

enum class Kind { volume, weight, length };

struct Unit {
  Kind kind;
  double metricPerUnit;  // ml, g or cm
};

// By capture group, 5 to 12.
constexpr std::array<Unit, 8> kUnits{{
    {Kind::volume, 236.5882365},   // cup
    {Kind::volume, 29.5735295625}, // fluid ounce
    {Kind::volume, 473.176473},    // pint
    {Kind::volume, 946.352946},    // quart
    {Kind::volume, 3785.411784},   // gallon
    {Kind::weight, 28.349523125},  // ounce
    {Kind::weight, 453.59237},     // pound
    {Kind::length, 2.54},          // inch
}};
constexpr int kFirstUnitGroup = 5;

std::optional<double> glyphValue(UChar32 c) {
  switch (c) {
    case 0x00BC: return 0.25;
    case 0x00BD: return 0.5;
    case 0x00BE: return 0.75;
    case 0x2153: return 1.0 / 3.0;
    case 0x2154: return 2.0 / 3.0;
    case 0x215B: return 0.125;
    case 0x215C: return 0.375;
    case 0x215D: return 0.625;
    case 0x215E: return 0.875;
    default: return std::nullopt;
  }
}

// The value of one amount as the pattern above reads it; none when a part does not parse.
std::optional<double> amountValue(const icu::UnicodeString& amount) {
  std::string text;
  double glyph = 0;
  for (int32_t i = 0; i < amount.length(); i = amount.moveIndex32(i, 1)) {
    const UChar32 c = amount.char32At(i);
    if (auto g = glyphValue(c)) {
      glyph = *g;
    } else if (c < 0x80 && c != ' ' && !(c >= 0x09 && c <= 0x0D)) {
      text.push_back(c == ',' ? '.' : static_cast<char>(c));
    }
  }
  if (text.empty()) return glyph > 0 ? std::optional<double>(glyph) : std::nullopt;
  const std::size_t slash = text.find('/');
  double value = 0;
  if (slash != std::string::npos) {
    double num = 0;
    double den = 0;
    const auto a = std::from_chars(text.data(), text.data() + slash, num);
    const auto b = std::from_chars(text.data() + slash + 1, text.data() + text.size(), den);
    if (a.ec != std::errc() || b.ec != std::errc() || den == 0) return std::nullopt;
    value = num / den;
  } else {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc()) return std::nullopt;
  }
  value += glyph;
  if (!std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

std::string decimal(double value, int digits, char separator) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
  std::string out(buffer, r.ptr);
  if (digits > 0) {
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
  }
  for (char& c : out) {
    if (c == '.') c = separator;
  }
  return out;
}

double roundTo(double value, double step) { return std::round(value / step) * step; }

// ml or g to a cookbook's step; 0 never comes out of a positive amount.
double roundedSmall(double v) {
  const double step = v < 100 ? 5 : v < 500 ? 10 : 25;
  const double r = roundTo(v, step);
  return r > 0 ? r : std::max(1.0, std::round(v));
}

struct Written {
  std::string number;
  std::string unit;
};

// One metric amount in the unit the whole measure uses. `large` writes l or kg.
std::string metricNumber(Kind kind, double v, bool large, char separator) {
  if (kind == Kind::length) return decimal(v < 3 ? std::max(0.5, roundTo(v, 0.5)) : std::round(v), 1, separator);
  if (large) return decimal(std::max(0.1, roundTo(v / 1000, 0.1)), 1, separator);
  return decimal(roundedSmall(v), 0, separator);
}

bool writtenLarge(Kind kind, double v) { return kind != Kind::length && roundedSmall(v) >= 1000; }

const char* metricUnit(Kind kind, bool large) {
  switch (kind) {
    case Kind::volume: return large ? "l" : "ml";
    case Kind::weight: return large ? "kg" : "g";
    case Kind::length: return "cm";
  }
  return "";
}

// Words that follow a cup and agree with it; once the cup is millilitres they agree with
// those instead ("1 taza bien llena de" → "240 ml generosos de").
struct AfterCup {
  std::string_view language;
  std::u16string_view written;
  std::u16string_view metric;
};
constexpr std::array<AfterCup, 6> kAfterCup{{
    {"es", u" bien llena de ", u" generosos de "},
    {"es", u" bien llenas de ", u" generosos de "},
    {"fr", u" bien tassée de ", u" bien tassés de "},
    {"fr", u" bien tassées de ", u" bien tassés de "},
    {"it", u" colma di ", u" abbondanti di "},
    {"it", u" colme di ", u" abbondanti di "},
}};

std::u16string_view perKilogram(const icu::UnicodeString& per) {
  if (per.startsWith(u"à")) return u"au kg";
  if (per == u"pro") return u"pro kg";
  if (per == u"por") return u"por kg";
  return u"per kg";
}

icu::UnicodeString countsPerKilogram(const icu::UnicodeString& in) {
  auto& m = countPerPound().matcher(in);
  icu::UnicodeString out;
  int32_t copied = 0;
  UErrorCode status = U_ZERO_ERROR;
  while (m.find(status) && U_SUCCESS(status)) {
    const auto low = amountValue(m.group(1, status));
    const auto high = amountValue(m.group(3, status));
    if (!low || !high) continue;
    const int32_t start = m.start(status);
    out.append(in, copied, start - copied);
    const double perKg = 1000.0 / 453.59237;
    out.append(unicode::fromUtf8(decimal(std::round(*low * perKg), 0, '.')));
    out.append(m.group(2, status));
    out.append(unicode::fromUtf8(decimal(std::round(*high * perKg), 0, '.')));
    out.append(m.group(4, status));
    const std::u16string_view per = perKilogram(m.group(5, status));
    out.append(per.data(), static_cast<int32_t>(per.size()));
    copied = m.end(status);
  }
  if (copied == 0 || U_FAILURE(status)) return in;
  out.append(in, copied, in.length() - copied);
  return out;
}

bool mayHoldMeasure(std::string_view text) {
  return text.find_first_of("0123456789") != std::string_view::npos ||
         text.find("\xC2\xBC") != std::string_view::npos || text.find("\xC2\xBD") != std::string_view::npos ||
         text.find("\xC2\xBE") != std::string_view::npos || text.find("\xE2\x85") != std::string_view::npos;
}

}  // namespace

std::string toMetricUnits(std::string_view text, std::string_view languageCode) {
  if (!mayHoldMeasure(text)) return std::string(text);
  const char separator = languageCode == "en" || languageCode.empty() ? '.' : ',';
  const icu::UnicodeString in = countsPerKilogram(unicode::fromUtf8(text));
  auto& m = measure().matcher(in);
  icu::UnicodeString out;
  int32_t copied = 0;
  bool changed = false;
  UErrorCode status = U_ZERO_ERROR;
  while (m.find(status) && U_SUCCESS(status)) {
    int unitGroup = kFirstUnitGroup;
    while (unitGroup < kFirstUnitGroup + static_cast<int>(kUnits.size()) && m.start(unitGroup, status) < 0) ++unitGroup;
    const Unit unit = kUnits[static_cast<std::size_t>(unitGroup - kFirstUnitGroup)];
    const auto low = amountValue(m.group(1, status));
    const bool ranged = m.start(3, status) >= 0;
    const auto high = ranged ? amountValue(m.group(3, status)) : low;
    if (!low || !high || U_FAILURE(status)) continue;

    const double lowMetric = *low * unit.metricPerUnit;
    const double highMetric = *high * unit.metricPerUnit;
    const bool large = writtenLarge(unit.kind, highMetric);
    std::string amount = metricNumber(unit.kind, lowMetric, large, separator);
    if (ranged) {
      const std::string upper = metricNumber(unit.kind, highMetric, large, separator);
      if (upper != amount) amount += unicode::toUtf8(m.group(2, status)) + upper;
    }
    // "½-inch dice" keeps its hyphen ("1.5-cm dice"); every other joint becomes one space.
    const icu::UnicodeString joint = m.group(4, status);
    const bool hyphen = joint.indexOf(u'-') >= 0;
    const std::string written = amount + (hyphen ? "-" : " ") + metricUnit(unit.kind, large);

    out.append(in, copied, m.start(status) - copied);
    out.append(unicode::fromUtf8(written));
    copied = m.end(status);
    changed = true;
    if (unitGroup == kFirstUnitGroup) {
      for (const AfterCup& after : kAfterCup) {
        const auto w = static_cast<int32_t>(after.written.size());
        if (after.language == languageCode && in.compare(copied, w, icu::UnicodeString(after.written.data(), w)) == 0) {
          out.append(after.metric.data(), static_cast<int32_t>(after.metric.size()));
          copied += w;
          break;
        }
      }
    }
  }
  if (U_FAILURE(status)) return std::string(text);
  if (!changed) return unicode::toUtf8(in);
  out.append(in, copied, in.length() - copied);
  return unicode::toUtf8(out);
}

}  // namespace emberloom
