// The close-up window: opened by a press on its item, closed by its button, kept closable
// whatever refreshes the buttons, and its item used up once what it waits for is taken.
#include <gtest/gtest.h>

#include "tests/engine/engine_harness.h"

namespace kestrove {
namespace {

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    h.newGame();
    h.give(4);  // opens window 2, nn1
    h.give(3);  // opens window 1, nn0
  }
  void press(int slot) {
    const Point p{735, 95 + 79.8 * slot};
    h.rt().pointerDown(p);
    h.rt().tick();
    h.releaseAt(p);
    h.settle();
  }
  ClipPtr close() { return h.child("CloseBtn"); }
  EngineHarness h;
};

TEST_F(Window, PressOpensItAndTheCloseButtonShutsIt) {
  press(0);
  EXPECT_EQ(h.engine().openWindow(), 1);
  EXPECT_EQ(h.state().GME_IN_WIN_NUM, 1);
  EXPECT_TRUE(h.state().GME_IN_WIN_PRESSED);
  EXPECT_TRUE(close()->visible());
  EXPECT_EQ(h.scripts().runs.back(), "window 1");
  EXPECT_FALSE(h.state().PAN_PRESSED) << "a window item does not drag";

  press(1);  // window 2's item while window 1 is open: nothing
  EXPECT_EQ(h.engine().openWindow(), 1);

  ASSERT_TRUE(h.tap(close()));
  h.settle();
  EXPECT_EQ(h.engine().openWindow(), 0);
  EXPECT_EQ(h.child("IN_WIN_PAN")->currentLabel(), "empty");
  EXPECT_FALSE(close()->visible());
  EXPECT_EQ(h.state().GME_IN_WIN_NUM, 0);
  press(1);
  EXPECT_EQ(h.engine().openWindow(), 2);
}

TEST_F(Window, AnOpenWindowStaysClosableAfterTheButtonsAreRefreshed) {
  press(0);
  h.run([&] { h.engine().BTN_VISIBLE_FUN(); });  // a view change or a zoom does this
  EXPECT_TRUE(close()->visible());
  ASSERT_TRUE(h.tap(close()));
  h.settle();
  EXPECT_EQ(h.engine().openWindow(), 0);
  h.run([&] { h.engine().BTN_VISIBLE_FUN(); });
  EXPECT_FALSE(close()->visible());
}

TEST_F(Window, TakingWhatItWaitsForUsesItsItemUpWhileItStaysOpen) {
  h.run([&] {
    h.state().GME_ARRAY = {3};
    h.state().OBJECTTAKE_ARR[4][1] = 0;
    h.engine().OBJ_ARRANGE_FUN();
  });
  press(0);
  const ClipPtr content = h.child("IN_WIN_PAN/in_1");
  h.run([&] { h.engine().SINGLE_OBJECT_PROC_FUN(content, {4}); });
  ASSERT_TRUE(h.tap(content->child("obj4_0")));
  h.settle();
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{4}));
  EXPECT_TRUE(h.state().taken(3));
  EXPECT_EQ(h.engine().openWindow(), 1) << "the window stays open until closed";
  EXPECT_EQ(h.item(3)->x(), h.item(3)->fields.dx);
}

TEST_F(Window, WithNoWindowOpenNoWindowItemIsUsedUp) {
  h.run([&] {
    h.state().OBJECTTAKE_ARR[4][1] = 1;
    h.engine().IN_WIN_OBJ_FUN();
  });
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{3, 4}));
  press(1);  // window 2 never uses its item up
  h.run([&] { h.engine().IN_WIN_OBJ_FUN(); });
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{3, 4}));
}

TEST_F(Window, HomeDialogBlocksOpening) {
  h.shell().flags().HOME_PRESSED = true;
  press(0);
  EXPECT_EQ(h.engine().openWindow(), 0);
}

}  // namespace
}  // namespace kestrove
