// The colour science under the scheme: CAM16/HCT measured against reference values, the HCT
// solver's exact 8-bit answers, and the hex helpers.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/color/color_space.h"
#include "core/color/hct.h"
#include "reference_fixture.h"

namespace emberloom {
namespace {

TEST(HexColor, FormatsUpperCaseWithoutAlpha) {
  EXPECT_EQ(hexColor(0xFFE8720C), "#E8720C");
  EXPECT_EQ(hexColor(0x66000000), "#000000");
  EXPECT_EQ(hexColor(0x00ABCDEF), "#ABCDEF");
}

TEST(HexColor, ParsesOnlyHashAndSixDigits) {
  EXPECT_EQ(colorFromHex("#E8720C"), 0xFFE8720Cu);
  EXPECT_EQ(colorFromHex("#e8720c"), 0xFFE8720Cu);
  EXPECT_EQ(colorFromHex("#000000"), 0xFF000000u);
  for (const char* bad : {"", "#", "E8720C", "#E8720", "#E8720C0", "#G8720C", " #E8720C",
                          "#E8720C ", "#-8720C", "0xE8720C", "#E8 720"}) {
    EXPECT_FALSE(colorFromHex(bad).has_value()) << '"' << bad << '"';
  }
  EXPECT_FALSE(colorFromHex(std::string("#E8720\0", 7)).has_value());
}

TEST(Opacity, RoundsToAnAlphaByteAndClamps) {
  EXPECT_EQ(color::withOpacity(0xFF123456, 0.4), 0x66123456u);
  EXPECT_EQ(color::withOpacity(0x00123456, 1.0), 0xFF123456u);
  EXPECT_EQ(color::withOpacity(0xFF123456, 0.0), 0x00123456u);
  EXPECT_EQ(color::withOpacity(0xFF123456, 7.0), 0xFF123456u);
  EXPECT_EQ(color::withOpacity(0xFF123456, -1.0), 0x00123456u);
  EXPECT_EQ(color::withOpacity(0xFF123456, std::nan("")), 0x00123456u);
}

TEST(Hct, MeasuresColoursAsTheReferenceDoes) {
  const Json fixture = test::readThemeFixture("reference_hct.json");
  ASSERT_TRUE(fixture.contains("fromArgb"));
  ASSERT_FALSE(fixture.at("fromArgb").empty());
  for (const Json& row : fixture.at("fromArgb")) {
    const std::string hex = row.at(0).get<std::string>();
    const auto argb = colorFromHex(hex);
    ASSERT_TRUE(argb.has_value()) << hex;
    const color::Hct hct = color::hctFromArgb(*argb);
    const double chroma = row.at(2).get<double>();
    if (chroma > 1e-6) {  // black has no meaningful hue
      double hueGap = std::abs(hct.hue - row.at(1).get<double>());
      hueGap = std::min(hueGap, 360.0 - hueGap);
      EXPECT_LT(hueGap, 1e-8) << hex;
    }
    EXPECT_NEAR(hct.chroma, chroma, 1e-8) << hex;
    EXPECT_NEAR(hct.tone, row.at(3).get<double>(), 1e-8) << hex;
  }
}

// The solver's answers must agree to the last bit of each channel. Part of the table are
// colours where a fully converged solve would round one channel the other way.
TEST(Hct, SolvesToTheReferenceColourExactly) {
  const Json fixture = test::readThemeFixture("reference_hct.json");
  ASSERT_TRUE(fixture.contains("toArgb"));
  ASSERT_FALSE(fixture.at("toArgb").empty());
  for (const Json& row : fixture.at("toArgb")) {
    const double hue = row.at(0).get<double>();
    const double chroma = row.at(1).get<double>();
    const double tone = row.at(2).get<double>();
    EXPECT_EQ(hexColor(color::argbFromHct(hue, chroma, tone)), row.at(3).get<std::string>())
        << "hue " << hue << " chroma " << chroma << " tone " << tone;
  }
}

TEST(Hct, EverySampledSrgbColourSurvivesTheRoundTrip) {
  for (std::uint32_t rgb = 0; rgb < (1u << 24); rgb += 4093) {
    const Argb argb = 0xFF000000u | rgb;
    const color::Hct hct = color::hctFromArgb(argb);
    ASSERT_EQ(hexColor(color::argbFromHct(hct.hue, hct.chroma, hct.tone)), hexColor(argb));
  }
  for (int grey = 0; grey < 256; ++grey) {
    const Argb argb = color::argbFromRgb(grey, grey, grey);
    const color::Hct hct = color::hctFromArgb(argb);
    ASSERT_EQ(hexColor(color::argbFromHct(hct.hue, hct.chroma, hct.tone)), hexColor(argb));
  }
}

TEST(Hct, TooMuchChromaGivesTheMostTheDisplayCanShowAtThatToneAndHue) {
  // Far more chroma than sRGB holds: the answer keeps tone and hue and is as colourful as the
  // display allows, so asking for even more changes nothing.
  for (const double hue : {0.0, 27.4, 142.1, 209.5, 282.8, 359.9}) {
    for (const double tone : {10.0, 50.0, 90.0}) {
      const Argb most = color::argbFromHct(hue, 400.0, tone);
      EXPECT_EQ(color::argbFromHct(hue, 1000.0, tone), most);
      const color::Hct measured = color::hctFromArgb(most);
      EXPECT_NEAR(measured.tone, tone, 0.5) << hue << " " << tone;
      // 8-bit rounding moves the hue of a dark colour by a degree or two.
      const double hueGap = std::abs(measured.hue - hue);
      EXPECT_LT(std::min(hueGap, 360.0 - hueGap), 3.0) << hue << " " << tone;
      // The most colourful answer lies on the surface of the RGB cube.
      const int channels[] = {color::redOf(most), color::greenOf(most), color::blueOf(most)};
      EXPECT_TRUE(std::any_of(std::begin(channels), std::end(channels),
                              [](int v) { return v == 0 || v == 255; }))
          << hexColor(most);
    }
  }
}

TEST(Hct, OutOfRangeAndNonNumbersGiveAColourWithoutFailing) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double hue, chroma, tone;
    Argb expected;
  };
  const Case cases[] = {
      {30.0, 40.0, 150.0, 0xFFFFFFFF},  // tone above white
      {30.0, 40.0, -5.0, 0xFF000000},   // tone below black
      {30.0, 40.0, kNan, 0xFF000000},
      {30.0, 40.0, kInf, 0xFFFFFFFF},
      {30.0, kNan, 50.0, color::argbFromLstar(50.0)},
      {30.0, -12.0, 50.0, color::argbFromLstar(50.0)},
      {kNan, 40.0, 50.0, color::argbFromHct(0.0, 40.0, 50.0)},
      {kInf, 40.0, 50.0, color::argbFromHct(0.0, 40.0, 50.0)},
      {30.0 + 720.0, 40.0, 50.0, color::argbFromHct(30.0, 40.0, 50.0)},
      {30.0 - 360.0, 40.0, 50.0, color::argbFromHct(30.0, 40.0, 50.0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hexColor(color::argbFromHct(c.hue, c.chroma, c.tone)), hexColor(c.expected))
        << c.hue << " " << c.chroma << " " << c.tone;
  }
  EXPECT_NE(color::argbFromHct(30.0, 40.0, 50.0), color::argbFromLstar(50.0));
}

}  // namespace
}  // namespace emberloom
