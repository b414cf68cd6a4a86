// A frame repainted in part (changed regions, kept layers, kept glows) must look exactly
// like the same tree painted from scratch, after every kind of change the game makes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/stage_renderer.h"
#include "tests/render/pixels.h"
#include "tests/render/render_fixture.h"

namespace kestrove::test {
namespace {

// Puts one scene through a fixed list of changes and compares a renderer that lives through all of
// them with a new one built after each. The list, the press and release helpers and both tests act
// on the scene through its runtime and clips, and a change is never undone unless a later entry
// does it. A second test uses the regions that render returns, instead of pixels, to bound what a
// button press and its release repaint.
struct Change {
  const char* what;
  std::function<void(RenderScene&)> apply;
};

Clip& named(RenderScene& s, const char* name) { return *s.main->child(name); }

// In stage coordinates and from the bounds at the time of the call, so a release still lands on a
// clip that has moved since its press.
Point centreOf(const Clip& clip) {
  const Rect r = clip.stageBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}
void pressOn(RenderScene& s, const Clip& clip) {
  s.runtime->pointerDown(centreOf(clip));
  s.runtime->tick();
}
void releaseOn(RenderScene& s, const Clip& clip) {
  s.runtime->pointerUp(centreOf(clip));
  s.runtime->tick();
}

// Order matters, as each entry starts from the tree the ones before it left: "show again" needs
// "hide", putting the mover back needs its removal, and "release it" needs the press. The list is
// built once and serves both output sizes, so entries keep no state of their own.
const std::vector<Change>& changes() {
  static const std::vector<Change> list = {
      {"move by whole pixels", [](RenderScene& s) { s.mover->setPosition(340, 350); }},
      {"move by a fraction", [](RenderScene& s) { s.mover->setX(s.mover->x() + 0.4); }},
      {"move under another clip", [](RenderScene& s) { s.mover->setPosition(150, 280); }},
      {"move the glowing star", [](RenderScene& s) { named(s, "star").setX(200); }},
      {"change the glow",
       [](RenderScene& s) {
         GlowFilter g = fixtureGlow();
         g.blurX = 30;
         g.color = 0x40A0FF;
         named(s, "star").setGlow(g);
       }},
      {"remove the glow", [](RenderScene& s) { named(s, "star").setGlow(std::nullopt); }},
      {"fade a group", [](RenderScene& s) { named(s, "bubbles").setAlpha(0.2); }},
      {"hide", [](RenderScene& s) { named(s, "bubbles").setVisible(false); }},
      {"show again", [](RenderScene& s) { named(s, "bubbles").setVisible(true); }},
      {"new text", [](RenderScene& s) { named(s, "scoreTxt").setText("Score 98765"); }},
      {"move the mask",
       [](RenderScene& s) {
         named(s, "stripes").setMask(Rect{360, 80, 60, 200});
       }},
      {"bring to front", [](RenderScene& s) { named(s, "stripes").bringToFront(); }},
      {"add a clip",
       [](RenderScene& s) {
         ClipPtr tile = s.runtime->instantiate("Tile");
         tile->setPosition(700, 200);
         s.main->addChild(tile);
       }},
      {"move the whole scene", [](RenderScene& s) { s.main->setPosition(-12, 7); }},
      {"remove a clip", [](RenderScene& s) { s.main->removeChild(*s.mover); }},
      {"put it back elsewhere",
       [](RenderScene& s) {
         s.mover->setPosition(600, 260);
         s.main->addChild(s.mover);
       }},
      {"press it as a button",
       [](RenderScene& s) {
         s.mover->setButtonMode(true);
         pressOn(s, *s.mover);
       }},
      {"release it", [](RenderScene& s) { releaseOn(s, *s.mover); }},
  };
  return list;
}

class IncrementalRender : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(IncrementalRender, LooksLikeAFreshRenderAfterEveryChange) {
  const auto [width, height] = GetParam();
  RenderScene scene = makeRenderScene(40);
  StageRenderer kept(*scene.library);
  kept.setOutputSize(width, height);
  // Gives the first change an earlier frame to be repainted over.
  kept.render(*scene.runtime->stage());
  for (const Change& change : changes()) {
    scene.runtime->run([&] { change.apply(scene); });
    // Twice: the second frame after a change is the one that starts keeping layers.
    kept.render(*scene.runtime->stage());
    // Makes the second frame differ from the first, since a still one would draw nothing. The
    // pixel stays in the scene: y is set to 350, becomes 351 here, then 352 after the next change.
    scene.mover->setY(scene.mover->y() + 1);
    kept.render(*scene.runtime->stage());
    StageRenderer fresh(*scene.library);
    fresh.setOutputSize(width, height);
    fresh.render(*scene.runtime->stage());
    // cairo rasterises an anti-aliased edge under a clip a few levels differently from one
    // without; anything stale or misplaced differs by far more.
    const ImageDiff diff = compareImages(kept, fresh, 6);
    // A pixel counts once any channel is off by 7 or more; 6 still passes.
    EXPECT_EQ(diff.over, 0) << change.what << ": largest difference " << diff.largest;
  }
  // Without kept layers the comparisons above could pass and prove nothing about them.
  EXPECT_GT(kept.keptLayerBytes(), 0u) << "some layers were kept";
}

// The pressed look repaints the button's box, at rest and nudged, and nothing else; a still
// frame after it draws nothing.
TEST(PressedLook, RepaintsTheButtonsBoxOnlyWhenItChanges) {
  RenderScene scene = makeRenderScene();
  StageRenderer renderer(*scene.library);
  renderer.setOutputSize(800, 480);
  renderer.render(*scene.runtime->stage());
  scene.mover->setButtonMode(true);
  // Taken before the press, so it is the box at rest.
  const IntRect box = coveringPixels(scene.mover->stageBounds());
  // Each call renders a frame, so the second call in a step is the still frame.
  const auto painted = [&] {
    IntRect all;
    for (const IntRect& r : renderer.render(*scene.runtime->stage())) all = all.united(r);
    return all;
  };
  for (const char* step : {"press", "release"}) {
    if (step[0] == 'p') {
      pressOn(scene, *scene.mover);
    } else {
      releaseOn(scene, *scene.mover);
    }
    const IntRect changed = painted();
    EXPECT_TRUE(changed.contains(box)) << step;
    EXPECT_LE(changed.h, box.h + 8) << step << ": the box and its nudge, no more";
    EXPECT_TRUE(painted().empty()) << step << ": a still frame draws nothing";
  }
}

// The second size scales the 800 by 480 stage by about 1.37, so a move by whole stage pixels can
// end between output pixels: x = 340 falls at 465.8.
INSTANTIATE_TEST_SUITE_P(Outputs, IncrementalRender,
                         ::testing::Values(std::pair{800, 480}, std::pair{1096, 658}));

}  // namespace
}  // namespace kestrove::test
