/*
 * Contrast is measured on linear light: each colour is linearised, weighted into one luminance,
 * and the two are compared as a ratio. That measure drops alpha, so softenedOn flattens each
 * translucent candidate with composite before measuring it, while readableOn compares its colours
 * as given.
 */
#include "core/color/contrast.h"

#include <algorithm>
#include <cmath>

namespace emberloom::color {

namespace {

// Relative luminance, 0..1, with the Rec. 709 weights of the guidelines.
double relativeLuminance(Argb argb) {
  const Vec3 linear = linearRgbFromArgb(argb);  // 0..100
  return (0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]) / 100.0;
}

}  // namespace

double contrastRatio(Argb a, Argb b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Argb composite(Argb over, Argb under) {
  const double a = alphaOf(over) / 255.0;
  // Mixes the encoded 8-bit channels, not linear light: black at alpha 128 over white gives 255 *
  // (1 - 128/255) = 127.
  auto mix = [a](int o, int u) { return static_cast<int>(std::lround(o * a + u * (1.0 - a))); };
  return argbFromRgb(mix(redOf(over), redOf(under)), mix(greenOf(over), greenOf(under)),
                     mix(blueOf(over), blueOf(under)));
}

Argb readableOn(Argb background, Argb light, Argb dark, double minimum) {
  if (contrastRatio(light, background) >= minimum) return light;
  return contrastRatio(dark, background) > contrastRatio(light, background) ? dark : light;
}

Argb softenedOn(Argb text, double opacity, Argb background, double minimum) {
  const Argb opaqueBackground = background | 0xFF000000u;
  // Opacity 0.6 starts at alpha 153. Alpha 255 is the fallback after the loop, returned without
  // testing it against minimum.
  for (int alpha = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)); alpha < 255; ++alpha) {
    const Argb candidate = (text & 0x00FFFFFFu) | (static_cast<Argb>(alpha) << 24);
    if (contrastRatio(composite(candidate, opaqueBackground), opaqueBackground) >= minimum) return candidate;
  }
  return text | 0xFF000000u;
}

}  // namespace emberloom::color
