#pragma once
// `look NAME PATH` and the query `changed NAME`: the stage's pixels in a box, drawn by the
// same renderer as the window at the stage's own size, kept to compare with the same box
// later (a button pressed and at rest, a face before and after its beat).
#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/display/runtime.h"
#include "platform/render/region.h"

namespace kestrove::replay {

struct StageLook {
  IntRect box;                   // stage pixels
  std::vector<uint32_t> pixels;  // row by row
};

// The pixels of `box` (in stage coordinates, grown to whole pixels and cut to the stage) as
// the stage shows them now. An empty box when nothing of it is on the stage.
StageLook lookAt(Runtime& runtime, const Rect& box);
// Whether the same box shows other pixels now.
bool lookChanged(Runtime& runtime, const StageLook& before);

}  // namespace kestrove::replay
