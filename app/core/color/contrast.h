// Contrast between colours, as the web's accessibility guidelines measure it, and the choice
// of a text colour that stays readable on a coloured background.
#pragma once

#include "core/color/color_space.h"

namespace emberloom::color {

// (L1 + 0.05) / (L2 + 0.05) of the two colours' relative luminances, lighter over darker:
// 1 for equal colours, 21 for black and white. The alphas are ignored.
double contrastRatio(Argb a, Argb b);

// `over` drawn with its own alpha on the opaque `under`: the opaque colour that shows.
Argb composite(Argb over, Argb under);

// The one of `light` and `dark` to write on `background`: `light` when it reaches `minimum`
// there, else whichever of the two contrasts more.
Argb readableOn(Argb background, Argb light, Argb dark, double minimum = 4.5);

// `text` at the given opacity on `background`, made more opaque in steps of 1/255 until it
// reaches `minimum` (fully opaque at most): a softened text that stays readable.
Argb softenedOn(Argb text, double opacity, Argb background, double minimum = 4.5);

}  // namespace emberloom::color
