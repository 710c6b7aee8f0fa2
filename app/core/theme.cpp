/*
 * Builds the light and dark themes by passing a brand-based colour scheme through one shared base.
 * light() and dark() fetch their cached scheme, let _base copy its colours into the component
 * styles, and then replace the page background and card colour. Sizes are not touched here and
 * keep the defaults of the style structs.
 */
#include "core/theme.h"

namespace emberloom {
namespace {

ColorScheme brandScheme(Brightness brightness, Argb surface) {
  ColorScheme scheme = color::tonalSpotScheme(AppTheme::kBrandColor, brightness);
  // Overwritten after generation, so the other roles stay as generated from the seed.
  scheme.primary = AppTheme::kBrandColor;
  scheme.surface = surface;
  return scheme;
}

}  // namespace

ColorScheme AppTheme::lightScheme() {
  // Generating a scheme solves some fifty colours; do it once per process.
  static const ColorScheme scheme = brandScheme(Brightness::light, kLightSurface);
  return scheme;
}

ColorScheme AppTheme::darkScheme() {
  static const ColorScheme scheme = brandScheme(Brightness::dark, kDarkSurface);
  return scheme;
}

ThemeData AppTheme::_base(const ColorScheme& scheme) {
  ThemeData theme;
  theme.brightness = scheme.brightness;
  theme.colorScheme = scheme;
  theme.pageBackground = scheme.surface;
  theme.cardColor = scheme.surface;

  ComponentStyles& c = theme.components;
  c.appBar.background = scheme.surface;
  c.appBar.foreground = scheme.onSurface;
  c.card.borderColor = scheme.outlineVariant;
  c.chip.borderColor = scheme.outlineVariant;
  c.textField.fillColor =
      color::withOpacity(scheme.surfaceContainerHighest, TextFieldStyle::kFillOpacity);
  c.navigationBar.background = scheme.surface;
  c.navigationBar.indicator = scheme.primaryContainer;
  c.navigationRail.background = scheme.surface;
  c.navigationRail.selectedIcon = scheme.primary;
  c.navigationRail.indicator = scheme.primaryContainer;
  return theme;
}

ThemeData AppTheme::light() {
  ThemeData theme = _base(lightScheme());
  // Must follow _base, which sets both fields to the surface; the app bar and navigation keep the
  // surface colour.
  theme.pageBackground = kLightPageBackground;
  theme.cardColor = kLightCardColor;
  return theme;
}

ThemeData AppTheme::dark() {
  ThemeData theme = _base(darkScheme());
  theme.pageBackground = kDarkPageBackground;
  theme.cardColor = kDarkCardColor;
  return theme;
}

}  // namespace emberloom
