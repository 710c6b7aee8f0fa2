// The material colour scheme: every colour role of the material design 3 system, and its
// generation from one seed colour (the "tonal spot" scheme at standard contrast).
#pragma once

#include <span>
#include <string_view>

#include "core/color/color_space.h"

namespace emberloom {

enum class Brightness { light, dark };

struct ColorScheme {
  Brightness brightness = Brightness::light;

  Argb primary = 0;
  Argb onPrimary = 0;
  Argb primaryContainer = 0;
  Argb onPrimaryContainer = 0;
  Argb inversePrimary = 0;
  Argb secondary = 0;
  Argb onSecondary = 0;
  Argb secondaryContainer = 0;
  Argb onSecondaryContainer = 0;
  Argb tertiary = 0;
  Argb onTertiary = 0;
  Argb tertiaryContainer = 0;
  Argb onTertiaryContainer = 0;
  Argb error = 0;
  Argb onError = 0;
  Argb errorContainer = 0;
  Argb onErrorContainer = 0;
  Argb background = 0;
  Argb onBackground = 0;
  Argb surface = 0;
  Argb onSurface = 0;
  Argb surfaceVariant = 0;
  Argb onSurfaceVariant = 0;
  Argb surfaceDim = 0;
  Argb surfaceBright = 0;
  Argb surfaceContainerLowest = 0;
  Argb surfaceContainerLow = 0;
  Argb surfaceContainer = 0;
  Argb surfaceContainerHigh = 0;
  Argb surfaceContainerHighest = 0;
  Argb inverseSurface = 0;
  Argb inverseOnSurface = 0;
  Argb outline = 0;
  Argb outlineVariant = 0;
  Argb shadow = 0;
  Argb scrim = 0;
  Argb surfaceTint = 0;
  Argb primaryFixed = 0;
  Argb primaryFixedDim = 0;
  Argb onPrimaryFixed = 0;
  Argb onPrimaryFixedVariant = 0;
  Argb secondaryFixed = 0;
  Argb secondaryFixedDim = 0;
  Argb onSecondaryFixed = 0;
  Argb onSecondaryFixedVariant = 0;
  Argb tertiaryFixed = 0;
  Argb tertiaryFixedDim = 0;
  Argb onTertiaryFixed = 0;
  Argb onTertiaryFixedVariant = 0;

  bool operator==(const ColorScheme&) const = default;
};

// A colour role by its lower-camel-case name ("onPrimaryContainer") and its member.
struct ColorRole {
  std::string_view name;
  Argb ColorScheme::*member;
};

// Every role of ColorScheme, in declaration order.
std::span<const ColorRole> colorRoles();

namespace color {

// The tonal-spot scheme of a seed at standard contrast: calm palettes around the seed's hue
// (primary chroma 36, secondary 16, tertiary 24 at the hue turned by 60°, neutrals 6 and 8,
// error at hue 25 with chroma 84), each role a fixed tone of its palette.
ColorScheme tonalSpotScheme(Argb seed, Brightness brightness);

}  // namespace color
}  // namespace emberloom
