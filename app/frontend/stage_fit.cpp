/*
 * Works out the first window size and turns window positions into stage positions, by plain
 * arithmetic without any state.
 */
#include "app/frontend/stage_fit.h"

#include <algorithm>

namespace kestrove {

WindowSize defaultWindowSize(WindowSize usable, WindowSize stage, int decorationHeight) {
  if (usable.width <= 0 || usable.height <= decorationHeight || stage.width <= 0 ||
      stage.height <= 0) {
    return stage;
  }
  const int room = usable.height - decorationHeight;
  const double aspect = static_cast<double>(stage.width) / stage.height;
  // The tighter side decides. For a usable 1000x1000, a 2:1 stage and a decoration of 48, the room
  // of 952 would allow a width of 1904, so the width is 1000 and the height 500.
  int width = std::min(usable.width, static_cast<int>(room * aspect));
  int height = static_cast<int>(width / aspect);
  return {std::max(1, width), std::max(1, height)};
}

Point windowToStage(Point window, WindowSize windowSize, WindowSize stage) {
  // Each axis has its own factor because the image is stretched: 800 stage units across 1600
  // window units map x 300 to 150. A zero size gives factor 1, avoiding a division by zero.
  const double sx = windowSize.width > 0 ? static_cast<double>(stage.width) / windowSize.width : 1;
  const double sy =
      windowSize.height > 0 ? static_cast<double>(stage.height) / windowSize.height : 1;
  return {window.x * sx, window.y * sy};
}

}  // namespace kestrove
