// Width-driven layout rules: which navigation the shell shows, and how recipe cards fill a
// grid. The window asks these with its logical width; nothing here knows about Qt.
#pragma once

namespace emberloom {

// Bottom navigation bar below 700, a compact rail (labels under the icons) from 700, an
// extended rail (labels beside the icons) from 1100.
enum class ShellNavigation { BottomBar, CompactRail, ExtendedRail };

inline constexpr double kRailFromWidth = 700.0;
inline constexpr double kExtendedRailFromWidth = 1100.0;

// Widths that are not numbers or are negative count as 0.
ShellNavigation shellNavigationFor(double windowWidth);

inline constexpr double kGridMargin = 16.0;     // on every side of the grid
inline constexpr double kGridSpacing = 14.0;    // between cards, both directions
inline constexpr double kMaxCardWidth = 240.0;  // columns are added before a card grows wider
inline constexpr double kCardAspect = 0.72;     // width / height

struct GridMetrics {
  int columns = 1;
  double cardWidth = 0.0;
  double cardHeight = 0.0;
};

// The grid for a given outer width (the margin included): with W the width inside the
// margin, columns = ceil(W / (240 + 14)) and at least 1, each card (W − 14·(columns − 1)) /
// columns wide and width / 0.72 tall. A width too small for the margin gives one card of
// width 0; widths that are not numbers or are negative count as 0.
GridMetrics gridMetricsFor(double width);

// Rows needed for a number of cards; 0 cards need 0 rows.
int gridRows(int cardCount, int columns);

// The full height of a self-sizing grid of cardCount cards, the top and bottom margins
// included (just the two margins when there are no cards).
double gridHeight(const GridMetrics& metrics, int cardCount);

}  // namespace emberloom
