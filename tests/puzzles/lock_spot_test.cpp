// Lock spots on the fixture level: the closed face and its two-step Down, the digit dials,
// the click-cycle lock with fourteen elements and the order-click puzzle.
#include <gtest/gtest.h>

#include "tests/puzzles/puzzle_harness.h"

namespace kestrove {
namespace {

// Looks the clip up afresh on each call. Dials, click-cycle elements and order buttons all share
// the c<k> naming, so this one helper serves every lock in these tests.
ClipPtr piece(PuzzleHarness& h, int spot, int k) {
  return h.closeUp(spot)->child("c" + std::to_string(k));
}

// Goes to view 2, zooms the spot and taps its closed face until "a2", the open face, is reached. A
// failed ASSERT here leaves only this helper, so the calling test still runs on.
void openLockFace(PuzzleHarness& h, int spot) {
  h.view(2);
  h.zoom(spot);
  ASSERT_TRUE(h.tap(h.closeUp(spot)->child("clickmc")));
  h.settle();
  ASSERT_EQ(h.closeUp(spot)->currentLabel(), "a2");
}

// Taps dial k until it shows `frame` (dials start at 1).
void dialTo(PuzzleHarness& h, int spot, int k, int frame) {
  // The cap of 20 taps ends the loop if the frame is never reached. The helper reports nothing in
  // that case, so the caller's own expectations have to catch it.
  for (int i = 0; i < 20 && piece(h, spot, k)->currentFrame() != frame; ++i) {
    h.tap(piece(h, spot, k));
    h.rt().tick();
  }
}

TEST(LockSpot, DownClosesTheFaceFirstAndReopeningStartsOver) {
  PuzzleHarness h;
  openLockFace(h, 7);
  // While the face is open, DOWN_CLIP holds the close-up. That is why the first Down closes the
  // face and only the next one leaves the zoom.
  EXPECT_EQ(h.state().DOWN_CLIP, h.closeUp(7));
  // Moves a dial off frame 1, otherwise the check for a reset after reopening would pass without
  // proving anything.
  dialTo(h, 7, 1, 4);
  h.down();
  EXPECT_EQ(h.closeUp(7)->currentLabel(), "a1") << "the lock face closed";
  EXPECT_EQ(h.state().GME_TOPCOUNT, 7) << "still zoomed";
  EXPECT_EQ(h.state().DOWN_CLIP, nullptr);
  ASSERT_TRUE(h.tap(h.closeUp(7)->child("clickmc"))) << "the closed face is armed again";
  h.settle();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(piece(h, 7, k)->currentFrame(), 1) << "dial c" << k;
  h.down();
  h.down();
  EXPECT_EQ(h.state().GME_TOPCOUNT, 0) << "the second Down leaves the zoom";
}

TEST(DialLock, EachDialWrapsAtItsOwnFrame) {
  PuzzleHarness h;
  openLockFace(h, 7);  // wraps 6, 6, 4: values 1..5, 1..5, 1..3
  struct Case {
    int dial, taps, frame;
  };
  // The rows share one open face, so their order matters. Dial 1 goes from 1 to 5 in four taps,
  // and the next row's single tap would make 6, its wrap, so it shows 1. Dial 3 likewise goes 1,
  // 2, 3 and back to 1.
  const Case cases[] = {{1, 4, 5}, {1, 1, 1}, {3, 2, 3}, {3, 1, 1}, {2, 5, 1}};
  for (const auto& c : cases) {
    for (int i = 0; i < c.taps; ++i) {
      h.tap(piece(h, 7, c.dial));
      h.rt().tick();
    }
    EXPECT_EQ(piece(h, 7, c.dial)->currentFrame(), c.frame) << "dial c" << c.dial;
  }
}

TEST(DialLock, TheAnswerCountsOnlyOnceTheGateIsSetAndAtTheNextTap) {
  PuzzleHarness h;
  h.give(8);  // the clue item, used up by the solving tap
  openLockFace(h, 7);
  // Enters the full answer 5, 2, 3 while gate flag 11 is still 0, so even the tap that completes
  // it must change nothing.
  dialTo(h, 7, 1, 5);
  dialTo(h, 7, 2, 2);
  dialTo(h, 7, 3, 3);
  h.settle();
  EXPECT_EQ(h.closeUp(7)->currentLabel(), "a2") << "ignored while the gate flag is 0";
  EXPECT_FALSE(h.rt().inputLocked());

  h.setFlag(11);  // the clue seen, the lock face still open: nothing happens by itself
  h.settle();
  EXPECT_EQ(h.closeUp(7)->currentLabel(), "a2");
  // A full turn of c3 (three taps) brings it back onto its answer: the third tap solves.
  h.tap(piece(h, 7, 3));
  h.tap(piece(h, 7, 3));
  // Two taps have taken c3 from 3 to 1 to 2, so the answer does not match yet and the item stays.
  EXPECT_TRUE(h.state().inInventory(8));
  h.tap(piece(h, 7, 3));
  EXPECT_FALSE(h.state().inInventory(8)) << "the clue item leaves at the solving tap";
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_FALSE(h.flag(12)) << "solved flag set by the opening animation, after the delay";
  EXPECT_FALSE(piece(h, 7, 1)->buttonMode()) << "the dials are inert";
  // The two waits bracket the delay: nothing has opened 250 ms after the solving tap, and flag 12
  // is set by 350 ms.
  h.wait(250);
  EXPECT_EQ(h.closeUp(7)->currentLabel(), "a2");
  h.wait(100);
  EXPECT_TRUE(h.flag(12));
  EXPECT_EQ(h.state().DOWN_CLIP, nullptr);
  h.settle();
  EXPECT_EQ(h.closeUp(7)->currentLabel(), "a4");
  EXPECT_FALSE(h.rt().inputLocked());
  EXPECT_TRUE(h.closeUp(7)->child("obj9_0")->buttonMode()) << "the reward offered";
  h.down();
  EXPECT_EQ(h.state().GME_TOPCOUNT, 0) << "no lock face open any more: Down leaves the zoom";
  EXPECT_EQ(h.roomClip(7)->currentLabel(), "a2");
}

// The answer of the fourteen-element lock: element numbers 10 to 14 come from two-digit names.
const std::vector<int> kCycleAnswer = {1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2, 1};

// Taps once each element whose answer is 2, namely 4, 7, 9, 12 and 13. This works only if all
// fourteen still show frame 1, as a second tap would toggle one back.
void enterCycleAnswer(PuzzleHarness& h) {
  for (int k = 1; k <= 14; ++k) {
    if (kCycleAnswer[static_cast<size_t>(k - 1)] == 2) h.tap(piece(h, 8, k));
  }
}

TEST(ClickCycleLock, TwoFrameElementsToggleAndTheFourteenElementLockOpens) {
  PuzzleHarness h;
  h.give(11);
  openLockFace(h, 8);
  h.tap(piece(h, 8, 14));
  EXPECT_EQ(piece(h, 8, 14)->currentFrame(), 2);
  h.tap(piece(h, 8, 14));
  EXPECT_EQ(piece(h, 8, 14)->currentFrame(), 1) << "the last frame goes back to the first";
  EXPECT_EQ(piece(h, 8, 13)->currentFrame(), 1) << "only the tapped element moves";

  enterCycleAnswer(h);
  h.settle();
  EXPECT_EQ(h.closeUp(8)->currentLabel(), "a2") << "gate flag 0";
  h.setFlag(13);
  // Setting the flag does not check the lock; a tap does. The first tap takes c1 to 2, and the
  // second restores the match with the gate now open.
  h.tap(piece(h, 8, 1));  // off its answer and back
  h.tap(piece(h, 8, 1));
  EXPECT_TRUE(h.rt().inputLocked());
  EXPECT_TRUE(h.state().inInventory(11)) << "this lock takes its item in the opening";
  h.wait(120);
  EXPECT_TRUE(h.flag(14));
  EXPECT_FALSE(h.state().inInventory(11));
  h.settle();
  EXPECT_EQ(h.closeUp(8)->currentLabel(), "a4");
  EXPECT_FALSE(h.rt().inputLocked());
}

ClipPtr button(PuzzleHarness& h, int b) { return piece(h, 9, b); }

// One tap and the 300 ms release (the input is locked meanwhile).
void press(PuzzleHarness& h, int b) {
  // The wait is needed between presses: a tap made before the release is ignored and would drop
  // out of the sequence.
  h.tap(button(h, b));
  h.wait(300);
}

TEST(OrderClick, OpensOnTheSeventhCorrectTapOfItsNineEntryTable) {
  PuzzleHarness h;
  h.setFlag(15);
  openLockFace(h, 9);
  for (int b : {1, 1, 2, 2, 2, 2}) press(h, b);
  EXPECT_EQ(h.closeUp(9)->currentLabel(), "a2");
  // A plain tap instead of press, so that the state before the 300 ms release can be examined.
  h.tap(button(h, 3));
  EXPECT_EQ(button(h, 3)->currentFrame(), 2) << "pressed look";
  EXPECT_FALSE(button(h, 1)->buttonMode()) << "disarmed on the completing tap";
  for (int b = 1; b <= 3; ++b)
    EXPECT_TRUE(button(h, b)->glow().has_value()) << "the beat of success on button " << b;
  // Keeps the clip itself, so its glow can be read after the wait without looking it up in a face
  // that is already opening.
  const ClipPtr first = button(h, 1);
  h.wait(300);
  EXPECT_TRUE(h.flag(16));
  EXPECT_FALSE(first->glow().has_value()) << "the beat ends as the opening starts";
  h.settle();
  EXPECT_EQ(h.closeUp(9)->currentLabel(), "a4");
  EXPECT_FALSE(h.rt().inputLocked());
}

TEST(OrderClick, OneWrongTapSpoilsTheAttemptUntilTheFaceIsOpenedAgain) {
  PuzzleHarness h;
  h.setFlag(15);
  openLockFace(h, 9);
  press(h, 2);  // wrong at once
  EXPECT_EQ(button(h, 2)->currentFrame(), 1) << "released after 300 ms";
  // The right seven taps twice over, so neither counting afresh after the mistake nor matching
  // just the latest seven would pass unnoticed.
  for (int b : {1, 1, 2, 2, 2, 2, 3, 1, 1, 2, 2, 2, 2, 3}) press(h, b);
  h.settle();
  EXPECT_EQ(h.closeUp(9)->currentLabel(), "a2");
  // One Down closes the face but keeps the zoom, so clickmc can be tapped again directly, and
  // reopening starts a new attempt.
  h.down();
  h.tap(h.closeUp(9)->child("clickmc"));
  h.settle();
  for (int b : {1, 1, 2, 2, 2, 2, 3}) press(h, b);
  h.settle();
  EXPECT_EQ(h.closeUp(9)->currentLabel(), "a4");
}

TEST(OrderClick, TapsBeforeTheGateAndFastDoubleTapsDoNotCount) {
  PuzzleHarness h;
  openLockFace(h, 9);
  for (int b : {1, 1, 2, 2, 2, 2, 3}) press(h, b);
  h.settle();
  EXPECT_EQ(h.closeUp(9)->currentLabel(), "a2") << "gate flag 0";
  h.setFlag(15);
  // The seven taps made with the gate shut have spoiled this attempt, so the face must be reopened
  // before correct taps can count.
  h.down();
  h.tap(h.closeUp(9)->child("clickmc"));
  h.settle();
  h.tap(button(h, 1));
  h.tap(button(h, 1));  // within 300 ms: input locked, ignored
  h.wait(300);
  // With one tap counted from the pair, these six complete 1, 1, 2, 2, 2, 2, 3. Had both counted,
  // the 1 here would be a third and wrong, and the face would stay at "a2".
  for (int b : {1, 2, 2, 2, 2, 3}) press(h, b);
  h.settle();
  EXPECT_EQ(h.closeUp(9)->currentLabel(), "a4") << "the double tap counted once";
}

}  // namespace
}  // namespace kestrove
