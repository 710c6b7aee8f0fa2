/*
 * Derives the navigation style and the card grid from widths alone, keeping no state. Widths are
 * cleaned before use, and the metrics computed for a width are then passed back with a card count
 * to get the total height.
 */
#include "core/layout.h"

#include <cmath>

namespace emberloom {

namespace {

// Far more columns than any screen can hold; keeps the arithmetic finite for absurd widths.
constexpr double kMostColumns = 10000.0;

double usableWidth(double width) { return std::isfinite(width) && width > 0.0 ? width : 0.0; }

}  // namespace

ShellNavigation shellNavigationFor(double windowWidth) {
  const double w = usableWidth(windowWidth);
  if (w < kRailFromWidth) return ShellNavigation::BottomBar;
  if (w < kExtendedRailFromWidth) return ShellNavigation::CompactRail;
  return ShellNavigation::ExtendedRail;
}

GridMetrics gridMetricsFor(double width) {
  double inner = usableWidth(width) - 2.0 * kGridMargin;
  if (inner < 0.0) inner = 0.0;
  // Width 800 leaves 768 inside; 768 / 254 rounds up to 4 columns, each (768 - 42) / 4 = 181.5
  // wide.
  double columns = std::ceil(inner / (kMaxCardWidth + kGridSpacing));
  if (columns < 1.0) columns = 1.0;
  // Capped before the cast, because converting a double beyond int's range is undefined.
  if (columns > kMostColumns) columns = kMostColumns;
  GridMetrics metrics;
  metrics.columns = static_cast<int>(columns);
  metrics.cardWidth = (inner - kGridSpacing * (columns - 1.0)) / columns;
  if (metrics.cardWidth < 0.0) metrics.cardWidth = 0.0;
  metrics.cardHeight = metrics.cardWidth / kCardAspect;
  return metrics;
}

int gridRows(int cardCount, int columns) {
  if (cardCount <= 0) return 0;
  if (columns < 1) columns = 1;
  // Rounds up without a sum that could overflow: 7 cards in 3 columns give 6 / 3 + 1 = 3.
  return (cardCount - 1) / columns + 1;
}

double gridHeight(const GridMetrics& metrics, int cardCount) {
  const int rows = gridRows(cardCount, metrics.columns);
  double height = 2.0 * kGridMargin;
  if (rows > 0) height += rows * metrics.cardHeight + (rows - 1) * kGridSpacing;
  return height;
}

}  // namespace emberloom
