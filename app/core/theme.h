// The program's two themes, light and dark. Both are one base — the same component styles —
// over a colour scheme generated from the brand orange; only the scheme, the page background
// and the card colour differ between them. Screens take every colour and size from here.
#pragma once

#include "core/color/color_space.h"
#include "core/color/scheme.h"

namespace emberloom {

// Sizes are logical pixels; colours are resolved from the theme's own colour scheme.

struct AppBarStyle {
  Argb background = 0;  // surface
  Argb foreground = 0;  // on-surface: title and icons
  double elevation = 0.0;
  double scrolledUnderElevation = 0.5;  // while content scrolls beneath the bar
  bool centerTitle = false;

  bool operator==(const AppBarStyle&) const = default;
};

struct CardStyle {
  double elevation = 0.0;
  double margin = 0.0;
  double cornerRadius = 16.0;
  double borderWidth = 1.0;
  Argb borderColor = 0;  // outline-variant

  bool operator==(const CardStyle&) const = default;
};

struct ChipStyle {
  bool stadium = true;  // fully rounded ends
  double borderWidth = 1.0;
  Argb borderColor = 0;  // outline-variant

  bool operator==(const ChipStyle&) const = default;
};

struct FilledButtonStyle {
  double minHeight = 48.0;
  double minWidth = 0.0;  // no minimum width
  double cornerRadius = 12.0;
  double labelPixelSize = 15.0;
  int labelWeight = 700;  // bold

  bool operator==(const FilledButtonStyle&) const = default;
};

// A filled field whose shape shows only through its fill: the outline keeps the rounded
// corners but draws no line. The floating label behaves as the toolkit's default.
struct TextFieldStyle {
  bool filled = true;
  static constexpr double kFillOpacity = 0.4;
  Argb fillColor = 0;  // surface-container-highest at 40 % opacity
  double cornerRadius = 14.0;
  double borderWidth = 0.0;  // no visible outline
  double paddingLeft = 16.0;
  double paddingRight = 16.0;
  double paddingTop = 14.0;
  double paddingBottom = 14.0;

  bool operator==(const TextFieldStyle&) const = default;
};

struct NavigationBarStyle {
  Argb background = 0;  // surface
  Argb indicator = 0;   // primary-container

  bool operator==(const NavigationBarStyle&) const = default;
};

struct NavigationRailStyle {
  Argb background = 0;    // surface
  Argb selectedIcon = 0;  // primary
  Argb indicator = 0;     // primary-container

  bool operator==(const NavigationRailStyle&) const = default;
};

struct SnackBarStyle {
  bool floating = true;  // detached from the bottom edge

  bool operator==(const SnackBarStyle&) const = default;
};

struct BottomSheetStyle {
  bool showDragHandle = true;

  bool operator==(const BottomSheetStyle&) const = default;
};

struct ComponentStyles {
  AppBarStyle appBar;
  CardStyle card;
  ChipStyle chip;
  FilledButtonStyle filledButton;
  TextFieldStyle textField;
  NavigationBarStyle navigationBar;
  NavigationRailStyle navigationRail;
  SnackBarStyle snackBar;
  BottomSheetStyle bottomSheet;

  bool operator==(const ComponentStyles&) const = default;
};

// The font sizes the screens use, in logical pixels, smallest first. Every text takes one of
// these; a screen names the role, never a number.
struct TypeScale {
  double labelSmall = 11.0;   // the category pill on a card
  double labelMedium = 12.0;  // navigation labels, the app bar's subtitle, badges
  double bodySmall = 13.0;    // a card's time, temperature and stars
  double bodyMedium = 14.0;   // a card's name, chips, button labels in rows
  double bodyLarge = 15.0;    // text fields and filled buttons
  double titleMedium = 16.0;  // the app bar's title, section headers
  double titleLarge = 20.0;   // a page's title in its app bar
  double readingLarge = 22.0; // cook mode's step text, read from a distance
  double headlineSmall = 24.0;

  bool operator==(const TypeScale&) const = default;
};

struct ThemeData {
  bool useMaterial3 = true;
  Brightness brightness = Brightness::light;
  ColorScheme colorScheme;
  Argb pageBackground = 0;  // behind every page
  Argb cardColor = 0;
  ComponentStyles components;

  bool operator==(const ThemeData&) const = default;
};

class AppTheme {
 public:
  // The brand orange: the seed of both colour schemes and their primary colour.
  static constexpr Argb kBrandColor = 0xFFE8720C;

  static constexpr Argb kLightSurface = 0xFFFFFFFF;
  static constexpr Argb kDarkSurface = 0xFF1C1E1B;
  static constexpr Argb kLightPageBackground = 0xFFFAFAF8;
  static constexpr Argb kDarkPageBackground = 0xFF10120F;
  static constexpr Argb kLightCardColor = 0xFFFFFFFF;
  static constexpr Argb kDarkCardColor = 0xFF1C1E1B;

  // The base over the light scheme, then the light page background and card colour.
  static ThemeData light();
  // The base over the dark scheme, then the dark page background and card colour.
  static ThemeData dark();
  // A theme of the scheme's brightness with every component style set from the scheme; the
  // page background and the card colour are the scheme's surface.
  static ThemeData _base(const ColorScheme& scheme);

  // The generated tonal-spot scheme of the brand colour, with primary fixed to the brand
  // colour and surface to the theme's own.
  static ColorScheme lightScheme();
  static ColorScheme darkScheme();
  // The same in both themes.
  static constexpr TypeScale typeScale() { return {}; }
};

}  // namespace emberloom
