// Pointer input: hit testing, bubbling, taps, the input lock and listeners.
#include <gtest/gtest.h>

#include <map>

#include "tests/platform/content_fixture.h"

namespace kestrove {
namespace {

// Two buttons side by side inside a panel; a masked clip; a hidden one; an invisible hit zone.
const char* kScene = R"({
  "Main": {"layers": [
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Panel", "name": "panel", "x": 100, "y": 100}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Button", "name": "masked", "x": 400, "y": 100,
                                             "mask": [400, 100, 30, 40]}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Button", "name": "hidden", "x": 600, "y": 100}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Zone", "name": "zone", "x": 600, "y": 300}}]}]},
  "Panel": {"layers": [
    {"keyframes": [{"frame": 1, "shapes": [{"rect": [0, 0, 250, 100], "fill": "#444"}]}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Button", "name": "a", "x": 10, "y": 10}}]},
    {"keyframes": [{"frame": 1, "instance": {"symbol": "Button", "name": "b", "x": 130, "y": 10}}]}]},
  "Button": {"layers": [{"keyframes": [{"frame": 1, "shapes": [{"rect": [0, 0, 100, 50], "fill": "#c33"}]}]}]},
  "Zone": {"layers": [{"keyframes": [{"frame": 1, "shapes": [{"ellipse": [0, 0, 30, 30], "fill": "#0000", "hit": true}]}]}]}
})";

const Point kOnA{150, 130}, kOnB{270, 130}, kOnPanel{200, 180}, kNowhere{50, 400};

class Input : public testing::Test {
 protected:
  void SetUp() override {
    d->clip("hidden")->setVisible(false);
    for (const char* path : {"panel", "panel/a", "panel/b", "masked", "zone"})
      listen(d->clip(path), d->clip(path)->name());
    listen(rt.stage(), "stage");
  }
  void listen(const ClipPtr& c, const std::string& name) {
    names[c.get()] = name;
    const std::pair<PointerEventType, const char*> kinds[] = {
        {PointerEventType::Press, "press"},
        {PointerEventType::Release, "release"},
        {PointerEventType::Tap, "tap"}};
    for (auto [type, word] : kinds)
      c->on(type, "log", [this, name, word = std::string(word)](const PointerEvent& e) {
        log.push_back(word + " " + name +
                      (e.target != e.currentTarget ? " (from " + names[e.target.get()] + ")" : ""));
      });
  }
  std::vector<std::string> gesture(Point down, Point up) {
    log.clear();
    d->press(down);
    d->release(up);
    return log;
  }

  std::unique_ptr<HeadlessDriver> d = test::scene(kScene);
  Runtime& rt = d->runtime();
  std::vector<std::string> log;
  std::map<const Clip*, std::string> names;
};

using Log = std::vector<std::string>;

// The truth table of runtime_input.cpp, case by case.
TEST_F(Input, PressReleaseAndTapFollowTheGestureTable) {
  EXPECT_EQ(gesture(kOnA, kOnA),
            (Log{"press a", "press panel (from a)", "press stage (from a)", "release a",
                 "release panel (from a)", "release stage (from a)", "tap a", "tap panel (from a)",
                 "tap stage (from a)"}));
  // Released on another clip: both chains hear the release, each clip once; no tap.
  EXPECT_EQ(gesture(kOnA, kOnB),
            (Log{"press a", "press panel (from a)", "press stage (from a)", "release b",
                 "release panel (from b)", "release stage (from b)", "release a (from b)"}));
  // Released outside every clip: the press target still hears it.
  EXPECT_EQ(gesture(kOnA, kNowhere),
            (Log{"press a", "press panel (from a)", "press stage (from a)", "release stage",
                 "release a (from stage)", "release panel (from stage)"}));
  // Pressed on nothing, released on a clip: a release only.
  EXPECT_EQ(gesture(kNowhere, kOnB),
            (Log{"press stage", "release b", "release panel (from b)", "release stage (from b)"}));
  // The panel's own shape is hit between the buttons.
  EXPECT_EQ(gesture(kOnPanel, kOnPanel),
            (Log{"press panel", "press stage (from panel)", "release panel",
                 "release stage (from panel)", "tap panel", "tap stage (from panel)"}));
}

TEST_F(Input, TheInputLockDropsTapsAndPressesButNotReleases) {
  rt.setInputLocked(true);
  EXPECT_EQ(gesture(kOnA, kOnA),
            (Log{"release a", "release panel (from a)", "release stage (from a)"}));
  // Unlocking between press and release does not make a tap of a dropped press.
  log.clear();
  d->press(kOnA);
  rt.setInputLocked(false);
  d->release(kOnA);
  EXPECT_EQ(log.back(), "release stage (from a)");
  // Locked during the gesture: the press went through, the tap is dropped.
  log.clear();
  d->press(kOnA);
  rt.setInputLocked(true);
  d->release(kOnA);
  EXPECT_EQ(log, (Log{"press a", "press panel (from a)", "press stage (from a)", "release a",
                      "release panel (from a)", "release stage (from a)"}));
}

TEST_F(Input, ClipsOutsideTheMainTimelineIgnoreTheLock) {
  ClipPtr overlay = rt.instantiate("Button");
  overlay->setPosition(0, 400);
  rt.stage()->addChild(overlay);
  listen(overlay, "overlay");
  rt.setInputLocked(true);
  const Log got = gesture({10, 410}, {10, 410});
  EXPECT_EQ(got.front(), "press overlay");
  EXPECT_EQ(got.back(), "tap stage (from overlay)");
}

TEST_F(Input, InputFlagsMasksAndVisibilityDecideTheTarget) {
  ClipPtr panel = d->clip("panel"), a = d->clip("panel/a");
  EXPECT_EQ(rt.hitTest(kOnA), a);
  panel->setMouseChildren(false);  // the panel takes its children's hits
  EXPECT_EQ(rt.hitTest(kOnA), panel);
  panel->setMouseChildren(true);
  a->setMouseEnabled(false);  // a is skipped: the panel's shape beneath takes it
  EXPECT_EQ(rt.hitTest(kOnA), panel);
  panel->setMouseEnabled(false);
  EXPECT_EQ(rt.hitTest(kOnPanel), nullptr);
  EXPECT_EQ(rt.hitTest(kOnB), d->clip("panel/b"));

  EXPECT_EQ(rt.hitTest({410, 110}), d->clip("masked"));  // inside the mask
  EXPECT_EQ(rt.hitTest({450, 110}), nullptr);            // on the button, outside the mask
  EXPECT_EQ(rt.hitTest({610, 110}), nullptr);            // hidden
  EXPECT_EQ(rt.hitTest({600, 300}), d->clip("zone"));    // an invisible hit zone takes input
  EXPECT_EQ(rt.hitTest({625, 325}), nullptr);            // outside the circle, inside its box
}

TEST_F(Input, AListenerAddedTwiceRunsOnceAndCanRemoveItselfWhileRunning) {
  ClipPtr a = d->clip("panel/a");
  int taps = 0;
  auto handler = [&](const PointerEvent&) {
    ++taps;
    a->off(PointerEventType::Tap, "once");
  };
  a->on(PointerEventType::Tap, "once", handler);
  a->on(PointerEventType::Tap, "once", handler);
  EXPECT_TRUE(a->hasListener(PointerEventType::Tap, "once"));
  d->tap(kOnA);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(a->hasListener(PointerEventType::Tap, "once"));
  d->tap(kOnA);
  EXPECT_EQ(taps, 1);
}

TEST_F(Input, AHandlerThatDestroysTheTargetEndsSafely) {
  // The level moves on from inside a tap: the rest of the chain still hears it, harmlessly.
  ClipPtr main = d->root();
  d->clip("panel/a")->on(PointerEventType::Tap, "leave", [&](const PointerEvent&) {
    d->clip("panel")->removeChild(*d->clip("panel/a"));
  });
  const Log got = gesture(kOnA, kOnA);
  EXPECT_EQ(got.back(), "tap stage (from a)");
}

TEST_F(Input, OverlapAndPointerPositionInAClipsCoordinates) {
  ClipPtr a = d->clip("panel/a"), b = d->clip("panel/b"), panel = d->clip("panel");
  EXPECT_FALSE(a->hitTestObject(*b));
  EXPECT_TRUE(a->hitTestObject(*panel));
  b->setX(100);  // overlaps a (10..110) now
  EXPECT_TRUE(a->hitTestObject(*b));
  const Rect bounds = a->stageBounds();
  EXPECT_DOUBLE_EQ(bounds.x, 110);
  EXPECT_DOUBLE_EQ(bounds.w, 100);
  d->move({150, 130});
  const Point local = a->pointerPosition();
  EXPECT_DOUBLE_EQ(local.x, 40);
  EXPECT_DOUBLE_EQ(local.y, 20);
  EXPECT_TRUE(a->hitTestPoint({150, 130}));
  EXPECT_FALSE(a->hitTestPoint({50, 50}));
}

TEST_F(Input, ShowsAsAButtonUnderThePointer) {
  d->clip("panel")->setButtonMode(true);
  d->move(kOnA);
  EXPECT_TRUE(rt.pointerOverButton());
  d->move(kNowhere);
  EXPECT_FALSE(rt.pointerOverButton());
}

// The pressed look follows the pointer while it is down, on the button the press landed in.
TEST_F(Input, AButtonShowsPressedWhileThePointerIsDownOnIt) {
  ClipPtr a = d->clip("panel/a"), b = d->clip("panel/b");
  a->setButtonMode(true);
  b->setButtonMode(true);
  const auto pressed = [&] {
    ClipPtr p = rt.pressedButton();
    return p ? names[p.get()] : std::string("none");
  };
  const uint64_t before = a->treeRevision();
  d->press(kOnA);
  EXPECT_EQ(pressed(), "a");
  EXPECT_TRUE(a->shownPressed());
  EXPECT_NE(a->treeRevision(), before);  // redrawn
  d->move(kOnB);                         // off it, onto another button: neither shows pressed
  EXPECT_EQ(pressed(), "none");
  EXPECT_FALSE(b->shownPressed());
  d->move(kOnA);  // back on it
  EXPECT_EQ(pressed(), "a");
  d->release(kOnA);
  EXPECT_EQ(pressed(), "none");
  EXPECT_FALSE(a->shownPressed());
  EXPECT_EQ(log.back(), "tap stage (from a)");

  // A press inside a button's own child shows the button; one on no button shows nothing.
  d->clip("panel")->setButtonMode(true);
  a->setButtonMode(false);
  d->press(kOnA);
  EXPECT_EQ(pressed(), "panel");
  d->release(kNowhere);
  d->press(kNowhere);
  EXPECT_EQ(pressed(), "none");
  d->release(kNowhere);

  // A press the input lock drops is not answered with the look either.
  rt.setInputLocked(true);
  d->press(kOnB);
  EXPECT_EQ(pressed(), "none");
  d->release(kOnB);
}

}  // namespace
}  // namespace kestrove
