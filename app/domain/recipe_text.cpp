/*
 * Writes a recipe out as plain text, one line at a time through a small joiner that places the
 * line breaks. The description and the chef's tips bring their own blank line and are left out
 * whole when empty.
 */
#include "domain/recipe_text.h"

namespace emberloom {

namespace {

// The flag, not an empty text_, decides whether a break is due, so an empty first line still
// counts as a line. take moves the text out, so it belongs at the very end.
class Lines {
 public:
  void add(std::string_view line) {
    if (!first_) text_ += '\n';
    text_ += line;
    first_ = false;
  }
  // The first part goes to the one-argument add, which sets the line break; the others continue
  // that line.
  template <class... Parts>
  void add(std::string_view part, const Parts&... more) {
    add(part);
    (text_.append(more), ...);
  }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
  bool first_ = true;
};

}  // namespace

std::string recipePlainText(const Recipe& recipe, std::string_view emoji,
                            const std::vector<std::string>& ingredientLines, int servings,
                            std::string_view copyrightLine) {
  constexpr std::string_view dot = "  \u00B7  ";
  Lines out;
  out.add(emoji, " ", recipe.name);
  out.add("");
  if (!recipe.description.empty()) {
    out.add(recipe.description);
    out.add("");
  }
  out.add("\u23F1 ", recipe.timeLabel, dot, recipe.cookingMethod, dot, recipe.difficulty, dot, "\U0001F465 ",
          std::to_string(servings));
  out.add("");
  out.add("INGREDIENTS");
  for (const auto& line : ingredientLines) out.add("\u2022 ", line);
  out.add("");
  out.add("INSTRUCTIONS");
  for (std::size_t i = 0; i < recipe.steps.size(); ++i) out.add(std::to_string(i + 1), ". ", recipe.steps[i]);
  if (!recipe.chefTips.empty()) {
    out.add("");
    out.add("CHEF TIPS");
    for (const auto& tip : recipe.chefTips) out.add("\u2022 ", tip);
  }
  out.add("");
  out.add("\u2014 Emberloom \u00B7 ", copyrightLine);
  return out.take();
}

}  // namespace emberloom
