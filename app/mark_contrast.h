// The marks' colours stay readable on the field's background, light or dark: a rule every
// window applies to the same colours, so a red star is the same readable red in each.
#pragma once

#include "field_mark.h"

namespace tessaro {

// The least contrast a mark's colour keeps against the field's background (the level asked of
// body text).
inline constexpr double kMinMarkContrast = 4.5;

// The contrast ratio of two colours, 1 to 21, from their relative luminance.
double ContrastRatio(MarkColour a, MarkColour b);

// `colour` itself where it is readable on `background`, else the same hue made darker (on a light
// background) or lighter (on a dark one) until it is.
MarkColour ReadableOn(MarkColour colour, MarkColour background);

}  // namespace tessaro
