/*
 * Drives a running fixture through pointer events and frame ticks. A clip tap first looks for a
 * point where hit testing reaches the clip, then presses and releases there.
 */
#include "tests/support/player_steps.h"

#include <stdexcept>

namespace kestrove {
namespace {

bool isInside(const Clip* hit, const Clip& clip) {
  for (const Clip* c = hit; c; c = c->parent()) {
    if (c == &clip) return true;
  }
  return false;
}

}  // namespace

bool tapClip(Runtime& runtime, const ClipPtr& clip) {
  if (!clip || !clip->attached()) return false;
  const Rect b = clip->stageBounds();
  // 26 steps are the centre plus 25 grid points at 0.1, 0.3, 0.5, 0.7 and 0.9 of each side: step 1
  // is (0.1, 0.1), step 25 is (0.9, 0.9).
  for (int step = 0; step < 26; ++step) {
    const Point p = step == 0 ? Point{b.x + b.w / 2, b.y + b.h / 2}
                              : Point{b.x + b.w * (0.1 + 0.2 * ((step - 1) % 5)),
                                      b.y + b.h * (0.1 + 0.2 * ((step - 1) / 5))};
    const ClipPtr hit = runtime.hitTest(p);
    if (!hit || !isInside(hit.get(), *clip)) continue;
    tapAt(runtime, p);
    return true;
  }
  return false;
}

void tapAt(Runtime& runtime, Point p) {
  runtime.pointerDown(p);
  runtime.tick();
  runtime.pointerUp(p);
  runtime.tick();
}

void settleWithin(Runtime& runtime, int maxTicks) {
  for (int i = 0; i < maxTicks && !runtime.busyReasons().empty(); ++i) runtime.tick();
  // Asked again because the loop also ends when the ticks run out; settling on the very last tick
  // still counts.
  if (!runtime.busyReasons().empty()) throw std::runtime_error("the fixture level never settles");
}

void giveItem(LevelEngine& engine, int item) {
  engine.runtime().run([&] {
    LevelState& state = engine.state();
    state.OBJECTTAKE_ARR[item][1] = 1;
    state.GME_ARRAY.insert(state.GME_ARRAY.begin(), item);
    engine.OBJ_ARRANGE_FUN();
  });
}

}  // namespace kestrove
