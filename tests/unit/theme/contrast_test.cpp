#include "core/color/contrast.h"

#include <gtest/gtest.h>

namespace emberloom::color {
namespace {

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kBlack = 0xFF000000;

TEST(Contrast, MeasuresAsTheGuidelinesDo) {
  EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);  // either order
  EXPECT_NEAR(contrastRatio(0xFF777777, 0xFF777777), 1.0, 1e-9);
  EXPECT_NEAR(contrastRatio(kWhite, 0xFF767676), 4.54, 0.01);  // the familiar grey on white
  EXPECT_NEAR(contrastRatio(0x00FFFFFF, kBlack), 21.0, 1e-9);  // alphas are ignored
}

TEST(Contrast, CompositesATranslucentColourOverAnOpaqueOne) {
  EXPECT_EQ(composite(0x80FFFFFF, kBlack), 0xFF808080u);
  EXPECT_EQ(composite(0xFF123456, kWhite), 0xFF123456u);
  EXPECT_EQ(composite(0x00123456, 0xFFABCDEF), 0xFFABCDEFu);
}

TEST(Contrast, PicksTheTextColourThatReadsOnTheBackground) {
  const Argb dark = 0xFF1C1B1F;
  EXPECT_EQ(readableOn(0xFF991B1B, kWhite, dark), kWhite);  // deep red: white reaches 4.5
  EXPECT_EQ(readableOn(0xFFF59E0B, kWhite, dark), dark);    // amber: white reads at about 2:1
  EXPECT_EQ(readableOn(kWhite, kWhite, kWhite), kWhite);    // nothing better to offer
}

TEST(Contrast, SoftensTextOnlyAsFarAsItStaysReadable) {
  // On a very dark page 70 % white is readable as it is.
  EXPECT_EQ(softenedOn(kWhite, 0.7, 0xFF101010), 0xB3FFFFFFu);
  // On a lighter page it is made more opaque until it reaches 4.5:1, and no further.
  const Argb page = 0xFFA16207;
  const Argb softened = softenedOn(kWhite, 0.7, page);
  EXPECT_GT(alphaOf(softened), 0xB3);
  EXPECT_GE(contrastRatio(composite(softened, page), page), 4.5);
  const Argb oneLess = (softened & 0x00FFFFFFu) | (static_cast<Argb>(alphaOf(softened) - 1) << 24);
  EXPECT_LT(contrastRatio(composite(oneLess, page), page), 4.5);
  // Where even opaque text cannot reach it, the text is opaque.
  EXPECT_EQ(softenedOn(kWhite, 0.7, 0xFFEEEEEE), kWhite);
}

}  // namespace
}  // namespace emberloom::color
