// The generated colour schemes against the reference for several seeds, and the program's two
// themes: the fixed roles, page and card colours, and the component styles of the base.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/color/hct.h"
#include "core/color/scheme.h"
#include "core/theme.h"
#include "reference_fixture.h"

namespace emberloom {
namespace {

// The returned strings double as the keys of the two tables under each seed in the fixture, so
// they must keep the spelling used there.
const char* modeName(Brightness brightness) {
  return brightness == Brightness::light ? "light" : "dark";
}

// The function-local static is read on the first call and lives until the process ends, so the
// references that tests keep into it stay valid.
const Json& referenceSchemes() {
  static const Json fixture = test::readThemeFixture("reference_schemes.json");
  return fixture.at("seeds");
}

// Gives each listed role its own number and reads them all back afterwards. If the 3rd and the 7th
// role pointed at one member, the 3rd would read back 7 and fail.
TEST(ColorRoles, NameEveryMemberOnce) {
  std::set<std::string_view> names;
  ColorScheme scheme;
  Argb mark = 1;
  for (const ColorRole& role : colorRoles()) {
    EXPECT_TRUE(names.insert(role.name).second) << role.name;
    scheme.*(role.member) = mark++;
  }
  // Two roles on one member would show as an overwritten mark.
  mark = 1;
  for (const ColorRole& role : colorRoles()) EXPECT_EQ(scheme.*(role.member), mark++) << role.name;
  // Both loops see only the roles that are listed, so one dropped from the table would pass them;
  // the count catches that.
  EXPECT_EQ(names.size(), 49u);
}

// Comparing whole sets fails on a name missing from either side. Only one seed's names are read,
// but the value test below looks up each of our roles under the other seeds as well.
TEST(ColorRoles, AreTheReferenceRoleSet) {
  std::set<std::string> ours;
  for (const ColorRole& role : colorRoles()) ours.insert(std::string(role.name));
  const Json& anySeed = referenceSchemes().begin().value();
  for (const char* mode : {"light", "dark"}) {
    std::set<std::string> theirs;
    for (const auto& [name, value] : anySeed.at(mode).items()) theirs.insert(name);
    EXPECT_EQ(ours, theirs) << mode;
  }
}

TEST(TonalSpotScheme, EveryRoleMatchesTheReferenceForEachSeed) {
  // With an empty table the loop below would run zero times and the test would pass without
  // comparing anything.
  ASSERT_GE(referenceSchemes().size(), 5u);
  for (const auto& [seedText, modes] : referenceSchemes().items()) {
    const auto seed = colorFromHex(seedText);
    // This has to be an ASSERT, as the optional is dereferenced a few lines further down.
    ASSERT_TRUE(seed.has_value()) << seedText;
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
      const ColorScheme scheme = color::tonalSpotScheme(*seed, brightness);
      EXPECT_EQ(scheme.brightness, brightness);
      const Json& expected = modes.at(modeName(brightness));
      for (const ColorRole& role : colorRoles()) {
        // The comparison is between texts, so the fixture must write its colours exactly as
        // hexColor does: a "#" and upper-case digits, as in "#E8720C".
        EXPECT_EQ(hexColor(scheme.*(role.member)), expected.at(std::string(role.name)))
            << seedText << " " << modeName(brightness) << " " << role.name;
      }
    }
  }
}

// Alpha is the top byte of an Argb, and 0xFF there means that nothing behind the colour shows
// through.
TEST(TonalSpotScheme, RolesAreOpaque) {
  for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
    const ColorScheme scheme = color::tonalSpotScheme(0xFF6750A4, brightness);
    for (const ColorRole& role : colorRoles()) {
      EXPECT_EQ(color::alphaOf(scheme.*(role.member)), 0xFF) << role.name;
    }
  }
}

// One row per theme. The colours are written out rather than read from a scheme, so a change in
// the generated colours cannot move the expectation along with the result.
struct ThemeCase {
  ThemeData (*make)();
  Brightness brightness;
  Argb surface;
  Argb pageBackground;
  Argb cardColor;
};

// In both rows the card has the colour of the surface, and only the page background departs from
// it.
const ThemeCase kThemes[] = {
    {&AppTheme::light, Brightness::light, 0xFFFFFFFF, 0xFFFAFAF8, 0xFFFFFFFF},
    {&AppTheme::dark, Brightness::dark, 0xFF1C1E1B, 0xFF10120F, 0xFF1C1E1B},
};

TEST(AppTheme, FixesPrimaryAndSurfaceAndGeneratesEveryOtherRoleFromTheBrandSeed) {
  // The brand colour plays two parts: it is the seed looked up here and the fixed primary expected
  // below. The fixture must therefore keep an entry for it.
  const Json& brand = referenceSchemes().at("#E8720C");
  for (const ThemeCase& c : kThemes) {
    const ThemeData theme = c.make();
    const ColorScheme& scheme = theme.colorScheme;
    SCOPED_TRACE(modeName(c.brightness));
    EXPECT_EQ(theme.brightness, c.brightness);
    EXPECT_EQ(scheme.brightness, c.brightness);
    EXPECT_EQ(hexColor(scheme.primary), "#E8720C");
    EXPECT_EQ(scheme.surface, c.surface);
    // Generation alone would give another primary and surface.
    const Json& generated = brand.at(modeName(c.brightness));
    // These two checks give the fixed values their meaning: if generation produced the same
    // colours by itself, losing the overrides would go unnoticed.
    EXPECT_NE(generated.at("primary"), "#E8720C");
    EXPECT_NE(generated.at("surface"), hexColor(c.surface));
    for (const ColorRole& role : colorRoles()) {
      // Both were compared with their fixed values above and are known to differ from the
      // generated ones.
      if (role.name == "primary" || role.name == "surface") continue;
      EXPECT_EQ(hexColor(scheme.*(role.member)), generated.at(std::string(role.name)))
          << role.name;
    }
  }
}

TEST(AppTheme, SetsPageBackgroundAndCardColourAfterTheBase) {
  for (const ThemeCase& c : kThemes) {
    const ThemeData theme = c.make();
    SCOPED_TRACE(modeName(c.brightness));
    EXPECT_EQ(theme.pageBackground, c.pageBackground);
    EXPECT_EQ(theme.cardColor, c.cardColor);
    // The base alone would put both on the surface.
    const ThemeData base = AppTheme::_base(theme.colorScheme);
    // The page background is where the override shows. The card has the surface's colour in both
    // themes, so its value is the same before and after.
    EXPECT_EQ(base.pageBackground, theme.colorScheme.surface);
    EXPECT_EQ(base.cardColor, theme.colorScheme.surface);
    // Apart from those two colours, the theme is exactly the base over its scheme.
    ThemeData rebased = base;
    // Only these two fields are carried over, so a difference in another compared field makes the
    // whole-value comparison fail.
    rebased.pageBackground = theme.pageBackground;
    rebased.cardColor = theme.cardColor;
    EXPECT_EQ(rebased, theme);
  }
}

TEST(AppTheme, DarkCardIsTheDarkSurfaceOnADarkerPage) {
  const ThemeData dark = AppTheme::dark();
  EXPECT_EQ(dark.cardColor, dark.colorScheme.surface);
  EXPECT_EQ(hexColor(dark.cardColor), "#1C1E1B");
  EXPECT_EQ(hexColor(dark.pageBackground), "#10120F");
  // L* measures perceived lightness from 0 for black to 100 for white, so this orders the colours
  // as the eye does and not by their hex digits.
  EXPECT_LT(color::lstarFromArgb(dark.pageBackground), color::lstarFromArgb(dark.cardColor));
  // In the light theme the page sits just below the white card.
  const ThemeData light = AppTheme::light();
  EXPECT_LT(color::lstarFromArgb(light.pageBackground), color::lstarFromArgb(light.cardColor));
}

TEST(AppTheme, BaseStylesEveryComponentFromItsScheme) {
  // Any scheme will do: the base takes nothing but the scheme it is given.
  for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
    // The seed is deliberately not the brand colour: a style that took a brand colour instead of
    // the scheme's would differ here.
    const ColorScheme scheme = color::tonalSpotScheme(0xFF6750A4, brightness);
    const ThemeData theme = AppTheme::_base(scheme);
    const ComponentStyles& c = theme.components;
    SCOPED_TRACE(modeName(brightness));
    EXPECT_TRUE(theme.useMaterial3);
    EXPECT_EQ(theme.brightness, brightness);
    EXPECT_EQ(theme.colorScheme, scheme);

    // The braced values are positional and follow the field order of each style struct, so
    // reordering fields there changes what these lines compare.
    EXPECT_EQ(c.appBar, (AppBarStyle{scheme.surface, scheme.onSurface, 0.0, 0.5, false}));
    EXPECT_EQ(c.card, (CardStyle{0.0, 0.0, 16.0, 1.0, scheme.outlineVariant}));
    EXPECT_EQ(c.chip, (ChipStyle{true, 1.0, scheme.outlineVariant}));
    EXPECT_EQ(c.filledButton, (FilledButtonStyle{48.0, 0.0, 12.0, 15.0, 700}));
    EXPECT_EQ(c.navigationBar, (NavigationBarStyle{scheme.surface, scheme.primaryContainer}));
    EXPECT_EQ(c.navigationRail,
              (NavigationRailStyle{scheme.surface, scheme.primary, scheme.primaryContainer}));
    EXPECT_TRUE(c.snackBar.floating);
    EXPECT_TRUE(c.bottomSheet.showDragHandle);
  }
}

// The expected fill clears the role's alpha byte before setting 0x66. The roles are opaque, and
// OR-ing 0x66 into 0xFF would leave 0xFF, a solid fill.
TEST(AppTheme, TextFieldShowsItsShapeOnlyThroughTheFill) {
  for (const ThemeCase& c : kThemes) {
    const ThemeData theme = c.make();
    const TextFieldStyle& field = theme.components.textField;
    SCOPED_TRACE(modeName(c.brightness));
    EXPECT_TRUE(field.filled);
    EXPECT_EQ(field.borderWidth, 0.0);  // no visible outline at rest
    EXPECT_EQ(field.cornerRadius, 14.0);
    // surface-container-highest at 40 % opacity: round(0.4 × 255) = 0x66.
    EXPECT_EQ(field.fillColor,
              (theme.colorScheme.surfaceContainerHighest & 0x00FFFFFFu) | 0x66000000u);
    EXPECT_EQ(field.paddingLeft, 16.0);
    EXPECT_EQ(field.paddingRight, 16.0);
    EXPECT_EQ(field.paddingTop, 14.0);
    EXPECT_EQ(field.paddingBottom, 14.0);
  }
}

TEST(AppTheme, BothThemesShareTheComponentSizesAndDifferInColour) {
  const ComponentStyles light = AppTheme::light().components;
  const ComponentStyles dark = AppTheme::dark().components;
  // This style holds sizes and a weight but no colour, so it can be compared whole. Card and text
  // field also carry scheme colours, which is why only their radii are compared.
  EXPECT_EQ(light.filledButton, dark.filledButton);
  EXPECT_EQ(light.card.cornerRadius, dark.card.cornerRadius);
  EXPECT_EQ(light.textField.cornerRadius, dark.textField.cornerRadius);
  EXPECT_NE(light.card.borderColor, dark.card.borderColor);
  EXPECT_NE(light.appBar.foreground, dark.appBar.foreground);
  // The rail's selected icon is the fixed brand primary in both.
  EXPECT_EQ(light.navigationRail.selectedIcon, AppTheme::kBrandColor);
  EXPECT_EQ(dark.navigationRail.selectedIcon, AppTheme::kBrandColor);
}

TEST(AppTheme, GivesEqualValuesOnEveryCall) {
  EXPECT_EQ(AppTheme::light(), AppTheme::light());
  EXPECT_EQ(AppTheme::dark(), AppTheme::dark());
  // Guards the two checks above: a comparison that ignored the fields would pass them and fail
  // here.
  EXPECT_NE(AppTheme::light(), AppTheme::dark());
}

}  // namespace
}  // namespace emberloom
