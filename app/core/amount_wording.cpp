/*
 * Rewrites the words after a line's leading amount so that they agree with its number. The line is
 * split by splitLeadingAmount, which measures the amount with amountLength and reads it with
 * readAmount; amountNumber turns the value into one or other, and formFor looks the words up in
 * tables filled by the constructor. When a step finds nothing, agree returns the line unchanged.
 */
#include "core/amount_wording.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/l10n_helpers.h"
#include "core/unicode_text.h"

namespace emberloom {

namespace {

// Matches a whole UTF-8 sequence: ¼, ½ and ¾ take two bytes and the other glyphs three, which is
// why callers try slices of both lengths.
std::optional<double> glyphValue(std::string_view glyph) {
  static constexpr std::pair<std::string_view, double> kGlyphs[] = {
      {"¼", 0.25}, {"½", 0.5},   {"¾", 0.75},  {"⅓", 1.0 / 3.0}, {"⅔", 2.0 / 3.0},
      {"⅛", 0.125}, {"⅜", 0.375}, {"⅝", 0.625}, {"⅞", 0.875},
  };
  for (const auto& [text, value] : kGlyphs) {
    if (glyph == text) return value;
  }
  return std::nullopt;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the amount at the start of `text` (digits, points, commas, slashes, fraction
// glyphs, and one space before a glyph), without a trailing space.
std::size_t amountLength(std::string_view text) {
  std::size_t end = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // A point or comma counts only between the start and a following digit, so the comma in "2,
    // chopped" ends the amount instead of joining it.
    if (isDigit(c) || c == '/' || ((c == '.' || c == ',') && i > 0 && i + 1 < text.size() && isDigit(text[i + 1]))) {
      ++i;
      // The space is stepped over without moving end, so it counts only once the glyph after it is
      // read. Requiring end == i allows one space at most.
      end = i;
    } else if (c == ' ' && end == i && (glyphValue(text.substr(i + 1, 2)) || glyphValue(text.substr(i + 1, 3)))) {
      ++i;
    } else if (glyphValue(text.substr(i, 2))) {
      i += 2;
      end = i;
    } else if (glyphValue(text.substr(i, 3))) {
      i += 3;
      end = i;
    } else {
      break;
    }
  }
  return end;
}

}  // namespace

std::optional<double> readAmount(std::string_view amount) {
  // Zero means that no glyph has been read, which works because no glyph in the table is worth
  // zero.
  double glyph = 0;
  std::string digits;
  for (std::size_t i = 0; i < amount.size();) {
    if (auto g = glyphValue(amount.substr(i, 2)); g && !glyph) {
      glyph = *g;
      i += 2;
    } else if (auto g3 = glyphValue(amount.substr(i, 3)); g3 && !glyph) {
      glyph = *g3;
      i += 3;
    } else if (amount[i] == ' ' && !digits.empty() && !glyph &&
               (glyphValue(amount.substr(i + 1, 2)) || glyphValue(amount.substr(i + 1, 3)))) {
      // A space is accepted only between digits and a glyph: "1 ½" collects the digits "1", skips
      // the space and adds 0.5 for 1.5.
      ++i;
    } else if ((isDigit(amount[i]) || amount[i] == '.' || amount[i] == ',' || amount[i] == '/') && !glyph) {
      // from_chars knows only the point as decimal mark, so "2,5" is collected as "2.5".
      digits.push_back(amount[i] == ',' ? '.' : amount[i]);
      ++i;
    } else {
      return std::nullopt;
    }
  }
  double value = 0;
  if (!digits.empty()) {
    const std::size_t slash = digits.find('/');
    const char* begin = digits.data();
    const char* end = digits.data() + digits.size();
    if (slash != std::string::npos) {
      double num = 0;
      double den = 0;
      // Both halves must be consumed to their last character, so "3/4/5" fails, and so does a
      // fraction joined to a glyph. "3/4" gives 0.75.
      if (std::from_chars(begin, begin + slash, num).ptr != begin + slash ||
          std::from_chars(begin + slash + 1, end, den).ptr != end || den == 0 || glyph != 0) {
        return std::nullopt;
      }
      value = num / den;
    } else if (std::from_chars(begin, end, value).ptr != end) {
      return std::nullopt;
    }
  }
  value += glyph;
  // Also turns away text that parses to nothing useful, such as "/2", whose empty numerator leaves
  // 0.
  if (!std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

AmountNumber amountNumber(std::string_view languageCode, double amount) {
  // Settled before the plural rule is asked, so that 0.5 reads as one whatever the language's rule
  // says about fractions.
  if (amount <= 1) return AmountNumber::one;
  return pluralCategoryOfAmount(languageCode, amount) == "one" ? AmountNumber::one : AmountNumber::other;
}

std::optional<LeadingAmount> splitLeadingAmount(std::string_view line) {
  std::size_t first = amountLength(line);
  if (first == 0) return std::nullopt;
  auto value = readAmount(line.substr(0, first));
  if (!value) return std::nullopt;
  std::size_t end = first;
  // A range: "2–3", "2-3", "2 – 3"; the words agree with its upper end.
  std::string_view after = line.substr(first);
  const std::size_t spaces = after.find_first_not_of(' ');
  if (spaces != std::string_view::npos) {
    std::string_view dash = after.substr(spaces);
    // The en dash is three bytes in UTF-8 and the hyphen one; the length is what has to be skipped
    // to reach the upper end.
    std::size_t dashLength = dash.starts_with("–") ? 3 : dash.starts_with("-") ? 1 : 0;
    if (dashLength > 0) {
      std::string_view upperText = dash.substr(dashLength);
      // find_first_not_of gives npos when nothing but spaces follows the dash; min turns that into
      // the full length, which remove_prefix can take.
      const std::size_t lead = std::min(upperText.find_first_not_of(' '), upperText.size());
      upperText.remove_prefix(lead);
      const std::size_t upperLength = amountLength(upperText);
      if (upperLength > 0) {
        if (auto upper = readAmount(upperText.substr(0, upperLength))) {
          value = upper;
          // upperText is still a view into line, so the pointer difference is its offset there.
          // For "2–3 cloves" that is 4, and end becomes 5, just past the "3". Without a readable
          // upper end, end stays behind the first amount, and "1-inch piece" is then refused for
          // lack of a space.
          end = static_cast<std::size_t>(upperText.data() - line.data()) + upperLength;
        }
      }
    }
  }
  // The words must follow one space; a second number ("1 1/2 cups") is no amount of ours.
  if (end + 1 >= line.size() || line[end] != ' ' || amountLength(line.substr(end + 1)) > 0) return std::nullopt;
  LeadingAmount out;
  out.value = *value;
  out.amount = std::string(line.substr(0, end));
  out.words = std::string(line.substr(end + 1));
  return out;
}

AmountWording::AmountWording(std::string languageCode) : language_(std::move(languageCode)) {}

AmountWording::AmountWording(std::string languageCode, std::vector<Pair> units, std::vector<std::string> same,
                             std::vector<Pair> lines)
    : language_(std::move(languageCode)), same_(std::move(same)) {
  // Both forms of a pair lead to the same index, so words are found whichever number they are
  // written in. Indices stay valid while pairs_ grows, and emplace keeps the first pair when a
  // form occurs twice. The move comes last because both keys are copied from p.
  const auto index = [this](std::vector<Pair>& from, std::unordered_map<std::string, std::size_t>& into) {
    for (Pair& p : from) {
      const std::size_t at = pairs_.size();
      into.emplace(p.one, at);
      into.emplace(p.other, at);
      pairs_.push_back(std::move(p));
    }
  };
  index(units, units_);
  index(lines, lines_);
}

std::optional<std::string> AmountWording::formFor(const std::string& words, AmountNumber number) const {
  const auto pick = [number](const Pair& p) -> const std::string& {
    return number == AmountNumber::one ? p.one : p.other;
  };
  // Whole phrases go first, since they can change words beyond the first one; the unit table swaps
  // only the first word and keeps the rest, as in "cup flour" to "cups flour".
  if (auto it = lines_.find(words); it != lines_.end()) return pick(pairs_[it->second]);
  const std::size_t space = words.find(' ');
  const std::string first = words.substr(0, space);
  if (auto it = units_.find(first); it != units_.end()) {
    return pick(pairs_[it->second]) + (space == std::string::npos ? std::string() : words.substr(space));
  }
  if (std::find(same_.begin(), same_.end(), first) != same_.end()) return words;
  return std::nullopt;
}

bool AmountWording::knows(std::string_view words) const {
  // The number passed is arbitrary: it picks which form comes back, not whether one is found.
  return formFor(std::string(words), AmountNumber::one).has_value();
}

std::string AmountWording::agree(std::string_view line) const {
  if (pairs_.empty()) return std::string(line);
  const auto leading = splitLeadingAmount(line);
  if (!leading) return std::string(line);
  const auto form = formFor(leading->words, amountNumber(language_, leading->value));
  if (!form || *form == leading->words) return std::string(line);
  // The amount goes back as written, range included; the single space is the one
  // splitLeadingAmount insisted on. In English "2 cup flour" becomes "2 cups flour".
  return leading->amount + " " + *form;
}

}  // namespace emberloom
