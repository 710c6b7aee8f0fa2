/*
 * Builds a full colour scheme from one seed colour by table lookup. The seed gives up only its
 * hue, which tonalSpotScheme spreads over a handful of palettes; each row of kRoles then names a
 * palette and a tone, and the resulting colour is written into the scheme through a pointer to
 * member. The same table, stripped of its palettes and tones, is what colorRoles hands out, so
 * listing the roles and generating them cannot drift apart.
 */
#include "core/color/scheme.h"

#include <array>

#include "core/color/hct.h"
#include "core/color/tonal_palette.h"

namespace emberloom {
namespace {

// The enumerators serve as indexes into the palettes array in tonalSpotScheme, so both must keep
// the same order; swapping two here would silently colour roles from the wrong palette.
enum class Palette { primary, secondary, tertiary, neutral, neutralVariant, error };

// A role of the tonal-spot scheme: the palette it is drawn from and its tone in the light
// and in the dark scheme. At standard contrast these tones need no further adjustment: every
// text role already keeps at least 4.5:1 against the surface it sits on.
struct RoleTones {
  // Holds the role's name and a pointer to its ColorScheme member, so one loop can fill every role
  // without naming it.
  ColorRole role;
  Palette palette;
  double light;
  double dark;
};

// Makes the name string and the member pointer from one token, so a role's text always matches the
// member it writes.
#define EMBERLOOM_ROLE(name) \
  ColorRole { #name, &ColorScheme::name }

// Rows follow the declaration order of ColorScheme, because colorRoles promises that order and
// copies it from here. The size check below compares the number of rows with the size of the
// struct, so a new colour member needs its row in the same change. It does not look at which
// members the rows name; keep one row for each.
constexpr std::array kRoles{
    RoleTones{EMBERLOOM_ROLE(primary), Palette::primary, 40, 80},
    RoleTones{EMBERLOOM_ROLE(onPrimary), Palette::primary, 100, 20},
    RoleTones{EMBERLOOM_ROLE(primaryContainer), Palette::primary, 90, 30},
    RoleTones{EMBERLOOM_ROLE(onPrimaryContainer), Palette::primary, 30, 90},
    RoleTones{EMBERLOOM_ROLE(inversePrimary), Palette::primary, 80, 40},
    RoleTones{EMBERLOOM_ROLE(secondary), Palette::secondary, 40, 80},
    RoleTones{EMBERLOOM_ROLE(onSecondary), Palette::secondary, 100, 20},
    RoleTones{EMBERLOOM_ROLE(secondaryContainer), Palette::secondary, 90, 30},
    RoleTones{EMBERLOOM_ROLE(onSecondaryContainer), Palette::secondary, 30, 90},
    RoleTones{EMBERLOOM_ROLE(tertiary), Palette::tertiary, 40, 80},
    RoleTones{EMBERLOOM_ROLE(onTertiary), Palette::tertiary, 100, 20},
    RoleTones{EMBERLOOM_ROLE(tertiaryContainer), Palette::tertiary, 90, 30},
    RoleTones{EMBERLOOM_ROLE(onTertiaryContainer), Palette::tertiary, 30, 90},
    RoleTones{EMBERLOOM_ROLE(error), Palette::error, 40, 80},
    RoleTones{EMBERLOOM_ROLE(onError), Palette::error, 100, 20},
    RoleTones{EMBERLOOM_ROLE(errorContainer), Palette::error, 90, 30},
    RoleTones{EMBERLOOM_ROLE(onErrorContainer), Palette::error, 30, 90},
    RoleTones{EMBERLOOM_ROLE(background), Palette::neutral, 98, 6},
    RoleTones{EMBERLOOM_ROLE(onBackground), Palette::neutral, 10, 90},
    RoleTones{EMBERLOOM_ROLE(surface), Palette::neutral, 98, 6},
    RoleTones{EMBERLOOM_ROLE(onSurface), Palette::neutral, 10, 90},
    RoleTones{EMBERLOOM_ROLE(surfaceVariant), Palette::neutralVariant, 90, 30},
    RoleTones{EMBERLOOM_ROLE(onSurfaceVariant), Palette::neutralVariant, 30, 80},
    RoleTones{EMBERLOOM_ROLE(surfaceDim), Palette::neutral, 87, 6},
    RoleTones{EMBERLOOM_ROLE(surfaceBright), Palette::neutral, 98, 24},
    RoleTones{EMBERLOOM_ROLE(surfaceContainerLowest), Palette::neutral, 100, 4},
    RoleTones{EMBERLOOM_ROLE(surfaceContainerLow), Palette::neutral, 96, 10},
    RoleTones{EMBERLOOM_ROLE(surfaceContainer), Palette::neutral, 94, 12},
    RoleTones{EMBERLOOM_ROLE(surfaceContainerHigh), Palette::neutral, 92, 17},
    RoleTones{EMBERLOOM_ROLE(surfaceContainerHighest), Palette::neutral, 90, 22},
    RoleTones{EMBERLOOM_ROLE(inverseSurface), Palette::neutral, 20, 90},
    RoleTones{EMBERLOOM_ROLE(inverseOnSurface), Palette::neutral, 95, 20},
    RoleTones{EMBERLOOM_ROLE(outline), Palette::neutralVariant, 50, 60},
    RoleTones{EMBERLOOM_ROLE(outlineVariant), Palette::neutralVariant, 80, 30},
    RoleTones{EMBERLOOM_ROLE(shadow), Palette::neutral, 0, 0},
    RoleTones{EMBERLOOM_ROLE(scrim), Palette::neutral, 0, 0},
    RoleTones{EMBERLOOM_ROLE(surfaceTint), Palette::primary, 40, 80},
    RoleTones{EMBERLOOM_ROLE(primaryFixed), Palette::primary, 90, 90},
    RoleTones{EMBERLOOM_ROLE(primaryFixedDim), Palette::primary, 80, 80},
    RoleTones{EMBERLOOM_ROLE(onPrimaryFixed), Palette::primary, 10, 10},
    RoleTones{EMBERLOOM_ROLE(onPrimaryFixedVariant), Palette::primary, 30, 30},
    RoleTones{EMBERLOOM_ROLE(secondaryFixed), Palette::secondary, 90, 90},
    RoleTones{EMBERLOOM_ROLE(secondaryFixedDim), Palette::secondary, 80, 80},
    RoleTones{EMBERLOOM_ROLE(onSecondaryFixed), Palette::secondary, 10, 10},
    RoleTones{EMBERLOOM_ROLE(onSecondaryFixedVariant), Palette::secondary, 30, 30},
    RoleTones{EMBERLOOM_ROLE(tertiaryFixed), Palette::tertiary, 90, 90},
    RoleTones{EMBERLOOM_ROLE(tertiaryFixedDim), Palette::tertiary, 80, 80},
    RoleTones{EMBERLOOM_ROLE(onTertiaryFixed), Palette::tertiary, 10, 10},
    RoleTones{EMBERLOOM_ROLE(onTertiaryFixedVariant), Palette::tertiary, 30, 30},
};

#undef EMBERLOOM_ROLE

// Every colour member of ColorScheme has a row above (the one other member is brightness).
static_assert(sizeof(ColorScheme) == sizeof(Argb) * (kRoles.size() + 1));

// Copies just the role out of each row at compile time, giving the contiguous ColorRole array that
// a span needs.
constexpr auto kRoleList = [] {
  std::array<ColorRole, kRoles.size()> list{};
  for (std::size_t i = 0; i < kRoles.size(); ++i) list[i] = kRoles[i].role;
  return list;
}();

}  // namespace

// The span views a constant with static storage, so callers may keep it for the life of the
// program.
std::span<const ColorRole> colorRoles() { return kRoleList; }

namespace color {

ColorScheme tonalSpotScheme(Argb seed, Brightness brightness) {
  // The seed's chroma and tone are dropped, so a pale and a vivid seed of equal hue give the same
  // scheme, and the seed itself need not appear in it.
  const double hue = hctFromArgb(seed).hue;
  // Listed in the order of the Palette enumerators. The tertiary hue wraps at 360, so a seed hue
  // of 330 gives 390 - 360 = 30. The error palette ignores the seed and is the same in every
  // scheme.
  const std::array palettes{
      TonalPalette(hue, 36.0),          // primary
      TonalPalette(hue, 16.0),          // secondary
      TonalPalette(hue + 60.0 >= 360.0 ? hue + 60.0 - 360.0 : hue + 60.0, 24.0),  // tertiary
      TonalPalette(hue, 6.0),           // neutral
      TonalPalette(hue, 8.0),           // neutral variant
      TonalPalette(25.0, 84.0),         // error
  };
  ColorScheme scheme;
  scheme.brightness = brightness;
  const bool dark = brightness == Brightness::dark;
  for (const RoleTones& entry : kRoles) {
    const TonalPalette& palette = palettes[static_cast<std::size_t>(entry.palette)];
    // For primaryContainer this takes the primary palette at tone 90 in the light scheme and 30 in
    // the dark one.
    scheme.*(entry.role.member) = palette.tone(dark ? entry.dark : entry.light);
  }
  return scheme;
}

}  // namespace color
}  // namespace emberloom
