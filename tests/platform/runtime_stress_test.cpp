// Random sequences of what game code does (moving timelines, adding and removing clips,
// listeners that move things, tweens, delays, pointer input) must keep the tree consistent
// and never touch freed memory (this test is most useful under the sanitizers).
#include <gtest/gtest.h>

#include <random>

#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

// Clips nest several levels deep, and what is present depends on the frame: spot starts on Main's
// frame 2, m1 is missing on View's frame 2, and inner exists only from Spot's frame 2. Random
// jumps therefore keep placing and removing whole branches, while Loop plays without being asked
// to.
const char* kScene = R"({
  "Main": {"frames": 4, "labels": {"a1": 1, "a2": 2, "a3": 3, "a4": 4}, "layers": [
    {"keyframes": [{"frame": 1, "shapes": [{"rect": [0, 0, 800, 480], "fill": "#222"}]}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "View", "name": "view"}},
                   {"frame": 3, "instance": {"symbol": "View", "name": "view", "x": 20, "tween": true}},
                   {"frame": 4, "instance": {"symbol": "View", "name": "view", "x": 60}}]},
    {"keyframes": [{"frame": 1}, {"frame": 2, "instance": {"symbol": "Spot", "name": "spot", "x": 300}}]}]},
  "View": {"frames": 3, "layers": [
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Spot", "name": "m1", "x": 50, "y": 50}},
                   {"frame": 2}, {"frame": 3, "instance": {"symbol": "Spot", "name": "m1"}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Spot", "name": "m2", "x": 200, "y": 50}}]}]},
  "Spot": {"frames": 3, "layers": [
    {"keyframes": [{"frame": 1, "shapes": [{"rect": [0, 0, 80, 80], "fill": "#a55"}]},
                   {"frame": 2, "instance": {"symbol": "Loop", "name": "inner"}}]}]},
  "Loop": {"frames": 5, "playsByItself": true, "layers": [
    {"keyframes": [{"frame": 1, "shapes": [{"ellipse": [10, 10, 10, 10], "fill": "#fff"}]}]}]}
})";

// Every clip in the tree points back at its parent and counts as attached.
void checkTree(const Clip& c, int& clips) {
  ++clips;
  // A fatal check in a helper returns from this call only. The callers up the recursion go on with
  // their remaining children, so one broken branch does not hide another.
  ASSERT_TRUE(c.attached()) << c.path();
  for (const ClipPtr& child : c.childClips()) {
    ASSERT_EQ(child->parent(), &c) << child->path();
    checkTree(*child, clips);
  }
}

// The parameter is the random seed, so a failing case can be repeated by its number. Numbers drawn
// as arguments of one call, as for the tween, may be drawn in another order by another compiler.
class RuntimeStress : public testing::TestWithParam<unsigned> {};

TEST_P(RuntimeStress, RandomGameCodeKeepsTheTreeConsistent) {
  auto d = test::scene(kScene);
  Runtime& rt = d->runtime();
  std::mt19937 rng(GetParam());
  // Gives 0 to n-1. n must be above zero, since a remainder by zero is undefined.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<ClipPtr> held;  // handles game code keeps, some of them long dead
  // Picks from all clips below and including the root, or, one time in three, from the held
  // handles, so detached clips get requests too.
  auto anyClip = [&]() -> ClipPtr {
    std::vector<ClipPtr> all{d->root()};
    // Walks by index because the loop appends to the vector it reads, and growth would invalidate
    // iterators.
    for (size_t i = 0; i < all.size(); ++i)
      for (const ClipPtr& c : all[i]->childClips()) all.push_back(c);
    if (!held.empty() && pick(3) == 0) return held[pick(static_cast<int>(held.size()))];
    return all[pick(static_cast<int>(all.size()))];
  };

  for (int step = 0; step < 20000; ++step) {
    rt.run([&] {
      ClipPtr c = anyClip();
      switch (pick(12)) {
        case 0:
          // Reaches one past the last frame, so out-of-range requests are part of the mix.
          c->gotoAndStop(1 + pick(c->totalFrames() + 1));
          break;
        case 1:
          c->gotoAndPlay(1 + pick(c->totalFrames()));
          break;
        case 2:
          c->stop();
          break;
        case 3:
          // The action picks its clip when it runs, so a frame change can set off another one
          // anywhere in the tree.
          c->setFrameAction(1 + pick(c->totalFrames()),
                            [&, c] { anyClip()->gotoAndStop(1 + pick(3)); });
          break;
        case 4:
          c->on(PointerEventType::Tap, "t",
                [&](const PointerEvent& e) { e.currentTarget->nextFrame(); });
          break;
        case 5:
          // Moving the root can remove the clip whose listener is running at that moment.
          c->on(PointerEventType::Release, "r",
                [&](const PointerEvent&) { d->root()->gotoAndStop(1 + pick(4)); });
          break;
        case 6:
          // Durations run from 0 to 0.29 seconds, so tweens of no length occur as well.
          rt.tween(c, pick(800), pick(480), 0.01 * pick(30),
                   pick(2) ? Easing::Default : Easing::SineIn,
                   [&] { anyClip()->setVisible(pick(4) != 0); });
          break;
        case 7:
          rt.delay(pick(200), [&] { anyClip()->gotoAndPlay(1); });
          break;
        case 8:
          // Only the stage is kept from being moved. c may be p itself or one of its ancestors,
          // and addChild has to cope with that.
          if (ClipPtr p = anyClip(); p->attached() && c.get() != rt.stage().get()) p->addChild(c);
          break;
        case 9:
          // The root stays in place because anyClip starts its walk there.
          if (c->parent() && c != d->root()) c->parent()->removeChild(*c);
          break;
        case 10:
          held.push_back(c);
          break;
        case 11:
          c->bringToFront();
          break;
      }
    });
    // Down and up are drawn separately, so releases without a press and repeated presses both
    // happen.
    if (pick(3) == 0)
      rt.pointerDown({static_cast<double>(pick(800)), static_cast<double>(pick(480))});
    if (pick(3) == 0)
      rt.pointerUp({static_cast<double>(pick(800)), static_cast<double>(pick(480))});
    d->frames(1);
    // The full walk starts at the stage, above the root, and runs on every fiftieth step only to
    // keep 20000 steps affordable.
    if (step % 50 == 0) {
      int clips = 0;
      checkTree(*rt.stage(), clips);
      ASSERT_LT(clips, 10000);
    }
  }
  d.reset();  // handles outlive the runtime
  // Calls on a clip must still work once the runtime is gone, and each one must report itself
  // detached, even if it was in the tree until the end.
  for (const ClipPtr& c : held) {
    c->gotoAndPlay(2);
    c->setX(1);
    EXPECT_FALSE(c->attached());
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RuntimeStress, testing::Values(1u, 2u, 3u, 20261223u));

}  // namespace
}  // namespace kestrove
