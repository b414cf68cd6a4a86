#pragma once
// How the stage meets the window: its default size, and window points mapped back to the
// stage (the stage is stretched exactly to the window in both directions, top-left).
#include "platform/base/geometry.h"

namespace kestrove {

struct WindowSize {
  int width = 0, height = 0;
};

// The largest window of the stage's aspect that fits a desktop area of `usable` pixels,
// leaving `decorationHeight` for the title bar.
WindowSize defaultWindowSize(WindowSize usable, WindowSize stage, int decorationHeight);

// A point in window coordinates to stage coordinates.
Point windowToStage(Point window, WindowSize windowSize, WindowSize stage);

}  // namespace kestrove
