#pragma once
// How a button shows while it is pressed (Clip::shownPressed), the same in every backend:
// its whole look nudged down and darkened, drawn as one layer so that its parts darken
// together.
#include "platform/base/geometry.h"

namespace kestrove {

constexpr double kPressedNudge = 2;     // stage pixels down
constexpr double kPressedShade = 0.22;  // the share of its colour taken away

// The nudge in output pixels, applied after the clip's own matrix: `scale` output pixels a
// stage pixel, so a button inside a scaled clip moves as far as any other.
inline Matrix pressedNudge(double scale) { return {1, 0, 0, 1, 0, kPressedNudge * scale}; }

}  // namespace kestrove
