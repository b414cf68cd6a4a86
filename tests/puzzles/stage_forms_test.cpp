// The stage chain forms on the fixture level: restore from the flags (on view entry, after
// Down, after a continue), tapped and item-started stages, chains, replays, items in view,
// look-to-learn spots, shared items and the room-view target.
#include <gtest/gtest.h>

#include "tests/puzzles/puzzle_harness.h"

namespace kestrove {
namespace {

// One saved situation and the looks it must produce. The flags are the whole input: no stage is
// played, so the labels have to be worked out from them alone.
struct RestoreCase {
  const char* what;
  int view, spot;
  std::vector<int> flags;
  const char* room;      // the spot clip's label in the room
  const char* roomClip;  // `m<n>_2`'s label, or nullptr where the spot has none
  const char* closeUp;   // the close-up's label once zoomed
};

// Room and close-up labels are separate numberings, and a later stage may have a lower room label.
// Spot 4 with flag 4 shows a4 in the room and a3 zoomed; adding flag 5 gives a3 in the room and a5
// zoomed.
const RestoreCase kRestoreCases[] = {
    {"item one-shot, fresh", 1, 1, {}, "a1", "a1", "a1"},
    {"item one-shot, done", 1, 1, {1}, "a1", "a2", "a3"},
    {"tap one-shot, three labels", 1, 2, {2}, "a3", nullptr, "a3"},
    {"two-stage chain, first stage", 1, 4, {4}, "a4", nullptr, "a3"},
    {"two-stage chain, both: the deepest stage", 1, 4, {4, 5}, "a3", nullptr, "a5"},
    {"chained animation, both", 1, 5, {6, 7}, "a1", nullptr, "a5"},
    {"dial lock solved", 2, 7, {12}, "a1", "a2", "a4"},
    {"click-cycle lock solved", 2, 8, {14}, "a3", nullptr, "a4"},
    {"six-label lock, first stage: puzzle face", 3, 13, {20}, "a1", nullptr, "a4"},
    {"six-label lock solved", 3, 13, {20, 21}, "a3", nullptr, "a6"},
};

// The assertion on the spot leaves this helper before a null clip is used, but the calling test
// carries on. The trace adds the case and the moment to each failure message.
void expectRestored(PuzzleHarness& h, const RestoreCase& c, const char* when) {
  SCOPED_TRACE(std::string(c.what) + ", " + when);
  ASSERT_TRUE(h.spot(c.spot));
  EXPECT_EQ(h.spot(c.spot)->currentLabel(), c.room);
  if (c.roomClip) {
    EXPECT_EQ(h.roomClip(c.spot)->currentLabel(), c.roomClip);
  }
}

TEST(StageRestore, FromTheFlagsOnViewEntryAfterDownAndAfterAContinue) {
  for (const auto& c : kRestoreCases) {
    PuzzleHarness h;
    // Set before the view is entered, because entering is what has to read them. Each case has its
    // own harness, so no flags carry over.
    for (int f : c.flags) h.setFlag(f);
    h.view(c.view);
    expectRestored(h, c, "view entry");
    h.zoom(c.spot);
    EXPECT_EQ(h.closeUp(c.spot)->currentLabel(), c.closeUp) << c.what;
    EXPECT_FALSE(h.rt().inputLocked()) << c.what;
    h.continueSaved();  // saved while zoomed: continues zoomed, restored from the flags
    EXPECT_EQ(h.state().GME_TOPCOUNT, c.spot) << c.what;
    EXPECT_EQ(h.closeUp(c.spot)->currentLabel(), c.closeUp) << c.what << ", continued";
    h.down();
    expectRestored(h, c, "after Down");
  }
}

// The close-up and the room clip each hold their own obj1_0, so the taken mark has to hide both,
// also after a continue and a second zoom.
TEST(StageRestore, ARewardTakenStaysHiddenInTheCloseUpAndTheRoom) {
  PuzzleHarness h;
  h.zoom(1);
  h.useItemOn(1, 1);
  ClipPtr pickup = h.closeUp(1)->child("obj1_0");
  EXPECT_TRUE(pickup->visible());
  EXPECT_TRUE(pickup->buttonMode()) << "offered at the final rest";
  h.tap(pickup);
  h.settle();
  EXPECT_TRUE(h.state().taken(1));
  h.down();
  EXPECT_EQ(h.roomClip(1)->currentLabel(), "a2");
  EXPECT_FALSE(h.roomClip(1)->child("obj1_0")->visible());
  h.continueSaved();
  EXPECT_FALSE(h.roomClip(1)->child("obj1_0")->visible());
  h.zoom(1);
  EXPECT_FALSE(h.closeUp(1)->child("obj1_0")->visible());
}

TEST(ItemStage, LocksInputThroughTheAnimationAndReleasesItAtRest) {
  PuzzleHarness h;
  h.zoom(1);
  // The steps of useItemOn written out, because that helper settles and the lock would already be
  // released when the test looked. Frame 2 is where the animation begins, just after the rest on
  // frame 1.
  h.rt().run([&] {
    h.state().HIT_ID_ARR[1] = 1;
    h.engine().DisabledFunc();
    h.closeUp(1)->gotoAndPlay(2);
  });
  h.rt().tick();
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_TRUE(h.closeUp(1)->isPlaying());
  h.settle();
  EXPECT_EQ(h.closeUp(1)->currentLabel(), "a3");
  EXPECT_FALSE(h.closeUp(1)->isPlaying());
  EXPECT_FALSE(h.rt().inputLocked());
}

TEST(TapStage, ATapZoneTappedTwiceStartsItsStageOnce) {
  PuzzleHarness h;
  h.zoom(2);
  ClipPtr zone = h.closeUp(2)->child("clickmc");
  EXPECT_TRUE(zone->buttonMode());
  ASSERT_TRUE(h.tap(zone));
  // Checked before settling, while the stage is still under way: the tap itself must have removed
  // the listener and set the flag, without waiting for the animation to end.
  EXPECT_FALSE(zone->hasListener(PointerEventType::Tap, "Z_2_CLIP_CLICK")) << "disarmed first";
  EXPECT_FALSE(zone->buttonMode());
  EXPECT_TRUE(h.flag(2));
  h.tap(zone);  // whatever still shows of it does nothing now
  h.settle();
  EXPECT_EQ(h.closeUp(2)->currentLabel(), "a3");
  EXPECT_FALSE(h.rt().inputLocked());
  EXPECT_TRUE(h.closeUp(2)->child("obj3_0")->buttonMode());
}

// The first stage is started by a tap and sets flag 4; the second needs an item and flag 5. Input
// has to be free at a3, or the player could not fetch and use that item.
TEST(TwoStageChain, TapThenItemWithAnUnlockedRestBetween) {
  PuzzleHarness h;
  h.zoom(4);
  h.tap(h.closeUp(4)->child("clickmc"));
  h.settle();
  EXPECT_EQ(h.closeUp(4)->currentLabel(), "a3");
  EXPECT_TRUE(h.flag(4));
  EXPECT_FALSE(h.flag(5));
  EXPECT_FALSE(h.rt().inputLocked());
  h.useItemOn(4, 5);
  EXPECT_EQ(h.closeUp(4)->currentLabel(), "a5");
  EXPECT_FALSE(h.rt().inputLocked());
  h.down();
  EXPECT_EQ(h.spot(4)->currentLabel(), "a3");
}

TEST(ChainedAnimation, TheSecondAnimationFollowsTheFirstAtOnce) {
  PuzzleHarness h;
  h.zoom(5);
  // Only flag 6 is set here. Flag 7 and the rest at a5 have to come from the spot's own script
  // within the same settle.
  h.useItemOn(5, 6);
  EXPECT_TRUE(h.flag(7)) << "the second stage ran by itself";
  EXPECT_EQ(h.closeUp(5)->currentLabel(), "a5");
  EXPECT_FALSE(h.rt().inputLocked());
}

TEST(ReplayingOneShot, EveryZoomInReplaysTheAnimationWithInputLocked) {
  PuzzleHarness h;
  h.zoom(3);
  h.useItemOn(3, 3);
  h.down();
  // A plain tap in place of zoom(), which would settle and let the replay finish before it could
  // be seen playing.
  h.tap(h.spot(3));
  EXPECT_TRUE(h.closeUp(3)->isPlaying());
  EXPECT_TRUE(h.rt().inputLocked());
  h.settle();
  EXPECT_EQ(h.closeUp(3)->currentLabel(), "a3");
  EXPECT_FALSE(h.rt().inputLocked());
}

// Spot 11 has nothing to start: its item is offered as soon as it is zoomed, and taking it changes
// the room look. Spot 12 needs no tap inside it, as zooming in sets flag 19.
TEST(SingleFace, ItemInViewOffersItsItemAndLookToLearnSetsItsFlag) {
  PuzzleHarness h;
  h.view(2);
  h.zoom(11);
  ClipPtr pickup = h.closeUp(11)->child("obj15_0");
  EXPECT_TRUE(pickup->buttonMode());
  h.tap(pickup);
  h.settle();
  h.down();
  EXPECT_EQ(h.roomClip(11)->currentLabel(), "a2") << "the room look follows the taken mark";

  EXPECT_FALSE(h.flag(19));
  h.zoom(12);
  EXPECT_TRUE(h.flag(19));
}

TEST(SharedItem, KeptAfterTheFirstTargetAndUsedUpAfterTheSecond) {
  PuzzleHarness h;
  h.give(29);
  h.view(3);
  ClipPtr panelClip = h.engine().findItemClip(29);
  panelClip->setVisible(false);  // hidden by the rule while its target animates
  h.zoom(15);
  h.useItemOn(15, 26);
  EXPECT_TRUE(panelClip->visible()) << "back in its slot for the other target";
  EXPECT_FALSE(h.flag(28));
  h.down();
  // Hidden by hand again, since useItemOn copies just the flag, lock and animation of a rule and
  // leaves the panel clip alone.
  panelClip->setVisible(false);
  h.zoom(16);
  h.useItemOn(16, 27);
  EXPECT_TRUE(h.flag(29));
  // Item 29 and flag 29 share a number but are kept apart: the flag is set while the item has left
  // the inventory.
  EXPECT_FALSE(h.state().inInventory(29));
  EXPECT_FALSE(h.rt().inputLocked());
}

TEST(RoomViewTarget, PlaysInTheRoomAndComesBackAtItsLastFrame) {
  PuzzleHarness h;
  h.view(3);
  ClipPtr target = h.spot(19);
  EXPECT_EQ(target->currentLabel(), "a1");
  // The animation belongs to the spot clip itself and nothing is zoomed, so useItemOn, which plays
  // a close-up, does not fit here.
  h.rt().run([&] {
    h.state().HIT_ID_ARR[37] = 1;
    h.engine().DisabledFunc();
    target->gotoAndPlay(2);
  });
  h.settle();
  EXPECT_EQ(target->currentLabel(), "a4");
  EXPECT_FALSE(h.rt().inputLocked());
  // Leaving and coming back makes the view set the spot up again, so the second a4 has to come
  // from flag 37 and not from where the clip stopped.
  h.view(2);
  h.view(3);
  EXPECT_EQ(h.spot(19)->currentLabel(), "a4");
}

}  // namespace
}  // namespace kestrove
