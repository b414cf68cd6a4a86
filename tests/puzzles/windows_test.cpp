// The close-up window scripts: look-to-learn, tap-to-open with its reward, the two-stage
// chain and the reveal that plays by itself the first time.
#include <gtest/gtest.h>

#include "tests/puzzles/puzzle_harness.h"

namespace kestrove {
namespace {

void closeWindow(PuzzleHarness& h) {
  // Closing goes through the engine and then settles, so a following openWindow starts with no
  // window still in motion.
  h.rt().run([&] { h.engine().CLOSE_BTN_FUN(); });
  h.settle();
}

TEST(WindowScripts, LookToLearnSetsItsFlagWhenShown) {
  PuzzleHarness h;
  h.openWindow(1);
  EXPECT_EQ(h.engine().openWindow(), 1);
  EXPECT_TRUE(h.flag(38));
  EXPECT_EQ(h.window(1)->currentLabel(), "a1");
}

TEST(WindowScripts, TapToOpenOffersItsItemAndComesBackOpen) {
  PuzzleHarness h;
  h.openWindow(2);
  ClipPtr zone = h.window(2)->child("clickmc");
  ASSERT_TRUE(h.tap(zone));
  // Read before settling: the tap sets the flag at once, so the opened state does not depend on
  // the animation finishing.
  EXPECT_TRUE(h.flag(39));
  h.settle();
  EXPECT_EQ(h.window(2)->currentLabel(), "a3");
  EXPECT_FALSE(h.rt().inputLocked());
  EXPECT_TRUE(h.window(2)->child("obj25_0")->buttonMode());
  closeWindow(h);
  h.openWindow(2);
  EXPECT_EQ(h.window(2)->currentLabel(), "a3");
}

TEST(WindowScripts, TwoStageChainWaitsForTheSecondItem) {
  PuzzleHarness h;
  h.openWindow(3);
  h.useItemInWindow(3, 40);
  EXPECT_EQ(h.window(3)->currentLabel(), "a3");
  EXPECT_FALSE(h.rt().inputLocked());
  // Plays on from the frame after a3, where the first item left the window, and ends at a5.
  h.useItemInWindow(3, 41);
  EXPECT_EQ(h.window(3)->currentLabel(), "a5");
  EXPECT_TRUE(h.window(3)->child("obj28_0")->buttonMode());
  closeWindow(h);
  h.openWindow(3);
  EXPECT_EQ(h.window(3)->currentLabel(), "a5") << "the deepest stage at once";
}

TEST(WindowScripts, ARevealPlaysByItselfOnlyTheFirstTime) {
  PuzzleHarness h;
  // openWindow() would settle and hide the reveal, so the engine is called directly to catch
  // window 4 still playing with input locked.
  h.rt().run([&] { h.engine().PAN_DOWN_FUN(h.engine().findItemClip(30)); });
  EXPECT_TRUE(h.flag(42));
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_TRUE(h.window(4)->isPlaying());
  h.settle();
  EXPECT_EQ(h.window(4)->currentLabel(), "a3");
  EXPECT_FALSE(h.rt().inputLocked());
  closeWindow(h);
  h.rt().run([&] { h.engine().PAN_DOWN_FUN(h.engine().findItemClip(30)); });
  // Again nothing has settled since opening, so a window at rest on a3 here was put there directly
  // and did not replay.
  EXPECT_FALSE(h.window(4)->isPlaying());
  EXPECT_EQ(h.window(4)->currentLabel(), "a3");
}

}  // namespace
}  // namespace kestrove
