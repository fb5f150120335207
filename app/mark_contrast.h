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

// The result field's colours, in every window: green text on white.
inline constexpr MarkColour kResultTextColour{0, 127, 0};
inline constexpr MarkColour kResultBackground{255, 255, 255};

// The open box drawn under each space of a shown password (a space at either end is otherwise
// invisible): the text's colour faded most of the way into the background, so that it is seen
// and plainly no character.
MarkColour SpaceMarkColour(MarkColour text, MarkColour background);

// `colour` itself where it is readable on `background`, else the same hue made darker (on a light
// background) or lighter (on a dark one) until it is.
MarkColour ReadableOn(MarkColour colour, MarkColour background);

}  // namespace tessaro
