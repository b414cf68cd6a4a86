// The window frontend's rules that need no window: one pointer for mouse and touch, the
// stage stretched to the window, the default window size and the key map.
#include <gtest/gtest.h>

#include <vector>

#include "app/frontend/hover.h"
#include "app/frontend/key_map.h"
#include "app/frontend/pointer_router.h"
#include "app/frontend/stage_fit.h"
#include "tests/render/render_fixture.h"

namespace kestrove {
namespace {

// One row of the table below: an event as the router is told of it, and the action it should hand
// on. For Cancel the source and device are only filler, since the call takes neither.
struct RouterStep {
  enum Call { Down, Move, Up, Cancel } call;
  PointerSource source;
  int64_t device;
  std::optional<PointerAction> delivered;  // nothing: the event is not the pointer's
};

// The rows are one continuous story told to a single router, so what a row expects depends on who
// holds the pointer after the rows above it. Moving, adding or dropping a row can change the right
// answer for those that follow.
TEST(PointerRouter, OneTouchIsOnePressAndTheFirstPressOwnsThePointer) {
  using S = PointerSource;
  using A = PointerAction;
  const std::vector<RouterStep> steps = {
      {RouterStep::Move, S::Mouse, 0, A::Move},   // hovering mouse: moves (hand cursor)
      {RouterStep::Move, S::Finger, 7, {}},       // a finger that does not press: nothing
      {RouterStep::Down, S::Finger, 7, A::Down},  // finger 7 owns the pointer
      {RouterStep::Down, S::Mouse, 0, {}},        // the same touch seen as a mouse press
      {RouterStep::Down, S::Finger, 8, {}},       // a second finger
      {RouterStep::Move, S::Mouse, 0, {}},
      {RouterStep::Move, S::Finger, 8, {}},
      {RouterStep::Move, S::Finger, 7, A::Move},
      {RouterStep::Up, S::Finger, 8, {}},
      {RouterStep::Up, S::Mouse, 0, {}},
      {RouterStep::Up, S::Finger, 7, A::Up},  // released: free again
      {RouterStep::Up, S::Finger, 7, {}},     // and never released twice
      {RouterStep::Down, S::Mouse, 0, A::Down},
      {RouterStep::Cancel, S::Mouse, 0, A::Up},  // focus lost mid-press: released
      {RouterStep::Cancel, S::Mouse, 0, {}},
      {RouterStep::Up, S::Mouse, 0, {}},
  };
  PointerRouter router;
  for (size_t i = 0; i < steps.size(); ++i) {
    const RouterStep& s = steps[i];
    const Point p{static_cast<double>(i), 1};
    std::optional<PointerStep> got;
    switch (s.call) {
      case RouterStep::Down:
        got = router.down(s.source, s.device, p);
        break;
      case RouterStep::Move:
        got = router.move(s.source, s.device, p);
        break;
      case RouterStep::Up:
        got = router.up(s.source, s.device, p);
        break;
      case RouterStep::Cancel:
        got = router.cancel();
        break;
    }
    // Stops at the first disagreement, because the router's state would make later rows fail for
    // the same reason. It also guarantees that the expected action exists before it is
    // dereferenced below.
    ASSERT_EQ(got.has_value(), s.delivered.has_value()) << "step " << i;
    if (got) {
      EXPECT_EQ(got->action, *s.delivered) << "step " << i;
    }
  }
}

// A cancel carries no position of its own, so the router has to remember the last one it was given
// for the press. The move to 30, 40 tells that apart from the place of the press, 10, 20.
TEST(PointerRouter, ACancelledPressIsReleasedWhereThePointerLastWas) {
  PointerRouter router;
  router.down(PointerSource::Finger, 3, {10, 20});
  router.move(PointerSource::Finger, 3, {30, 40});
  const auto up = router.cancel();
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->stage.x, 30);
  EXPECT_EQ(up->stage.y, 40);
}

TEST(StageFit, StretchesExactlyAndPicksTheLargestFittingWindow) {
  const WindowSize stage{800, 480};
  // Each axis has its own scale: 500 of 1000 across is half of 800, so 400, and 150 of 300 down is
  // half of 480, so 240. One shared scale would miss one of the two.
  const Point p = windowToStage({500, 150}, {1000, 300}, stage);  // not the stage's aspect
  EXPECT_DOUBLE_EQ(p.x, 400);
  EXPECT_DOUBLE_EQ(p.y, 240);

  struct Case {
    WindowSize usable, expected;
  };
  // The 48 comes off the usable height only, then the largest 800:480 window is taken. 1920x1080
  // leaves 1032 of height, which gives 1032 * 800 / 480 = 1720 of width. At 1280x1024 the width is
  // the limit: 1280 * 480 / 800 = 768, under the 976 left. With no usable size known, the stage's
  // own size is the answer.
  for (const Case& c : {Case{{1920, 1080}, {1720, 1032}}, Case{{1280, 1024}, {1280, 768}},
                        Case{{640, 480}, {640, 384}}, Case{{0, 0}, {800, 480}}}) {
    const WindowSize got = defaultWindowSize(c.usable, stage, 48);
    EXPECT_EQ(got.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(got.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
  }
}

// The order of the checks matters: the stripes must be tried while only the mover is a button,
// because once the main clip becomes one, every hit inside it counts. The last check covers a hit
// test that finds no clip.
TEST(Hover, TheHandShowsOverAButtonAndAnythingInsideIt) {
  test::RenderScene scene = test::makeRenderScene();
  Runtime& rt = *scene.runtime;
  const Point mover{332, 392}, stripes{420, 95};
  EXPECT_FALSE(wantsHandCursor(rt.hitTest(mover).get()));
  scene.mover->setButtonMode(true);
  EXPECT_TRUE(wantsHandCursor(rt.hitTest(mover).get()));
  EXPECT_FALSE(wantsHandCursor(rt.hitTest(stripes).get()));
  scene.main->setButtonMode(true);
  EXPECT_TRUE(wantsHandCursor(rt.hitTest(stripes).get())) << "inside a button";
  EXPECT_FALSE(wantsHandCursor(nullptr)) << "over nothing";
}

// Several desktop keys may share one hardware key, and a key without a hardware meaning gives an
// empty result rather than a default.
TEST(KeyMap, DesktopKeysStandForTheHardwareKeys) {
  EXPECT_EQ(hardwareKeyFor(SDLK_ESCAPE), HardwareKey::Back);
  EXPECT_EQ(hardwareKeyFor(SDLK_BACKSPACE), HardwareKey::Back);
  EXPECT_EQ(hardwareKeyFor(SDLK_AC_BACK), HardwareKey::Back);
  EXPECT_EQ(hardwareKeyFor(SDLK_MENU), HardwareKey::Menu);
  EXPECT_EQ(hardwareKeyFor(SDLK_APPLICATION), HardwareKey::Menu);
  EXPECT_EQ(hardwareKeyFor(SDLK_F1), HardwareKey::Menu);
  EXPECT_EQ(hardwareKeyFor(SDLK_F3), HardwareKey::Search);
  EXPECT_EQ(hardwareKeyFor(SDLK_AC_SEARCH), HardwareKey::Search);
  EXPECT_FALSE(hardwareKeyFor(SDLK_F11).has_value()) << "F11 is the window's own";
  EXPECT_FALSE(hardwareKeyFor(SDLK_a).has_value());
}

}  // namespace
}  // namespace kestrove
