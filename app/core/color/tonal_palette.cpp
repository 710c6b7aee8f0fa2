/*
 * Works out each tone afresh through argbFromHct; nothing is cached between calls.
 */
#include "core/color/tonal_palette.h"

#include "core/color/hct.h"

namespace emberloom::color {

Argb TonalPalette::tone(double tone) const { return argbFromHct(hue_, chroma_, tone); }

}  // namespace emberloom::color
