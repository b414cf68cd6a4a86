// Room views, the direction buttons, zooming and backing out (with the two-step Down of an
// open lock face), continuing while zoomed, and when a spot becomes done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/engine_harness.h"

namespace kestrove {
namespace {

struct Buttons {
  bool right, left, up, down;
  bool operator==(const Buttons&) const = default;
};

Buttons shown(EngineHarness& h) {
  return {h.child("RightBtn")->visible(), h.child("LeftBtn")->visible(),
          h.child("UpBtn")->visible(), h.child("DownBtn")->visible()};
}

TEST(LevelViews, ButtonsFollowTheTablesAndTurnBetweenViews) {
  EngineHarness h;
  h.newGame();
  EXPECT_EQ(shown(h), (Buttons{true, false, false, false}));
  ASSERT_TRUE(h.tap(h.child("RightBtn")));
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "a2");
  EXPECT_EQ(h.state().GME_FRAME, 3);
  EXPECT_EQ(shown(h), (Buttons{false, true, false, false}));
  ASSERT_TRUE(h.tap(h.child("LeftBtn")));
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "a1");

  // A script that opens a way changes the button table; the buttons follow at once.
  h.run([&] {
    h.state().GME_BTNARR[2][2] = 1;
    h.engine().BTN_VISIBLE_FUN();
  });
  EXPECT_EQ(shown(h), (Buttons{true, true, false, false}));
}

TEST(LevelViews, InputLockKeepsButtonTapsOut) {
  EngineHarness h;
  h.newGame();
  h.run([&] { h.engine().DisabledFunc(); });
  h.tap(h.child("RightBtn"));
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "a1");
  h.run([&] { h.engine().EnabledFunc(); });
  h.tap(h.child("RightBtn"));
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "a2");
}

TEST(LevelViews, ZoomAndDownPutTheSpotBackWhereItWas) {
  EngineHarness h;
  h.newGame();
  const ClipPtr view = h.child("Clip1");
  const int index = view->childIndex(*h.spot(2));
  h.zoom(2);
  EXPECT_EQ(h.state().GME_TOPCOUNT, 2);
  EXPECT_EQ(h.state().GME_ID, index);
  EXPECT_EQ(h.spot(2)->currentFrame(), 2);
  EXPECT_EQ(view->childIndex(*h.spot(2)), view->numChildren() - 1)
      << "the close-up covers the view";
  EXPECT_EQ(shown(h), (Buttons{false, false, false, true}));
  EXPECT_FALSE(h.spot(2)->hasListener(PointerEventType::Tap, "ZOOM_PRESS_FUN"));

  h.scripts().runs.clear();
  h.down();
  EXPECT_EQ(h.state().GME_TOPCOUNT, 0);
  EXPECT_EQ(h.state().GME_CLIP, nullptr);
  EXPECT_EQ(h.spot(2)->currentFrame(), 1);
  EXPECT_EQ(view->childIndex(*h.spot(2)), index);
  EXPECT_EQ(shown(h), (Buttons{true, false, false, false}));
  EXPECT_EQ(h.scripts().runs, (std::vector<std::string>{"spot 1", "spot 2", "spot 3"}))
      << "backing out runs the view's action once more";
  h.zoom(2);  // tappable again: nothing changed
  EXPECT_EQ(h.state().GME_TOPCOUNT, 2);
}

TEST(LevelViews, DownFirstClosesAnOpenLockFace) {
  EngineHarness h;
  h.newGame();
  h.zoom(1);
  h.run([&] {
    h.closeUp(1)->gotoAndStop("a2");  // what a lock spot's tap does
    h.state().DOWN_CLIP = h.closeUp(1);
  });
  h.down();
  EXPECT_EQ(h.closeUp(1)->currentLabel(), "a1");
  EXPECT_EQ(h.state().DOWN_CLIP, nullptr);
  EXPECT_EQ(h.state().GME_TOPCOUNT, 1) << "the first Down keeps the zoom";
  EXPECT_TRUE(h.child("DownBtn")->visible());
  h.down();
  EXPECT_EQ(h.state().GME_TOPCOUNT, 0);
}

TEST(LevelViews, ASpotIsDoneOnlyWhenItsViewIsArmed) {
  EngineHarness h;
  h.newGame();
  h.zoom(1);
  h.state().HIT_ID_ARR[1] = 1;  // spot 1's condition is met while it is zoomed
  EXPECT_EQ(h.state().COMPLETE_ARR[1], 0);
  EXPECT_EQ(h.state().GME_TOPCOUNT, 1) << "it stays zoomed";
  h.down();
  EXPECT_EQ(h.state().COMPLETE_ARR[1], 1);
  EXPECT_FALSE(h.spot(1)->buttonMode());
  h.tap(h.spot(1));
  h.settle();
  EXPECT_EQ(h.state().GME_TOPCOUNT, 0) << "a done spot no longer zooms";
}

TEST(LevelViews, CompletionNeedsEveryConditionAndAnItemUsedUpStaysTaken) {
  EngineHarness h;
  h.newGame();
  h.give(2);
  h.run([&] { h.engine().OBJECT_SPLICE_FUN(2); });  // used up: still marked taken
  ASSERT_TRUE(h.tap(h.child("RightBtn")));
  h.settle();
  h.state().HIT_ID_ARR[9] = 1;  // spot 5 also needs item 8 taken
  ASSERT_TRUE(h.tap(h.child("LeftBtn")));
  h.settle();
  EXPECT_EQ(h.state().COMPLETE_ARR[2], 1);
  ASSERT_TRUE(h.tap(h.child("RightBtn")));
  h.settle();
  EXPECT_EQ(h.state().COMPLETE_ARR[5], 0);
  h.state().OBJECTTAKE_ARR[8][1] = 1;
  ASSERT_TRUE(h.tap(h.child("LeftBtn")));
  h.settle();
  ASSERT_TRUE(h.tap(h.child("RightBtn")));
  h.settle();
  EXPECT_EQ(h.state().COMPLETE_ARR[5], 1);
}

TEST(LevelViews, ContinueWhileZoomedComesBackZoomedWithOnlyDown) {
  EngineHarness h;
  h.newGame();
  ASSERT_TRUE(h.tap(h.child("RightBtn")));
  h.settle();
  const int index = h.child("Clip2")->childIndex(*h.spot(5));
  h.zoom(5);
  h.run([&] { h.engine().SAVE_FUN(); });
  h.reenter();
  ASSERT_TRUE(h.tap(h.child("LOADBTN")));
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "a2");
  EXPECT_EQ(h.state().GME_TOPCOUNT, 5);
  EXPECT_EQ(h.state().GME_CLIP, h.spot(5));
  EXPECT_EQ(h.spot(5)->currentFrame(), 2);
  EXPECT_EQ(shown(h), (Buttons{false, false, false, true}));
  EXPECT_FALSE(h.spot(4)->hasListener(PointerEventType::Tap, "ZOOM_PRESS_FUN"))
      << "the other spots wait until the player backs out";
  h.down();
  EXPECT_EQ(h.child("Clip2")->childIndex(*h.spot(5)), index);
  EXPECT_TRUE(h.spot(4)->hasListener(PointerEventType::Tap, "ZOOM_PRESS_FUN"));
}

TEST(LevelViews, ViewShowsRunExtraScriptsAndArmViewPickups) {
  EngineHarness h;
  h.newGame();
  h.scripts().runs.clear();
  ASSERT_TRUE(h.tap(h.child("RightBtn")));
  h.settle();
  EXPECT_EQ(h.scripts().runs, (std::vector<std::string>{"spot 4", "spot 5", "spot 6"}));
  EXPECT_TRUE(h.child("Clip2/obj5_0")->buttonMode());
  EXPECT_FALSE(h.child("Clip2/m6")->buttonMode()) << "m6 is outside the zoom range";
}

// What the renderer draws ahead: fresh copies, off the stage, of the level at the view a game
// starts in (from the play page), then of the views a shown direction button leads to and the
// close-ups one tap away (spots at their second frame, in place in the view shown); in each, the
// prompts are hidden, as the game shows a view.
std::vector<std::string> screensAhead(EngineHarness& h) {
  std::vector<std::string> out;
  for (const ScreenAhead& s : h.rt().screensAhead()) {
    EXPECT_FALSE(s.root->attached()) << s.root->name();
    for (const char* prompt : {"HomeMc", "popUp"}) {
      const ClipPtr shown = s.tree->findChild(prompt);
      EXPECT_TRUE(shown && !shown->visible()) << prompt << " in the copy of " << s.root->name();
    }
    const ClipPtr& parent = s.parent;
    const bool closeUp = parent != h.level() && parent.get() != h.level()->parent();
    if (closeUp) {
      EXPECT_EQ(parent, h.child("Clip" + std::to_string(h.state().GME_FRAME - 1)));
      EXPECT_EQ(s.root->currentFrame(), 2) << s.root->name();
    }
    out.push_back(s.root->name());
  }
  return out;
}

TEST(LevelViews, ScreensAheadAreTheStartViewThenTheViewsBesideAndCloseUps) {
  EngineHarness h;
  // The whole level clip (top bar and panel too), in the level clip's place.
  EXPECT_EQ(screensAhead(h), std::vector<std::string>{""});
  EXPECT_EQ(h.rt().screensAhead()[0].parent.get(), h.level()->parent());
  h.newGame();
  std::vector<std::string> expected{"Clip2"};  // right; no way left from the first view
  for (const ClipPtr& spot : h.child("Clip1")->childClips())
    if (spot->hasListener(PointerEventType::Tap, "ZOOM_PRESS_FUN"))
      expected.push_back(spot->name());
  ASSERT_GT(expected.size(), 1u);
  EXPECT_EQ(screensAhead(h), expected);
  h.zoom(2);
  expected.erase(std::find(expected.begin(), expected.end(), "m2"));
  EXPECT_EQ(screensAhead(h), expected) << "the close-up shown is not drawn ahead";
}

}  // namespace
}  // namespace kestrove
