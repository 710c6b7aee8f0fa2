/*
 * Answers QML's sizing questions from the core's layout functions and constants; nothing is
 * stored, so each grid call works the metrics out again for its width.
 */
#include "theme/layout_rules.h"

#include "core/layout.h"

namespace emberloom {

QString LayoutRules::navigation(double windowWidth) const {
  switch (shellNavigationFor(windowWidth)) {
    case ShellNavigation::BottomBar: return QStringLiteral("bar");
    case ShellNavigation::CompactRail: return QStringLiteral("rail");
    case ShellNavigation::ExtendedRail: return QStringLiteral("extendedRail");
  }
  // Reached only by a value outside the three cases, so every path still returns a string.
  return QStringLiteral("bar");
}

int LayoutRules::gridColumns(double width) const { return gridMetricsFor(width).columns; }
double LayoutRules::cardWidth(double width) const { return gridMetricsFor(width).cardWidth; }
double LayoutRules::cardHeight(double width) const { return gridMetricsFor(width).cardHeight; }
double LayoutRules::gridMargin() const { return kGridMargin; }
double LayoutRules::gridSpacing() const { return kGridSpacing; }

}  // namespace emberloom
