/*
 * Pins down how the words of an ingredient line follow its amount: which amounts count as one in a
 * language, how a line is cut into amount and words, and how those words are then rewritten. The
 * rewriting is tested on short lists of singular and plural pairs built in the test itself, so the
 * expected lines can be checked against the pairs beside them.
 */
#include "core/amount_wording.h"

#include <gtest/gtest.h>

namespace emberloom {
namespace {

// tsp and lb go into each wording built here as words without a second form: they count as known,
// and 3 tsp salt keeps its words.
AmountWording wording(const char* code, std::vector<AmountWording::Pair> units, std::vector<AmountWording::Pair> lines) {
  return AmountWording(code, std::move(units), {"tsp", "lb"}, std::move(lines));
}

TEST(AmountNumber, FractionsBelowOneReadAsOneAndEachLanguageKeepsItsBoundary) {
  struct Case {
    const char* language;
    double amount;
    AmountNumber number;
  };
  // French stays at one below 2, as 1.75 shows, while the other languages listed have left it by
  // 1.5.
  const Case cases[] = {
      {"en", 0.5, AmountNumber::one},   {"en", 1, AmountNumber::one},   {"en", 1.5, AmountNumber::other},
      {"en", 2, AmountNumber::other},   {"de", 1.25, AmountNumber::other}, {"es", 1.5, AmountNumber::other},
      {"it", 1.5, AmountNumber::other}, {"fr", 1.5, AmountNumber::one},   {"fr", 1.75, AmountNumber::one},
      {"fr", 2, AmountNumber::other},   {"fr", 0.25, AmountNumber::one},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(amountNumber(c.language, c.amount), c.number) << c.language << " " << c.amount;
  }
}

TEST(LeadingAmount, ReadsWhatScalingWritesAndTakesTheUpperEndOfARange) {
  struct Case {
    const char* line;
    double value;
    const char* amount;
    const char* words;
  };
  const Case cases[] = {
      {"3 large eggs", 3, "3", "large eggs"},      {"½ cup milk", 0.5, "½", "cup milk"},
      {"1 ½ cups milk", 1.5, "1 ½", "cups milk"},  {"2–3 cloves garlic", 3, "2–3", "cloves garlic"},
      {"½ - 1 lemon", 1, "½ - 1", "lemon"},        {"0.1 tsp salt", 0.1, "0.1", "tsp salt"},
      {"12 oz (340 g) pasta", 12, "12", "oz (340 g) pasta"},
  };
  for (const Case& c : cases) {
    const auto got = splitLeadingAmount(c.line);
    ASSERT_TRUE(got) << c.line;
    EXPECT_DOUBLE_EQ(got->value, c.value) << c.line;
    EXPECT_EQ(got->amount, c.amount);
    EXPECT_EQ(got->words, c.words);
  }
  // No result for a line without an amount, for a slash fraction after a whole number, or for an
  // amount with no words after it.
  for (const char* line : {"Salt and pepper", "tsp salt", "1 1/2 cups", "2"}) EXPECT_FALSE(splitLeadingAmount(line)) << line;
}

TEST(AmountWording, PutsTheWordsInTheNumberOfTheirAmount) {
  const AmountWording en = wording("en", {{"cup", "cups"}}, {{"large egg, beaten", "large eggs, beaten"}});
  EXPECT_EQ(en.agree("2 large egg, beaten"), "2 large eggs, beaten");
  // The pairs work in both directions: ½ takes the plural back to the singular.
  EXPECT_EQ(en.agree("½ large eggs, beaten"), "½ large egg, beaten");
  EXPECT_EQ(en.agree("2 cup rolled oats"), "2 cups rolled oats");
  EXPECT_EQ(en.agree("1 ½ cup rolled oats"), "1 ½ cups rolled oats");
  EXPECT_EQ(en.agree("½ cups rolled oats"), "½ cup rolled oats");
  // The upper end of a range decides, so 1–2 counts as 2.
  EXPECT_EQ(en.agree("1–2 cup flour"), "1–2 cups flour");
  EXPECT_EQ(en.agree("3 tsp salt"), "3 tsp salt");
  // What the wording does not know, or a line without an amount, stays as scaling gave it.
  EXPECT_EQ(en.agree("2 mystery thing"), "2 mystery thing");
  EXPECT_EQ(en.agree("tsp salt"), "tsp salt");
  EXPECT_TRUE(en.knows("lb chicken"));
  EXPECT_FALSE(en.knows("mystery thing"));

  const AmountWording fr = wording("fr", {{"tasse", "tasses"}}, {{"gros œuf", "gros œufs"}});
  // 1.5 is still one in French, so the plural given is turned back.
  EXPECT_EQ(fr.agree("1 ½ tasses de lait"), "1 ½ tasse de lait");
  EXPECT_EQ(fr.agree("2 tasse de lait"), "2 tasses de lait");
  EXPECT_EQ(fr.agree("1 ½ gros œufs"), "1 ½ gros œuf");

  const AmountWording it = wording("it", {}, {{"uovo", "uova"}});
  EXPECT_EQ(it.agree("1 ½ uovo"), "1 ½ uova");
  EXPECT_EQ(AmountWording("it").agree("1 ½ uovo"), "1 ½ uovo") << "a wording without forms changes nothing";
}

}  // namespace
}  // namespace emberloom
