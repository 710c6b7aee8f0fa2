/*
 * Pins down how window width drives the layout: which navigation the shell shows, how many
 * recipe-grid columns fit and how large the cards become. Card metrics come from gridMetricsFor,
 * and the height test feeds them into gridRows and gridHeight. Zero, negative, infinite and NaN
 * widths must still give usable answers.
 */
#include "core/layout.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace emberloom {
namespace {

TEST(ShellNavigation, ChosenByWindowWidth) {
  struct Case {
    double width;
    ShellNavigation expected;
  };
  // Both thresholds belong to the wider layout and widths are not rounded, so 699.99 stays below
  // 700. Infinity must give the bottom bar, which a bare "at least 1100" comparison would get
  // wrong.
  const Case cases[] = {
      {0, ShellNavigation::BottomBar},          {420, ShellNavigation::BottomBar},
      {699, ShellNavigation::BottomBar},        {699.99, ShellNavigation::BottomBar},
      {700, ShellNavigation::CompactRail},      {1024, ShellNavigation::CompactRail},
      {1099, ShellNavigation::CompactRail},     {1099.5, ShellNavigation::CompactRail},
      {1100, ShellNavigation::ExtendedRail},    {1280, ShellNavigation::ExtendedRail},
      {-5, ShellNavigation::BottomBar},
      {std::numeric_limits<double>::quiet_NaN(), ShellNavigation::BottomBar},
      {std::numeric_limits<double>::infinity(), ShellNavigation::BottomBar},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shellNavigationFor(c.width), c.expected) << "width " << c.width;
  }
}

TEST(GridMetrics, ColumnsAndCardSizeFollowTheWidth) {
  struct Case {
    double width;  // outer width, margins included
    int columns;
    double cardWidth;
  };
  // W is the outer width less 32 for the margins, and a column is added once W passes a multiple
  // of 254. At 541, W is 509, so three columns share what two 14-wide gaps leave: 481 / 3.
  const Case cases[] = {
      {800, 4, 181.5},                  // W 768
      {286, 1, 254},                    // W 254: still one column
      {287, 2, (255 - 14) / 2.0},       // W 255: two
      {540, 2, 247},                    // W 508
      {541, 3, (509 - 28) / 3.0},       // W 509
      {794, 3, (762 - 28) / 3.0},       // W 762
      {1048, 4, (1016 - 42) / 4.0},     // W 1016
      {1280, 5, (1248 - 56) / 5.0},     // W 1248
      {420, 2, (388 - 14) / 2.0},       // a narrow window
      {100, 1, 68},
      {32, 1, 0},                       // nothing left inside the margin
      {10, 1, 0},
      {-3, 1, 0},
  };
  for (const Case& c : cases) {
    const GridMetrics m = gridMetricsFor(c.width);
    EXPECT_EQ(m.columns, c.columns) << "width " << c.width;
    EXPECT_DOUBLE_EQ(m.cardWidth, c.cardWidth) << "width " << c.width;
    EXPECT_DOUBLE_EQ(m.cardHeight, c.cardWidth / 0.72) << "width " << c.width;
  }
}

TEST(GridMetrics, EightHundredWideGivesFourCardsAbout252Tall) {
  const GridMetrics m = gridMetricsFor(800);
  EXPECT_EQ(m.columns, 4);
  EXPECT_DOUBLE_EQ(m.cardWidth, 181.5);
  EXPECT_NEAR(m.cardHeight, 252.08, 0.01);
}

TEST(GridMetrics, CardsStayNearTheLargestCardWidthAndFillTheRow) {
  for (int width = 287; width <= 3000; ++width) {
    const GridMetrics m = gridMetricsFor(width);
    // The bound is reached at W = 254 × columns: with W 508, two cards are 247 wide, which is 240
    // + 14 / 2.
    EXPECT_LE(m.cardWidth, 240.0 + 14.0 / m.columns + 1e-9) << width;
    const double used = m.columns * m.cardWidth + (m.columns - 1) * 14.0 + 32.0;
    EXPECT_NEAR(used, width, 1e-9) << width;
  }
}

TEST(GridMetrics, NonFiniteWidthsStayFinite) {
  // 1e300 is finite, but a column count derived from it would be far outside the range of an int.
  for (const double width : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             1e300}) {
    const GridMetrics m = gridMetricsFor(width);
    EXPECT_GE(m.columns, 1);
    EXPECT_TRUE(std::isfinite(m.cardWidth));
    EXPECT_TRUE(std::isfinite(m.cardHeight));
  }
}

TEST(GridHeight, CountsRowsSpacingAndMargins) {
  const GridMetrics m = gridMetricsFor(800);  // 4 columns, cards 181.5 × 252.08…
  struct Case {
    int cards;
    int rows;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {-2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(gridRows(c.cards, m.columns), c.rows) << c.cards;
    // Gaps lie only between rows, and an empty grid keeps just its margins. Five cards make two
    // rows: 32 + 2 × 252.08 + 14, about 550.17.
    const double expected = 32.0 + (c.rows > 0 ? c.rows * m.cardHeight + (c.rows - 1) * 14.0 : 0.0);
    EXPECT_DOUBLE_EQ(gridHeight(m, c.cards), expected) << c.cards;
  }
  EXPECT_EQ(gridRows(3, 0), 3);  // a broken column count is read as one column
}

}  // namespace
}  // namespace emberloom
