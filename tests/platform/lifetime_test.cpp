// Instance lifetime across keyframe spans, motion tweens, and handles that never dangle.
#include <gtest/gtest.h>

#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

// Jumps the main timeline of one six-frame scene back and forth and checks which instances
// survive, which are replaced and what an old handle still does. The layers differ in their spans:
// some run through all six frames, some are broken by an empty keyframe at frame 3, and one is
// tweened. Each test gets a fresh driver and moves with show(), then compares the handle it took
// earlier with what the same path finds now. The last tests leave the timeline and cover clips
// that code creates, moves or drops.
const char* kScene = R"({
  "Main": {"frames": 6, "labels": {"v1": 1, "v2": 3, "v3": 5}, "layers": [
    {"name": "room", "keyframes": [
      {"frame": 1, "instance": {"symbol": "Box", "name": "view"}},
      {"frame": 3, "instance": {"symbol": "Box", "name": "view", "x": 50}},
      {"frame": 5}]},
    {"name": "spot", "keyframes": [
      {"frame": 1, "instance": {"symbol": "Spot", "name": "spot"}},
      {"frame": 3},
      {"frame": 5, "instance": {"symbol": "Spot", "name": "spot"}}]},
    {"name": "panel", "keyframes": [{"frame": 1, "instance": {"symbol": "Panel", "name": "panel"}}]},
    {"name": "auto", "keyframes": [{"frame": 1, "instance": {"symbol": "Looper", "name": "looper"}}]},
    {"name": "tweened", "keyframes": [
      {"frame": 1, "instance": {"symbol": "Box", "name": "box", "tween": true}},
      {"frame": 5, "instance": {"symbol": "Box", "name": "box", "x": 100, "alpha": 0}}]},
    {"name": "hud", "keyframes": [
      {"frame": 1, "textField": {"name": "scoreTxt", "box": [0, 0, 100, 20], "text": "0"}},
      {"frame": 3}, {"frame": 5, "textField": {"name": "scoreTxt", "box": [0, 0, 100, 20], "text": "0"}}]}]},
  "Spot": {"frames": 2},
  "Panel": {"layers": [{"keyframes": [{"frame": 1, "instance": {"symbol": "Box", "name": "item"}}]}]},
  "Looper": {"frames": 3, "playsByItself": true},
  "Box": {"layers": [{"keyframes": [{"frame": 1, "shapes": [{"rect": [0, 0, 10, 10], "fill": "#fff"}]}]}]}
})";

// The driver is declared first because rt and main are initialised from it, in declaration order.
class Lifetime : public testing::Test {
 protected:
  std::unique_ptr<HeadlessDriver> d = test::scene(kScene);
  Runtime& rt = d->runtime();
  ClipPtr main = d->root();
  void show(int frame) {
    rt.run([&] { main->gotoAndStop(frame); });
  }
};

TEST_F(Lifetime, WithinASpanTheSameInstanceIsKeptWithWhatCodeDidToIt) {
  ClipPtr view = d->clip("view");
  view->setX(33);
  view->fields.num = 7;
  show(2);
  // The keyframe at frame 3 says x = 50, but setX above has claimed the position, so 33 stays.
  show(4);  // a later keyframe of the same span
  EXPECT_EQ(d->clip("view"), view);
  EXPECT_EQ(view->x(), 33);  // the code's position wins over the keyframe's
  EXPECT_EQ(view->fields.num, 7);
  // The panel has one keyframe that lasts all six frames, so its child must survive the jump to 6
  // as well.
  ClipPtr item = d->clip("panel/item");
  item->fields.dx = 5;
  show(6);
  EXPECT_EQ(d->clip("panel/item"), item);
  EXPECT_EQ(item->fields.dx, 5);
}

TEST_F(Lifetime, ALaterKeyframeOfTheSpanMovesAnInstanceCodeHasNotMoved) {
  ClipPtr view = d->clip("view");
  show(3);
  EXPECT_EQ(d->clip("view"), view);
  EXPECT_EQ(view->x(), 50);
}

TEST_F(Lifetime, LeavingASpanDestroysTheInstanceAndItsHandleTurnsHarmless) {
  ClipPtr spot = d->clip("spot");
  EXPECT_TRUE(spot->attached());
  // The empty keyframe at frame 3 ends the span that began at frame 1.
  show(3);
  EXPECT_EQ(main->findChild("spot"), nullptr);
  EXPECT_FALSE(spot->attached());
  EXPECT_EQ(spot->parent(), nullptr);
  EXPECT_EQ(spot->runtime(), nullptr);
  // Taken after the instance is gone, so an unchanged number afterwards shows that the calls on
  // the dead handle altered nothing in the runtime.
  const uint64_t revision = rt.revision();
  spot->gotoAndPlay(2);
  spot->setFrameAction(1, [] { FAIL() << "a destroyed clip ran an action"; });
  spot->on(PointerEventType::Tap, "t", [](const PointerEvent&) {});
  spot->setVisible(false);
  EXPECT_EQ(rt.revision(), revision);
  // If the dead clip were still being played, these ticks would move it off frame 1.
  d->frames(3);
  EXPECT_EQ(spot->currentFrame(), 1);
}

TEST_F(Lifetime, EnteringASpanCreatesAFreshInstanceStoppedOnFrame1) {
  ClipPtr first = d->clip("spot");
  // Marks the old instance with a frame and a position, so that reusing it would be noticed.
  rt.run([&] {
    first->gotoAndStop(2);
    first->setX(77);
  });
  // Jumps from 1 straight to 5 without showing the empty frame 3. The symbol and name are equal in
  // both spans, so only the span can tell the instances apart.
  show(5);
  ClipPtr fresh = d->clip("spot");
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->currentFrame(), 1);
  EXPECT_FALSE(fresh->isPlaying());
  EXPECT_EQ(fresh->x(), 0);
  show(1);  // and back: fresh again
  EXPECT_NE(d->clip("spot"), fresh);
}

TEST_F(Lifetime, TextFieldsKeepTheirTextWithinASpanOnly) {
  d->clip("scoreTxt")->setText("120");
  show(2);
  EXPECT_EQ(d->clip("scoreTxt")->text(), "120");
  show(3);
  EXPECT_EQ(main->findChild("scoreTxt"), nullptr);
  // The field is created anew in the second span and starts from the text in the content, not from
  // "120".
  show(5);
  EXPECT_EQ(d->clip("scoreTxt")->text(), "0");
}

TEST_F(Lifetime, ASymbolThatPlaysByItselfPlaysFromFrame1AndIsNotBusy) {
  ClipPtr looper = d->clip("looper");
  EXPECT_TRUE(looper->isPlaying());
  // Three frames long: two ticks lead from 1 to 3, and the next one wraps to 1.
  d->frames(2);
  EXPECT_EQ(looper->currentFrame(), 3);
  d->frames(1);
  EXPECT_EQ(looper->currentFrame(), 1);
  EXPECT_TRUE(rt.busyReasons().empty());
  rt.run([&] { main->play(); });
  // Exactly one reason although the looper is playing too: a symbol that plays by itself does not
  // count.
  ASSERT_EQ(rt.busyReasons().size(), 1u);
  EXPECT_NE(rt.busyReasons()[0].find("is playing"), std::string::npos);
}

TEST_F(Lifetime, AMotionTweenPlacesTheInstanceFrameByFrame) {
  ClipPtr box = d->clip("box");
  // Four steps lie between the keyframes at 1 and 5, so frame 2 is a quarter of the way: x = 25,
  // alpha = 0.75. Frame 6 holds the end values.
  const double xs[] = {0, 25, 50, 75, 100, 100};
  const double alphas[] = {1, 0.75, 0.5, 0.25, 0, 0};
  for (int f = 1; f <= 6; ++f) {
    show(f);
    EXPECT_EQ(d->clip("box"), box);
    EXPECT_DOUBLE_EQ(box->x(), xs[f - 1]) << "frame " << f;
    EXPECT_DOUBLE_EQ(box->alpha(), alphas[f - 1]) << "frame " << f;
  }
  // Once code places it, the timeline leaves it alone.
  show(1);
  box->setX(-5);
  // The tween would put it at 50 here.
  show(3);
  EXPECT_EQ(box->x(), -5);
}

TEST_F(Lifetime, AnActionThatDestroysItsOwnClipIsSafe) {
  ClipPtr spot = d->clip("spot");
  bool after = false;
  rt.run([&] {
    // Captures spot by value, so the action holds its own handle to the clip it destroys. The flag
    // set at the end proves that the action ran through.
    spot->setFrameAction(2, [&, spot] {
      main->gotoAndStop(3);  // destroys spot while its action runs
      spot->setX(10);
      spot->gotoAndStop(1);
      after = true;
    });
    spot->gotoAndStop(2);
  });
  EXPECT_TRUE(after);
  EXPECT_FALSE(spot->attached());
}

TEST_F(Lifetime, HandlesOutliveTheRuntime) {
  ClipPtr item = d->clip("panel/item");
  ClipPtr panel = d->clip("panel");
  panel->on(PointerEventType::Tap, "keep", [panel](const PointerEvent&) {});  // a cycle to break
  // Destroys the runtime, so rt refers to nothing from here on and only the handles may be used.
  d.reset();
  EXPECT_EQ(item->parent(), nullptr);
  item->gotoAndStop(1);
  item->setX(3);
  EXPECT_EQ(panel->findChild("item"), nullptr);
  EXPECT_FALSE(panel->attached());
}

TEST_F(Lifetime, AChildHeldByCodeOutlivesItsDroppedParent) {
  ClipPtr overlay = rt.instantiate("Panel");
  ClipPtr item = overlay->child("item");
  // The overlay was never put on the stage, so this handle was what kept it. The child lives on
  // through its own handle, and its path shrinks to its own name.
  overlay.reset();
  EXPECT_EQ(item->parent(), nullptr);
  EXPECT_EQ(item->path(), "item");
  item->bringToFront();
  EXPECT_FALSE(item->attached());
}

TEST_F(Lifetime, CodeMadeChildrenGoOnTopAndCanBeMovedAndRemoved) {
  ClipPtr overlay = rt.instantiate("Panel");
  EXPECT_FALSE(overlay->attached());
  rt.stage()->addChild(overlay);
  EXPECT_TRUE(overlay->attached());
  // The main timeline is child 0 of the stage, so the added clip comes next.
  EXPECT_EQ(rt.stage()->childIndex(*overlay), 1);
  // A timeline child moved into another parent leaves its layer; the timeline makes no copy.
  ClipPtr view = d->clip("view");
  overlay->addChild(view);
  EXPECT_EQ(view->parent(), overlay.get());
  EXPECT_EQ(main->findChild("view"), nullptr);
  // Still within the span of view, where the timeline might be tempted to fill the empty layer
  // again.
  show(2);
  EXPECT_EQ(main->findChild("view"), nullptr);
  rt.stage()->removeChild(*overlay);
  EXPECT_FALSE(overlay->attached());
  EXPECT_FALSE(view->attached());
  // Unlike a clip the timeline destroyed, a removed clip keeps its runtime as long as code holds
  // it.
  EXPECT_NE(overlay->runtime(), nullptr);  // still usable, and can come back
  rt.stage()->addChild(overlay);
  EXPECT_TRUE(view->attached());
}

TEST_F(Lifetime, NewTimelineInstancesKeepTheirLayerOrder) {
  show(3);
  // The spot is created again while the panel has been there all along. Appending it as the newest
  // child would put it above the panel; its layer has to decide the place.
  show(5);
  // spot (layer 1) comes back below panel (layer 2) and above nothing of layer 0 (empty now).
  const int spot = main->childIndex(*d->clip("spot"));
  const int panel = main->childIndex(*d->clip("panel"));
  EXPECT_LT(spot, panel);
}

}  // namespace
}  // namespace kestrove
