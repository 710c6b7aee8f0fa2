// Shared helpers for the checks of the shipped catalogue: loading it from the repository
// through the program's own loader, collecting the faults of one kind into one message,
// and reading amounts and temperatures out of recipe texts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/quantity.h"
#include "data/catalog_repository.h"

namespace emberloom::catalog_checks {

inline std::filesystem::path sourceRoot() { return std::filesystem::path(EMBERLOOM_SOURCE_DIR); }

// A catalogue loaded for one language code, with the debug lines the load wrote.
struct LoadedCatalog {
  std::shared_ptr<const Catalog> catalog;
  std::vector<std::string> debugLines;
};

// Loads through CatalogRepository on the repository root. Each language is loaded once per
// test program; the catalogue is immutable, so the tests share it.
inline const LoadedCatalog& loadShipped(const std::string& code) {
  static std::map<std::string, LoadedCatalog> cache;
  auto it = cache.find(code);
  if (it != cache.end()) return it->second;
  LoadedCatalog loaded;
  const LogSink previous = setDebugLogSink([&](const std::string& line) { loaded.debugLines.push_back(line); });
  try {
    const CatalogRepository repository(std::make_shared<FileAssetReader>(sourceRoot()));
    loaded.catalog = std::make_shared<const Catalog>(repository.load(code));
  } catch (...) {
    setDebugLogSink(previous);
    throw;
  }
  setDebugLogSink(previous);
  return cache.emplace(code, std::move(loaded)).first->second;
}

// The faults of one kind, reported as one failure message.
class Problems {
 public:
  void add(const std::string& recipeId, const std::string& what, const std::string& line = {}) {
    std::string entry = "recipe " + recipeId + ": " + what;
    if (!line.empty()) entry += "\n      \"" + line + "\"";
    entries_.push_back(std::move(entry));
  }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  std::string report() const {
    std::string out = std::to_string(entries_.size()) + " problem(s):\n";
    constexpr std::size_t kShown = 60;
    for (std::size_t i = 0; i < entries_.size() && i < kShown; ++i) out += "  " + entries_[i] + "\n";
    if (entries_.size() > kShown) out += "  … and " + std::to_string(entries_.size() - kShown) + " more\n";
    return out;
  }

 private:
  std::vector<std::string> entries_;
};

// The vulgar fractions the quantity rules read.
inline constexpr std::string_view kFractionGlyphs[] = {"¼", "½", "¾", "⅓", "⅔", "⅛", "⅜", "⅝", "⅞"};

inline bool startsWithFractionGlyph(std::string_view text) {
  for (std::string_view g : kFractionGlyphs) {
    if (text.substr(0, g.size()) == g) return true;
  }
  return false;
}

// A line whose first character is an ASCII digit or a fraction glyph: a cook reads it as an
// amount, so the servings control must be able to scale it.
inline bool beginsWithAmount(std::string_view line) {
  return !line.empty() && ((line.front() >= '0' && line.front() <= '9') || startsWithFractionGlyph(line));
}

// The amount at the start of a line as written: digits, fraction glyphs, slashes, points,
// dashes of a range and the spaces between them ("1 ½", "2–3"), without trailing spaces or
// dashes.
inline std::string leadingAmount(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if ((c >= '0' && c <= '9') || c == '/' || c == '.' || c == ' ' || c == '-') {
      ++i;
    } else if (line.substr(i, 3) == "–") {
      i += 3;
    } else if (startsWithFractionGlyph(line.substr(i))) {
      i += line[i] == '\xC2' ? 2 : 3;  // ¼ ½ ¾ take two bytes, the others three
    } else {
      break;
    }
  }
  std::string amount(line.substr(0, i));
  for (;;) {
    if (!amount.empty() && (amount.back() == ' ' || amount.back() == '-')) {
      amount.pop_back();
    } else if (amount.size() >= 3 && amount.compare(amount.size() - 3, 3, "–") == 0) {
      amount.resize(amount.size() - 3);
    } else {
      break;
    }
  }
  return amount;
}

// "1 1/2 cups": a whole number and a slash fraction, which the quantity rules cannot read.
inline bool beginsWithMixedSlashNumber(const std::string& line) {
  static const std::regex mixed(R"(^[0-9]+\s+[0-9]+/[0-9]+)");
  return std::regex_search(line, mixed);
}

// The Fahrenheit values written in a text, in order ("400°F" → 400).
inline std::vector<int> fahrenheitValues(const std::string& text) {
  static const std::regex re("([0-9]+)\\s*°\\s*F");
  std::vector<int> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    out.push_back(std::stoi((*it)[1].str().substr(0, 6)));
  }
  return out;
}

// What is wrong with the way a text writes its temperatures, or "" when nothing is. Every
// temperature must be a number followed by °F, so that the °C view can convert each one:
// no °C, no degrees in words, no bare "400F", and no range whose first end lacks its own
// unit ("375–400°F" would show as "375–204°C").
inline std::string temperatureFault(const std::string& text) {
  if (text.find("°C") != std::string::npos || text.find("° C") != std::string::npos ||
      text.find("℃") != std::string::npos) {
    return "a temperature in °C";
  }
  static const std::regex written(R"([0-9]+\s*°\s*F\b)");
  std::size_t degreeSigns = 0;
  for (std::size_t at = text.find("°"); at != std::string::npos; at = text.find("°", at + 1)) ++degreeSigns;
  const auto writtenForms = static_cast<std::size_t>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), written), std::sregex_iterator()));
  if (degreeSigns != writtenForms) return "a degree sign that is not part of a \"<number>°F\" temperature";
  // With every "<number>°F" taken out, the program's own conversion must find nothing more
  // to convert: a bare "400F" or "400 F" would be one.
  const std::string rest = std::regex_replace(text, written, "#");
  if (toCelsius(rest) != rest) return "a Fahrenheit temperature without the degree sign";
  static const std::regex words(R"([0-9]\s*(degrees?|grad|gradi|grados|degrés|fahrenheit|celsius)\b)",
                                std::regex::icase);
  if (std::regex_search(text, words)) return "a temperature in words";
  static const std::regex range(
      R"([0-9]+\s*(-|–|—|to|and|or|bis|und|oder|a|y|o|à|et|ou|e)\s*[0-9]+\s*°)");
  if (std::regex_search(text, range)) return "a temperature range whose first end has no unit";
  return {};
}

// Every text of a recipe, with the member (and line) it came from.
inline std::vector<std::pair<std::string, std::string>> recipeTexts(const Recipe& r) {
  std::vector<std::pair<std::string, std::string>> out = {
      {"name", r.name},           {"description", r.description}, {"cookingMethod", r.cookingMethod},
      {"storage", r.storage},     {"freezing", r.freezing},       {"reheating", r.reheating},
  };
  const std::pair<const char*, const std::vector<std::string>*> lists[] = {
      {"ingredients", &r.ingredients},     {"steps", &r.steps},
      {"sauceRecommendations", &r.sauceRecommendations}, {"chefTips", &r.chefTips},
      {"variations", &r.variations},       {"commonMistakes", &r.commonMistakes},
  };
  for (const auto& [member, lines] : lists) {
    for (std::size_t i = 0; i < lines->size(); ++i) {
      out.emplace_back(std::string(member) + "[" + std::to_string(i) + "]", (*lines)[i]);
    }
  }
  return out;
}

}  // namespace emberloom::catalog_checks
