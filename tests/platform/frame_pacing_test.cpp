// The window's pacing of the clock (FramePacer, through the headless driver's wall clock):
// a tap after an idle spell of any length is handled at the present, and every frame of the
// animation it starts is drawn, also when drawing a frame takes longer than a frame.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

const char* kScene = R"({
  "Main": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Box", "name": "box"}}]}]},
  "Box": {"layers": [{"keyframes": [{"frame": 1, "shapes": [{"rect": [0, 0, 20, 20], "fill": "#c84"}]}]}]}
})";

struct IdleCase {
  const char* what;
  double idleMs;
  bool secondTimer;  // a level's one-second timer runs through the spell
  double frameCostMs;
};

TEST(FramePacing, ATapAfterAnIdleSpellIsHandledNowAndEveryFrameOfItsAnimationIsDrawn) {
  const std::vector<IdleCase> cases = {
      {"a short pause", 200, false, 0},
      {"ten seconds", 10'000, false, 0},
      {"an hour", 3'600'000, false, 0},
      {"ten seconds, timer running", 10'000, true, 0},
      {"an hour, timer running", 3'600'000, true, 0},
      {"frames that take 50 ms to draw", 10'000, false, 50},
  };
  for (const IdleCase& c : cases) {
    auto d = test::scene(kScene, 30);
    Runtime& rt = d->runtime();
    const double start = rt.nowMs();
    ClipPtr box = d->clip("box");
    if (c.secondTimer) rt.every(1000, [] {});
    double handledAt = -1;
    rt.stage()->on(PointerEventType::Press, "tap", [&](const PointerEvent&) {
      handledAt = rt.nowMs();
      rt.tween(box, 300, std::nullopt, 0.5);  // 15 frames at 30 per second
    });
    d->wall(c.idleMs);
    const double present = start + d->wallMs();
    rt.pointerDown({400, 240});  // the window queues it as it arrives
    std::vector<double> shown;
    const uint64_t before = d->framesDrawn();
    d->wall(
        2000, [&] { shown.push_back(box->x()); }, c.frameCostMs);

    EXPECT_GE(handledAt, present) << c.what;
    EXPECT_LE(handledAt, present + rt.frameMs() + 1e-6) << c.what;
    ASSERT_EQ(shown.size(), 15u) << c.what << ": every frame of the flight is drawn";
    EXPECT_EQ(d->framesDrawn() - before, 15u) << c.what;
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]) << c.what;
    EXPECT_DOUBLE_EQ(shown.back(), 300) << c.what;
  }
}

}  // namespace
}  // namespace kestrove
