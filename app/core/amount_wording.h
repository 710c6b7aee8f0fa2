// Words that agree with the amount in front of them. Scaling changes only the number of an
// ingredient line ("1 large egg" → "2 large egg"); the wording of a language knows, for the
// catalogue's lines, the words after the amount in the other number ("large eggs", "große
// Eier", "huevos grandes") and puts the form that fits the new amount in their place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace emberloom {

enum class AmountNumber { one, other };

// The grammatical number an amount asks for in a language: a fraction below 1 reads as one
// ("½ cup", "½ Tasse", "½ taza"), 1 is one, and every other amount follows the language's
// CLDR plural rule for its written value (French keeps the singular below 2: "1 ½ tasse").
AmountNumber amountNumber(std::string_view languageCode, double amount);

// The value of an amount as a line shows it: "3", "½", "1 ½", "1½", "3/4", "2.5", "2,5".
// None for anything else.
std::optional<double> readAmount(std::string_view amount);

// A line's leading amount and the words after it. For a range ("2–3 cloves") the amount is
// the upper end, which the words agree with ("1–2 cloves").
struct LeadingAmount {
  double value = 0;
  std::string amount;  // the amount as written, the range's dash included
  std::string words;   // everything after the amount, without the space between
};
std::optional<LeadingAmount> splitLeadingAmount(std::string_view line);

class AmountWording {
 public:
  // The forms as pairs of (one, other).
  struct Pair {
    std::string one;
    std::string other;
  };

  // A wording without forms: every line stays as it is.
  explicit AmountWording(std::string languageCode = "en");
  // `units`: a first word after the amount and its other number ("cup"/"cups"); the words
  // after it are left alone. `same`: first words that read the same in both numbers ("tsp",
  // "lb"). `lines`: all the words after the amount in both numbers ("large egg, beaten").
  AmountWording(std::string languageCode, std::vector<Pair> units, std::vector<std::string> same,
                std::vector<Pair> lines);

  const std::string& languageCode() const { return language_; }

  // The line with the words after its amount in the number the amount asks for; a line
  // whose words this wording does not know, or without a readable amount, stays as it is.
  std::string agree(std::string_view line) const;

  // Whether these words after an amount have both numbers here (or need none).
  bool knows(std::string_view words) const;

 private:
  // The form of `words` for `number`, or none when the words are unknown.
  std::optional<std::string> formFor(const std::string& words, AmountNumber number) const;

  std::string language_;
  std::vector<Pair> pairs_;
  std::unordered_map<std::string, std::size_t> units_;  // either form -> pair index
  std::unordered_map<std::string, std::size_t> lines_;  // either form -> pair index
  std::vector<std::string> same_;
};

}  // namespace emberloom
