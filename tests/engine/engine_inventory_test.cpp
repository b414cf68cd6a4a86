// The inventory panel: pick-up order and layout, the flight and the scroll to the top,
// consuming in the middle, and scrolling in pages between 0 and -3192.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/engine_harness.h"

namespace kestrove {
namespace {

// Slots count from 0, with nn0 holding the newest item.
ClipPtr slot(EngineHarness& h, int k) { return h.child("PAN_MC/CONT_MC/nn" + std::to_string(k)); }

// Compares positions exactly, with no tolerance, so the item must not be moving when this is
// called.
void expectInSlot(EngineHarness& h, int item, int k) {
  EXPECT_EQ(h.item(item)->x(), slot(h, k)->x()) << "item " << item;
  EXPECT_EQ(h.item(item)->y(), slot(h, k)->y()) << "item " << item << " in nn" << k;
}

TEST(Inventory, PickUpFliesIntoTheFirstSlotAndTheOthersMoveDownOnlyThen) {
  EngineHarness h;
  h.newGame();
  h.give(6);
  h.zoom(1);  // its close-up offers items 1, 2, 6, 7 and 8
  // Offers the items directly in the open close-up, inside run() as engine calls are made here.
  h.run([&] { h.engine().SINGLE_OBJECT_PROC_FUN(h.closeUp(1), {1, 2, 6, 7, 8}); });
  EXPECT_FALSE(h.closeUp(1)->child("obj6_0")->visible()) << "an item already taken is hidden";
  h.child("PAN_MC/CONT_MC")->setY(-399);

  ASSERT_TRUE(h.tap(h.closeUp(1)->child("obj2_0")));
  EXPECT_FALSE(h.closeUp(1)->child("obj2_0")->visible());
  EXPECT_TRUE(h.state().taken(2));
  // The list changes at the tap, while the clips on screen follow only after the flight; the
  // checks below tell the two apart.
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{2, 6}));
  EXPECT_EQ(h.child("called")->currentFrame(), 2);
  expectInSlot(h, 6, 0);  // not yet moved down
  // 250 ms is past the 0.2 s scroll but before the landing; the further 300 ms take it to 550,
  // when both items have moved.
  h.wait(250);
  EXPECT_EQ(h.child("PAN_MC/CONT_MC")->y(), 0) << "scrolled to the top in 0.2 s";
  expectInSlot(h, 6, 0);
  h.wait(300);
  expectInSlot(h, 2, 0);
  expectInSlot(h, 6, 1);
  EXPECT_EQ(h.child("called")->x(), 1000) << "parked after the flight";
}

TEST(Inventory, NewGameLaysOutTakenItemsNewestFirstInAscendingOrder) {
  EngineHarness h;
  h.newGame();
  h.run([&] {
    // The marks are set out of order on purpose. Items are added in ascending order, each in front
    // of the last, so 2, 5, 7 ends as 7, 5, 2 however they were marked.
    for (int n : {5, 2, 7}) h.state().OBJECTTAKE_ARR[n][1] = 1;
    h.engine().OBJECT_PROC_FUN();
  });
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{7, 5, 2}));
  expectInSlot(h, 7, 0);
  expectInSlot(h, 2, 2);
}

TEST(Inventory, ConsumingInTheMiddleMovesTheLaterItemsUp) {
  EngineHarness h;
  h.newGame();
  // Read before the item is given, since its place outside the inventory is where it must return.
  const double homeX = h.item(3)->x(), homeY = h.item(3)->y();
  for (int n : {1, 2, 3, 4, 5}) h.give(n);  // nn0..nn4 hold 5, 4, 3, 2, 1
  // Item 3 leaves nn2, so 2 moves up from nn3 and 1 from nn4, while 5 and 4 stay.
  h.run([&] { h.engine().OBJECT_SPLICE_FUN(3); });
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{5, 4, 2, 1}));
  expectInSlot(h, 2, 2);
  expectInSlot(h, 1, 3);
  EXPECT_EQ(h.item(3)->x(), homeX);
  EXPECT_EQ(h.item(3)->y(), homeY);
  EXPECT_TRUE(h.state().taken(3)) << "a used-up item keeps its taken mark";

  h.run([&] { h.engine().OBJECT_SPLICE_FUN(3); });  // no longer in the inventory
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{5, 4, 2, 1}));
}

TEST(Inventory, ScrollStepsStayBetweenTopAndTheEighthPage) {
  EngineHarness h;
  h.newGame();
  const ClipPtr content = h.child("PAN_MC/CONT_MC");
  // Down_Arr at the top does nothing; Up_Arr shows the next page in 0.5 s, input locked.
  h.tap(h.child("PAN_MC/Down_Arr"));
  h.settle();
  EXPECT_EQ(content->y(), 0);
  ASSERT_TRUE(h.tap(h.child("PAN_MC/Up_Arr")));
  EXPECT_TRUE(h.rt().inputLocked());
  // Less than half of the 0.5 s step has passed, so the panel must be strictly between two pages.
  h.wait(200);
  EXPECT_LT(content->y(), 0);
  EXPECT_GT(content->y(), -399);
  h.settle();
  EXPECT_EQ(content->y(), -399);
  EXPECT_FALSE(h.rt().inputLocked());
  // Seven more steps lead from -399 to -3192, which is 8 × 399; the remaining three must change
  // nothing.
  for (int i = 0; i < 10; ++i) {
    h.tap(h.child("PAN_MC/Up_Arr"));
    h.settle();
  }
  EXPECT_EQ(content->y(), -3192);
  ASSERT_TRUE(h.tap(h.child("PAN_MC/Down_Arr")));
  h.settle();
  EXPECT_EQ(content->y(), -2793);
}

TEST(Inventory, AScrollStepDuringThePickUpsScrollComesToRestOnAPage) {
  EngineHarness h;
  h.newGame();
  const ClipPtr content = h.child("PAN_MC/CONT_MC");
  // Two pages down, so that the pick-up has a scroll to the top to make.
  content->setY(-798);
  h.zoom(1);
  h.run([&] { h.engine().SINGLE_OBJECT_PROC_FUN(h.closeUp(1), {1}); });
  ASSERT_TRUE(h.tap(h.closeUp(1)->child("obj1_0")));  // no input lock: the arrow still works
  h.rt().tick();
  ASSERT_FALSE(h.rt().inputLocked());
  const double midway = content->y();
  // These two checks make sure the arrow is pressed in mid-scroll; otherwise the test would pass
  // without meeting the case.
  ASSERT_GT(midway, -798);
  ASSERT_NE(std::fmod(midway, 399.0), 0.0) << "the scroll to the top is under way";
  h.tap(h.child("PAN_MC/Up_Arr"));
  h.settle();
  const double y = content->y();
  // A step counted from the midway position would miss the pages: from -700 it would end at -1099,
  // while the nearest page is -1197.
  EXPECT_EQ(y, std::round(y / 399) * 399) << "the panel rests on a page, at " << y;
  EXPECT_FALSE(h.rt().inputLocked());
}

}  // namespace
}  // namespace kestrove
