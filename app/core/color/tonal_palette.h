// A tonal palette: one hue and one chroma at every tone from black (0) to white (100).
#pragma once

#include "core/color/color_space.h"

namespace emberloom::color {

class TonalPalette {
 public:
  TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }
  // The palette's colour at a tone (0..100); where the display cannot show the palette's
  // chroma at that tone, the most chroma it can.
  Argb tone(double tone) const;

 private:
  double hue_;
  double chroma_;
};

}  // namespace emberloom::color
