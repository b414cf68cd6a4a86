// The exit lock and door in both forms (Level 1 restores to "a3" and hands over to the
// shell again; Levels 2 and 3 restore to "a4", the final page), and the inner door.
#include <gtest/gtest.h>

#include "tests/puzzles/puzzle_harness.h"

namespace kestrove {
namespace {

ClipPtr curtain(PuzzleHarness& h) { return h.rt().mainTimeline()->child("nMc"); }

// The default suits the exit doors. The inner door must be asked for as "door1", the name its row
// in the fixture gives.
ClipPtr door(PuzzleHarness& h, int spot, const char* name = "door") {
  return h.roomClip(spot)->child(name);
}

TEST(ExitDoor, LeavesTheZoomOnceOpensByItselfAndHandsOverToTheShell) {
  PuzzleHarness h;
  h.zoom(6);
  // One call runs the whole chain of spot 6: flag 8 from the item, flag 9 after the delay, then
  // flag 10 as the door opens.
  h.useItemOn(6, 8);  // settles: the 120 ms step included
  EXPECT_TRUE(h.flag(9));
  // GME_TOPCOUNT holds the number of the zoomed spot, and 0 when no spot is zoomed.
  EXPECT_EQ(h.state().GME_TOPCOUNT, 0) << "left the zoom by itself";
  EXPECT_EQ(h.roomClip(6)->currentLabel(), "a2");
  EXPECT_TRUE(h.flag(10)) << "the door opened without a tap";
  EXPECT_EQ(door(h, 6)->currentLabel(), "a3");
  EXPECT_TRUE(h.rt().inputLocked()) << "locked until the shell's end-of-level sequence";
  EXPECT_FALSE(h.level()->child("RightBtn")->visible());
  EXPECT_FALSE(h.level()->child("LeftBtn")->visible());
  EXPECT_TRUE(h.shell().flags().LevelCompletbg);
  EXPECT_EQ(curtain(h)->currentLabel(), "a2");
  EXPECT_TRUE(curtain(h)->visible());
  EXPECT_EQ(h.shell().endOfLevelStarts, 1) << "ADS_SUBCLIP played from a2";
}

TEST(ExitDoor, LevelOneRestoresToTheHandOverAndLevelsTwoAndThreeToTheFinalPage) {
  {
    PuzzleHarness h;
    // The three flags of spot 6, as they stand once its door has opened. Its row sets restoreLabel
    // to "a3", which leads to the hand-over.
    for (int f : {8, 9, 10}) h.setFlag(f);
    h.continueSaved();
    EXPECT_EQ(door(h, 6)->currentLabel(), "a3");
    EXPECT_EQ(curtain(h)->currentLabel(), "a2");
    EXPECT_EQ(h.shell().endOfLevelStarts, 1) << "the hand-off runs again";
    EXPECT_NE(h.level()->currentLabel(), "FinalPage");
  }
  {
    PuzzleHarness h;
    h.view(3);
    // The same three steps for spot 18, whose row names no restoreLabel. View 3 is chosen first
    // because that spot lies there.
    for (int f : {34, 35, 36}) h.setFlag(f);
    h.continueSaved();
    EXPECT_EQ(h.level()->currentLabel(), "FinalPage");
    EXPECT_FALSE(h.shell().flags().GAME_STARTED) << "play never started";
    EXPECT_FALSE(h.rt().inputLocked());
    h.wait(3000);
    EXPECT_EQ(h.state().TIMECNT, 480) << "no countdown runs on the final page";
  }
}

TEST(ExitDoor, TheLaterFormKeepsTheInputLockedAfterLeavingTheZoom) {
  PuzzleHarness h;
  h.view(3);
  h.zoom(18);
  // Starts the opening by hand, since useItemOn settles and would run past the moment between the
  // animation and the delayed step. Flag 34 is the one spot 18 sets when its lock is used.
  h.rt().run([&] {
    h.state().HIT_ID_ARR[34] = 1;
    h.engine().DisabledFunc();
    h.closeUp(18)->gotoAndPlay(2);
  });
  h.wait(120);  // the animation, then the rest label starts the 120 ms step
  EXPECT_EQ(h.state().GME_TOPCOUNT, 18);
  EXPECT_TRUE(h.rt().inputLocked());
  // Carries the clock over the 120 ms step, after which flag 35, the exit from the zoom and the
  // door's flag 36 follow without a tap.
  h.wait(200);
  EXPECT_TRUE(h.flag(35));
  EXPECT_EQ(h.state().GME_TOPCOUNT, 0);
  EXPECT_TRUE(h.flag(36));
  EXPECT_TRUE(h.rt().inputLocked());
}

TEST(InnerDoor, OpensTheWayToTheNextViewOnce) {
  PuzzleHarness h;
  h.view(2);
  EXPECT_FALSE(h.level()->child("RightBtn")->visible()) << "view a2's way starts closed";
  h.view(3);
  h.zoom(17);
  h.useItemOn(17, 30);
  EXPECT_TRUE(h.flag(31));
  EXPECT_EQ(h.state().GME_TOPCOUNT, 0);
  EXPECT_TRUE(h.flag(32));
  EXPECT_TRUE(h.flag(33));
  EXPECT_EQ(door(h, 17, "door1")->currentLabel(), "a4");
  EXPECT_FALSE(h.rt().inputLocked());
  // The row's opensViewFrame 3 and opensSlot 1 are these two indexes. They stand for view a2, one
  // below the frame number, and its first button, the way to "a3".
  EXPECT_EQ(h.state().GME_BTNARR[3][1], 1);
  h.view(2);
  EXPECT_TRUE(h.level()->child("RightBtn")->visible());

  h.continueSaved();
  EXPECT_TRUE(h.level()->child("RightBtn")->visible()) << "the opened way is saved";
  h.view(3);
  EXPECT_EQ(door(h, 17, "door1")->currentLabel(), "a4") << "restored open, not replayed";
}

TEST(InnerDoor, AGameSavedWhileTheDoorSwungComesBackWithTheWayOpen) {
  PuzzleHarness h;
  h.view(3);
  // Flag 33 is left out, so restoring has to finish the door's work itself: set that flag and open
  // the way.
  for (int f : {30, 31, 32}) h.setFlag(f);  // lock used, door shown, door started opening
  EXPECT_EQ(h.state().GME_BTNARR[3][1], 0) << "saved before the door's \"a3\"";
  h.continueSaved();
  EXPECT_EQ(door(h, 17, "door1")->currentLabel(), "a4");
  EXPECT_TRUE(h.flag(33)) << "the once flag";
  EXPECT_EQ(h.state().GME_BTNARR[3][1], 1);
  EXPECT_FALSE(h.rt().inputLocked());
  h.view(2);
  EXPECT_TRUE(h.level()->child("RightBtn")->visible()) << "the way behind the door";
}

}  // namespace
}  // namespace kestrove
