// Item use by drag and drop: each rule kind matching and failing, the drag following the
// finger, a drag cancelled at the stage's edge and a release anywhere ending the drag.
#include <gtest/gtest.h>

#include "tests/engine/engine_harness.h"

namespace kestrove {
namespace {

// One drop point serves spots 1, 2 and 3, so a test can change which spot is zoomed without
// changing where the item lands.
constexpr Point kCloseUpZone{300, 250};  // `hitMc` of every close-up on "a1" and "a3"
constexpr Point kElsewhere{150, 400};
constexpr Point kViewSpotZone{540, 210};  // m6's `hitMc` in view "a2"
constexpr Point kWindowZone{300, 226};    // in_1's `hitMc` (window card at 90, 66)

// GoogleTest builds a new fixture object for each test, so each one starts with its own harness in
// a new game and sees no flags or items from another.
class ItemUse : public ::testing::Test {
 protected:
  void SetUp() override { h.newGame(); }
  EngineHarness h;
};

// This is the full success path that the guard cases below break one condition at a time. An empty
// `GME_ARRAY` is what shows the item was used up; its clip stays visible but is back at its home
// position.
TEST_F(ItemUse, ZoomSpotRuleWithOneTargetPlaysTheCloseUpAndUsesTheItemUp) {
  h.give(1);
  h.zoom(1);
  h.drag(1, kCloseUpZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[1], 1);
  EXPECT_TRUE(h.rt().inputLocked());
  // A lower bound, because the close-up is already playing and its exact frame depends on how many
  // ticks have run.
  EXPECT_GE(h.closeUp(1)->currentFrame(), 2);
  EXPECT_TRUE(h.closeUp(1)->isPlaying());
  EXPECT_TRUE(h.state().GME_ARRAY.empty());
  EXPECT_TRUE(h.item(1)->visible());
  EXPECT_EQ(h.item(1)->x(), h.item(1)->fields.dx) << "back at home";
  EXPECT_EQ(h.child("called")->x(), 1000);
  // The frame listener belongs to a drag in progress. Left attached, it would go on running every
  // frame after the drop.
  EXPECT_FALSE(h.level()->hasListener(PointerEventType::EnterFrame, "PAN_ENTER_FUN"));
}

// The drop sets the flag as in the one-target case, but item 2 must stay in `GME_ARRAY` for its
// second target, and only its clip is hidden.
TEST_F(ItemUse, TwoTargetsKeepTheItemHiddenInThePanel) {
  h.give(2);
  h.zoom(2);
  h.drag(2, kCloseUpZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[2], 1);
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{2}));
  EXPECT_FALSE(h.item(2)->visible());
}

// Each guard failing on its own: the item goes back to its slot and nothing changes.
TEST_F(ItemUse, AFailedGuardSendsTheItemBackToItsSlot) {
  struct Case {
    const char* why;
    std::function<void(EngineHarness&)> arrange;
    Point drop;
  };
  // Without its one change, each row would be the successful drop of item 1 on zoomed spot 1, so a
  // refusal can only come from the guard named in `why`.
  const std::vector<Case> cases = {
      {"dropped off the target", [](EngineHarness&) {}, kElsewhere},
      {"wrong label", [](EngineHarness& h) { h.closeUp(1)->gotoAndStop("a3"); }, kCloseUpZone},
      {"flag already set", [](EngineHarness& h) { h.state().HIT_ID_ARR[1] = 1; }, kCloseUpZone},
      {"a window is open", [](EngineHarness& h) { h.child("IN_WIN_PAN")->gotoAndStop(2); },
       kCloseUpZone},
  };
  for (const Case& c : cases) {
    // This harness hides the fixture's `h` on purpose: a flag or an open window arranged by one
    // case must not reach the next.
    EngineHarness h;
    h.newGame();
    h.give(1);
    h.zoom(1);
    // Arranging comes after the zoom because the label case changes the close-up that the zoom has
    // brought up.
    h.run([&] { c.arrange(h); });
    // Read after arranging, so the check below means "unchanged" and not "zero": in the "flag
    // already set" case it is 1 and must stay 1.
    const int flag = h.state().HIT_ID_ARR[1];
    h.drag(1, c.drop);
    EXPECT_EQ(h.state().HIT_ID_ARR[1], flag) << c.why;
    EXPECT_TRUE(h.item(1)->visible()) << c.why;
    EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{1})) << c.why;
    EXPECT_FALSE(h.rt().inputLocked()) << c.why;
  }
}

// The drop point matches in both close-ups, so only the number of the zoomed spot can tell them
// apart. A rule that compared positions alone would accept this drop.
TEST_F(ItemUse, TheRightSpotMustBeZoomed) {
  h.give(1);
  h.zoom(3);  // spot 3's close-up has a drop zone at the same place
  h.drag(1, kCloseUpZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[1], 0);
  EXPECT_TRUE(h.item(1)->visible());
}

TEST_F(ItemUse, TheDragImageFollowsTheFingerAndIsCancelledAtTheEdge) {
  h.give(1);
  h.zoom(1);
  // The last argument leaves the finger down, so the drag can be looked at halfway.
  h.drag(1, {400, 300}, false);
  const ClipPtr image = h.child("called");
  EXPECT_EQ(image->currentFrame(), 1);
  EXPECT_NEAR(image->x(), 400, 1);
  EXPECT_NEAR(image->y(), 300, 1);
  EXPECT_FALSE(h.item(1)->visible());
  EXPECT_TRUE(h.state().PAN_PRESSED);

  h.rt().pointerMove({400, -10});  // past the top edge
  // No release happens here; the ticks let the drag's frame handling see the new position and
  // cancel by itself.
  for (int i = 0; i < 4; ++i) h.rt().tick();
  EXPECT_FALSE(h.state().PAN_PRESSED);
  EXPECT_EQ(image->x(), 1000);
  EXPECT_TRUE(h.item(1)->visible()) << "snapped back";
  // Back over a zone where item 1 would match: a flag still at 0 shows that the cancelled drag did
  // not resume.
  h.rt().pointerMove(kCloseUpZone);
  h.releaseAt(kCloseUpZone);  // the release after a cancel finds nothing
  EXPECT_EQ(h.state().HIT_ID_ARR[1], 0);
  EXPECT_TRUE(h.item(1)->visible());
}

TEST_F(ItemUse, AReleaseOutsideEveryClipEndsTheDrag) {
  h.give(1);
  h.zoom(1);
  h.drag(1, {795, 470}, false);  // over the panel's corner, then off every clip
  // No clip lies under this point, so the release can only be heard on the stage itself. That
  // listener must go too, or a later release would be handled as another drop.
  h.releaseAt({-20, 600});
  EXPECT_FALSE(h.state().PAN_PRESSED);
  EXPECT_TRUE(h.item(1)->visible());
  EXPECT_FALSE(h.level()->hasListener(PointerEventType::EnterFrame, "PAN_ENTER_FUN"));
  EXPECT_FALSE(h.rt().stage()->hasListener(PointerEventType::Release, "PAN_UP_FUN"));
}

TEST_F(ItemUse, ItemsWithoutARuleAndPressesDuringTheHomeDialogDoNotDrag) {
  h.give(4);  // no rule; its window 2 cannot open while window 1 is
  h.run([&] { h.child("IN_WIN_PAN")->gotoAndStop(1); });
  h.drag(4, kCloseUpZone, false);
  EXPECT_EQ(h.engine().openWindow(), 1);
  EXPECT_FALSE(h.state().PAN_PRESSED);
  EXPECT_TRUE(h.item(4)->visible());
  h.releaseAt(kCloseUpZone);
  // An open window blocks drops as well, so it is closed here to leave `HOME_PRESSED` as the only
  // reason for the refusal below.
  h.run([&] { h.child("IN_WIN_PAN")->gotoAndStop("empty"); });

  h.give(1);
  h.zoom(1);
  h.shell().flags().HOME_PRESSED = true;
  h.drag(1, kCloseUpZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[1], 0);
}

// The same drop is made twice in view "a2", first with spot 4 zoomed and then after backing out,
// so the zoom is the only difference between refusal and success.
TEST_F(ItemUse, ViewSpotRuleWorksOnlyInItsViewWithNothingZoomed) {
  h.give(5);
  ASSERT_TRUE(h.tap(h.child("RightBtn")));
  h.settle();
  h.zoom(4);
  h.drag(5, kViewSpotZone);  // the close-up covers the room
  EXPECT_EQ(h.state().HIT_ID_ARR[5], 0);
  h.down();
  h.drag(5, kViewSpotZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[5], 1);
  EXPECT_GE(h.child("Clip2/m6")->currentFrame(), 2);
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_TRUE(h.state().GME_ARRAY.empty());
}

TEST_F(ItemUse, PartPlacingShowsThePartAndMovesOnWithTheWholeGroup) {
  h.give(6);
  h.give(7);
  h.zoom(3);
  // Both parts are hidden by the test itself, so a visible part later can only be the work of the
  // drop.
  for (const char* part : {"s_6", "s_7"}) h.closeUp(3)->child(part)->setVisible(false);
  h.drag(6, kCloseUpZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[6], 1);
  EXPECT_TRUE(h.closeUp(3)->child("s_6")->visible());
  // Flag 8 stands for the whole group, while flags 6 and 7 stand for the single parts. After item
  // 6 alone it is still 0; item 7 completes the pair and sets it to 1.
  EXPECT_EQ(h.state().HIT_ID_ARR[8], 0);
  EXPECT_FALSE(h.rt().inputLocked()) << "without the whole group nothing plays";
  EXPECT_EQ(h.closeUp(3)->currentFrame(), 1);
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{7}));

  h.drag(7, kCloseUpZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[8], 1);
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_GE(h.closeUp(3)->currentFrame(), 2);
  EXPECT_TRUE(h.state().GME_ARRAY.empty());
}

// Item 8 sets flag 9, not flag 8, which belongs to the group of items 6 and 7. The three drops
// share one point and differ only in the window: none, window 2, then window 1.
TEST_F(ItemUse, WindowRuleWorksOnlyOnTheOpenWindow) {
  h.give(8);
  h.drag(8, kWindowZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[9], 0) << "no window open";
  EXPECT_TRUE(h.item(8)->visible());

  h.run([&] { h.child("IN_WIN_PAN")->gotoAndStop(2); });
  h.drag(8, kWindowZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[9], 0) << "another window open";

  h.run([&] { h.child("IN_WIN_PAN")->gotoAndStop(1); });
  h.drag(8, kWindowZone);
  EXPECT_EQ(h.state().HIT_ID_ARR[9], 1);
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_GE(h.child("IN_WIN_PAN/in_1")->currentFrame(), 2);
  EXPECT_TRUE(h.state().GME_ARRAY.empty());
}

}  // namespace
}  // namespace kestrove
