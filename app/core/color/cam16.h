// CAM16, the colour appearance model the program's colour scheme is measured in, under one
// fixed set of viewing conditions: a D65 sRGB display, the eye adapted to a mid-grey
// background (L* 50) at 200/π · Y(50)/100 cd/m², average surround, illuminant not discounted.
#pragma once

#include "core/color/color_space.h"

namespace emberloom::color {

struct ViewingConditions {
  double n = 0;       // background relative luminance Yb / Yw
  double aw = 0;      // achromatic response of the white
  double nbb = 0;     // background induction factor (also Ncb)
  double ncb = 0;
  double c = 0;       // impact of the surround
  double nc = 0;      // chromatic induction factor
  double fl = 0;      // luminance-level adaptation factor F_L
  double fLRoot = 0;  // F_L^¼
  double z = 0;       // base exponent of J
  Vec3 rgbD{};        // per-cone degree-of-adaptation gains

  static ViewingConditions make(const Vec3& whitePoint, double adaptingLuminance,
                                double backgroundLstar, double surround,
                                bool discountingIlluminant);
  // The conditions every colour of the program is judged under.
  static const ViewingConditions& standard();
};

// The appearance of a colour: hue angle in degrees (0 ≤ h < 360), chroma C and lightness J.
struct Cam16 {
  double hue = 0;
  double chroma = 0;
  double j = 0;
};

Cam16 cam16FromLinearRgb(const Vec3& linear,
                         const ViewingConditions& vc = ViewingConditions::standard());
Cam16 cam16FromArgb(Argb argb, const ViewingConditions& vc = ViewingConditions::standard());

// The linear sRGB (0..100, not clamped: a colour outside the display's gamut has channels
// below 0 or above 100) of the colour with lightness J, chroma C and hue h.
Vec3 linearRgbFromCam16(double j, double chroma, double hueDegrees,
                        const ViewingConditions& vc = ViewingConditions::standard());

}  // namespace emberloom::color
