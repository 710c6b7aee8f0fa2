/*
 * Compares the whole text built for a recipe with a literal, so a lost blank line, bullet or
 * separator fails a test. recipePlainText takes the recipe, an emoji, the ingredient lines, the
 * servings and the closing line as separate arguments. The tests start from a full recipe, then
 * empty parts of it to show which sections vanish and which keep their title.
 */
#include "domain/recipe_text.h"

#include <gtest/gtest.h>

namespace emberloom {
namespace {

Recipe wings() {
  Recipe r;
  r.id = "3";
  r.name = "Crispy Chicken Wings";
  r.category = "poultry";
  r.timeLabel = "25 min";
  r.cookingMethod = "Air Fried";
  r.difficulty = "Easy";
  r.description = "Golden wings with a salty crunch.";
  r.ingredients = {"2 lb chicken wings", "1 tbsp baking powder"};
  r.steps = {"Pat the wings dry.", "Air fry at 400°F for 12 minutes."};
  r.chefTips = {"Dry skin crisps best.", "Shake the basket halfway."};
  r.storage = "Fridge for 3 days.";  // never part of the shared text
  // Has a value so that the full comparison would fail if calories reached the text.
  r.calories = 320;
  return r;
}

const char* const kLine = "© 2024–2026 Emberloom Kitchen";

TEST(RecipePlainText, LaysOutEverySection) {
  const std::string expected =
      "🍗 Crispy Chicken Wings\n"
      "\n"
      "Golden wings with a salty crunch.\n"
      "\n"
      "⏱ 25 min  ·  Air Fried  ·  Easy  ·  👥 6\n"
      "\n"
      "INGREDIENTS\n"
      "• 3 lb chicken wings\n"
      "• 1 ½ tbsp baking powder\n"
      "\n"
      "INSTRUCTIONS\n"
      "1. Pat the wings dry.\n"
      "2. Air fry at 400°F for 12 minutes.\n"
      "\n"
      "CHEF TIPS\n"
      "• Dry skin crisps best.\n"
      "• Shake the basket halfway.\n"
      "\n"
      "— Emberloom · © 2024–2026 Emberloom Kitchen";
  // The ingredient lines are taken as given (already scaled for 6), the rest as written.
  EXPECT_EQ(recipePlainText(wings(), "🍗", {"3 lb chicken wings", "1 ½ tbsp baking powder"}, 6, kLine), expected);
}

// A section left out takes its blank line along, so one blank line still separates the neighbours.
TEST(RecipePlainText, LeavesOutAnEmptyDescriptionAndChefTips) {
  Recipe r = wings();
  r.description.clear();
  r.chefTips.clear();
  const std::string expected =
      " Crispy Chicken Wings\n"
      "\n"
      "⏱ 25 min  ·  Air Fried  ·  Easy  ·  👥 4\n"
      "\n"
      "INGREDIENTS\n"
      "• 2 lb chicken wings\n"
      "\n"
      "INSTRUCTIONS\n"
      "1. Pat the wings dry.\n"
      "2. Air fry at 400°F for 12 minutes.\n"
      "\n"
      "— Emberloom · © 2024–2026 Emberloom Kitchen";
  // Without a category the first line starts with the space.
  EXPECT_EQ(recipePlainText(r, "", {"2 lb chicken wings"}, 4, kLine), expected);
}

// Only the name is set: "Air Fried" and "Easy" are the defaults of Recipe, and the empty time
// label leaves three spaces after the clock.
TEST(RecipePlainText, KeepsTheSectionTitlesWhenListsAreEmpty) {
  Recipe r;
  r.name = "Toast";
  const std::string expected =
      "🍞 Toast\n"
      "\n"
      "⏱   ·  Air Fried  ·  Easy  ·  👥 2\n"
      "\n"
      "INGREDIENTS\n"
      "\n"
      "INSTRUCTIONS\n"
      "\n"
      "— Emberloom · © 2024 Emberloom Kitchen";
  EXPECT_EQ(recipePlainText(r, "🍞", {}, 2, "© 2024 Emberloom Kitchen"), expected);
}

}  // namespace
}  // namespace emberloom
