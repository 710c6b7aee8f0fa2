// HCT: hue and chroma from CAM16, tone from CIE L*. Tone alone decides the contrast between
// two colours, so a colour scheme can be laid out in tones and coloured in hue and chroma.
#pragma once

#include "core/color/color_space.h"

namespace emberloom::color {

struct Hct {
  double hue = 0;     // degrees, 0 ≤ hue < 360
  double chroma = 0;  // CAM16 chroma
  double tone = 0;    // L*, 0..100
};

Hct hctFromArgb(Argb argb);

// The sRGB colour with the given tone and hue whose chroma is the asked chroma, or, where the
// display cannot show that much chroma at this hue and tone, the most it can show. The tone
// is clamped to 0..100; any hue is taken modulo 360.
Argb argbFromHct(double hue, double chroma, double tone);

}  // namespace emberloom::color
