/*
 * Draws the whole stage off screen and keeps the pixels of one box. lookAt() clips the box first,
 * and lookChanged() draws again and compares the same box exactly, so one differing pixel counts.
 */
#include "app/replay/stage_look.h"

#include <cmath>
#include <cstring>

#include "platform/render/stage_renderer.h"

namespace kestrove::replay {
namespace {

// The box must lie inside the stage and not be empty, since rows are copied unchecked.
std::vector<uint32_t> pixelsOf(Runtime& runtime, const IntRect& box) {
  const StageInfo& stage = runtime.library().stage;
  StageRenderer renderer(runtime.library(), 0);
  renderer.setOutputSize(static_cast<int>(stage.width), static_cast<int>(stage.height));
  renderer.render(*runtime.stage());
  std::vector<uint32_t> out(static_cast<size_t>(box.w) * static_cast<size_t>(box.h));
  for (int row = 0; row < box.h; ++row) {
    // Four bytes a pixel: for a box at x 10, y 5, row 2 starts at 7 strides plus 40 bytes.
    const unsigned char* from =
        renderer.pixels() + static_cast<size_t>(box.y + row) * renderer.stride() + box.x * 4;
    std::memcpy(&out[static_cast<size_t>(row) * box.w], from, static_cast<size_t>(box.w) * 4);
  }
  return out;
}

}  // namespace

StageLook lookAt(Runtime& runtime, const Rect& box) {
  const StageInfo& stage = runtime.library().stage;
  const IntRect whole{0, 0, static_cast<int>(stage.width), static_cast<int>(stage.height)};
  StageLook look;
  look.box = coveringPixels(box).intersected(whole);
  if (!look.box.empty()) look.pixels = pixelsOf(runtime, look.box);
  return look;
}

bool lookChanged(Runtime& runtime, const StageLook& before) {
  // An empty box never counts as changed, and nothing is drawn for it.
  return !before.box.empty() && pixelsOf(runtime, before.box) != before.pixels;
}

}  // namespace kestrove::replay
