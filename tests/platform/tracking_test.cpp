// What the renderer and the replay runner track: revisions and what keeps the game busy.
#include <gtest/gtest.h>

#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

// Both panels use the same symbol, so a change in one can be checked against an untouched twin.
// Only frame 3 of Panel draws a shape, which makes going there a visible change.
const char* kScene = R"({
  "Main": {"layers": [
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Panel", "name": "left"}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Panel", "name": "right"}}]}]},
  "Panel": {"frames": 3, "layers": [
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Dot", "name": "dot"}}]},
    {"keyframes": [{"frame": 1}, {"frame": 3, "shapes": [{"rect": [0, 0, 5, 5], "fill": "#fff"}]}]}]},
  "Dot": {}
})";

// ownRevision follows changes to the clip itself, treeRevision also those below it. Moving dot
// must therefore raise the trees of left and main, but neither left's own count nor anything in
// right.
TEST(Revisions, AChangeBumpsItsClipAndItsAncestorsOnly) {
  auto d = test::scene(kScene);
  ClipPtr main = d->root(), left = d->clip("left"), right = d->clip("right"),
          dot = d->clip("left/dot");
  struct Snapshot {
    uint64_t mainTree, leftOwn, leftTree, rightTree, dotOwn;
  };
  auto snap = [&] {
    return Snapshot{main->treeRevision(), left->ownRevision(), left->treeRevision(),
                    right->treeRevision(), dot->ownRevision()};
  };

  Snapshot before = snap();
  dot->setX(4);
  Snapshot after = snap();
  EXPECT_GT(after.dotOwn, before.dotOwn);
  EXPECT_GT(after.leftTree, before.leftTree);
  EXPECT_GT(after.mainTree, before.mainTree);
  EXPECT_EQ(after.leftOwn, before.leftOwn);
  EXPECT_EQ(after.rightTree, before.rightTree);

  // Visible changes of every kind bump the revision; things nobody sees do not.
  const std::pair<const char*, std::function<void()>> visible[] = {
      {"visibility", [&] { left->setVisible(false); }},
      {"alpha", [&] { left->setAlpha(0.5); }},
      {"mask",
       [&] {
         left->setMask(Rect{0, 0, 10, 10});
       }},
      {"glow", [&] { left->setGlow(GlowFilter{}); }},
      {"frame with new art", [&] { left->gotoAndStop(3); }},
      {"stacking", [&] { left->bringToFront(); }},
  };
  // The entries run in order on the same clip, and each sees what the earlier ones left. The
  // checks after the loop rely on that: left is by then on frame 3 with alpha 0.5.
  for (const auto& [what, change] : visible) {
    const uint64_t rev = d->runtime().revision();
    change();
    EXPECT_GT(d->runtime().revision(), rev) << what;
  }
  const uint64_t rev = d->runtime().revision();
  left->gotoAndStop(3);  // already there
  left->setMouseEnabled(false);
  left->fields.num = 3;
  left->setAlpha(0.5);  // unchanged
  // left is stopped, so passing ticks must not raise the revision either.
  d->frames(3);
  EXPECT_EQ(d->runtime().revision(), rev);
}

TEST(Busy, PlayingClipsTweensAndDelaysAreReportedUntilDone) {
  auto d = test::scene(kScene);
  Runtime& rt = d->runtime();
  EXPECT_TRUE(rt.busyReasons().empty());
  rt.run([&] {
    d->clip("left")->play();
    rt.tween(d->clip("right"), 10, std::nullopt, 0.1);
    rt.delay(500, [] {});
  });
  const auto reasons = rt.busyReasons();
  // Fatal, because the lines below index three entries.
  ASSERT_EQ(reasons.size(), 3u);
  EXPECT_EQ(reasons[0], "clip \"left\" is playing (frame 1 of 3)");
  EXPECT_EQ(reasons[1], "clip \"right\" is tweening");
  EXPECT_EQ(reasons[2], "1 delay(s) pending, the next due at 500 ms");
  // A playing clip would loop and keep the runtime busy for good, so it is stopped by hand. The
  // tween and the delay end by themselves within the 600 ms.
  d->clip("left")->stop();
  d->ms(600);
  EXPECT_TRUE(rt.busyReasons().empty());
  EXPECT_FALSE(rt.nextWakeMs());
}

}  // namespace
}  // namespace kestrove
