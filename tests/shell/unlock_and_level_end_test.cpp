// The unlock dialog of levels 2 and 3, and the end-of-level curtain.
#include "tests/shell/shell_harness.h"

namespace kestrove::testing {
namespace {

// Here y 0 means the dialog is open and -800 that it is parked above the stage; frame 2 of a level
// button is locked and frame 1 open. Yes closes the dialog and locks input at once, while the
// button still shows frame 2 until time advances.
TEST(Unlock, Level2OpensOneSecondAfterYesWithTapsBlockedMeanwhile) {
  ShellHarness h(AdMode::Fill);
  h.toLevelSelect();
  h.tap("L2");
  EXPECT_EQ(h.screen(), "a4");
  EXPECT_EQ(h.clip("level_ad")->y(), 0);
  h.advance(300);  // the rewarded video loads
  h.tap("level_ad/levelYes");
  EXPECT_EQ(h.clip("level_ad")->y(), -800);
  EXPECT_EQ(h.ads.fullScreenOnScreen(), AdKind::Rewarded);
  EXPECT_TRUE(h.runtime.inputLocked());
  EXPECT_EQ(h.clip("L2")->currentFrame(), 2);
  h.advance(1000);
  EXPECT_EQ(h.field("LevelAdShow2"), "true");
  EXPECT_EQ(h.clip("L2")->currentFrame(), 1);
  EXPECT_FALSE(h.runtime.inputLocked());
  EXPECT_EQ(h.screen(), "a4");  // unlocking does not enter the level
  EXPECT_EQ(h.sound.count("Button"), 2);
}

// AdMode::None brings no video, and no time is advanced between Yes and the checks, so the flag
// and the frame must change within the tap itself. The second tap on L3 shows that the button now
// enters the level, screen a5.
TEST(Unlock, Level3OpensAtOnceEvenWithoutAnyVideo) {
  ShellHarness h(AdMode::None);
  h.toLevelSelect();
  h.tap("L3");
  h.tap("level_ad/levelYes");
  EXPECT_EQ(h.field("LevelAdShow3"), "true");
  EXPECT_EQ(h.clip("L3")->currentFrame(), 1);
  h.tap("L3");
  EXPECT_EQ(h.screen(), "a5");
}

TEST(Unlock, NoKeepsTheLevelLockedAndTheButtonOpensTheDialogAgain) {
  ShellHarness h;
  h.toLevelSelect();
  h.tap("L2");
  h.tap("level_ad/levelNo");
  EXPECT_EQ(h.clip("level_ad")->y(), -800);
  EXPECT_EQ(h.field("LevelAdShow2"), "false");
  h.tap("L2");
  EXPECT_EQ(h.clip("level_ad")->y(), 0);
}

TEST(Unlock, YesWhileAVideoIsStillOnScreenOnlyClosesTheDialog) {
  ShellHarness h(AdMode::Fill);
  h.toLevelSelect();
  h.advance(300);
  h.tap("L3");
  h.tap("level_ad/levelYes");  // level 3 opens; its video stays on screen
  // An assertion that stops the test, because the level 2 steps prove nothing unless level 3's
  // video still holds LevelAdShow.
  ASSERT_EQ(h.field("LevelAdShow"), "true");
  h.tap("L2");
  h.tap("level_ad/levelYes");
  // Longer than the one second level 2 takes to open after an ordinary Yes, so a late unlock would
  // show here.
  h.advance(1500);
  EXPECT_EQ(h.field("LevelAdShow2"), "false");
  EXPECT_EQ(h.clip("L2")->currentFrame(), 2);
}

TEST(LevelEnd, WithoutAdvertsTheCurtainEndsTheLevelAtItsFourthLabel) {
  ShellHarness h(AdMode::None);
  h.enterLevel1();
  h.startCurtain();
  EXPECT_EQ(h.field("FinalAdShow"), "true");
  EXPECT_TRUE(h.runtime.inputLocked());
  ClipPtr curtain = h.clip("nMc/ins");
  // The second condition ends the loop if nMc leaves a2 first, as the held curtain pointer might
  // then never read a4. Input is checked before each tick, so the tick that ends the level and
  // unlocks input does not fail the check.
  while (curtain->currentLabel() != "a4" && h.clip("nMc")->currentLabel() == "a2") {
    EXPECT_TRUE(h.runtime.inputLocked());
    h.runtime.tick();
  }
  EXPECT_EQ(h.clip("nMc")->currentLabel(), "a1");
  EXPECT_FALSE(h.runtime.inputLocked());
  const std::vector<std::string> ending = {"REMOVE_LIST", "FINAL_PAGE_FUN"};
  EXPECT_EQ(h.level1()->calls, ending);
}

TEST(LevelEnd, WithAdvertsTheFallbackEndsTheLevel1400msAfterTheAdvertMoment) {
  for (AdMode mode : {AdMode::Fill, AdMode::NoFill}) {
    ShellHarness h(mode);
    h.enterLevel1();
    h.startCurtain();
    ClipPtr curtain = h.clip("nMc/ins");
    while (curtain->currentLabel() != "a3") h.runtime.tick();
    EXPECT_EQ(h.ads.fullScreenOnScreen().has_value(), mode == AdMode::Fill);
    // 1300 ms falls short of the 1400 ms fallback and 1300 + 150 = 1450 ms passes it, which leaves
    // 50 ms for frame rounding.
    h.advance(1300);
    EXPECT_EQ(h.level1()->count("FINAL_PAGE_FUN"), 0);
    h.advance(150);
    EXPECT_EQ(h.level1()->count("FINAL_PAGE_FUN"), 1);
    EXPECT_EQ(h.field("FinalAdShow"), "false");
    EXPECT_FALSE(h.clip("nMc")->visible());
    EXPECT_EQ(h.clip("nMc")->currentLabel(), "a1");
  }
}

TEST(LevelEnd, AKeyDuringTheCurtainOpensTheDialogAtOnceAndFreezesIt) {
  ShellHarness h(AdMode::Fill);
  h.enterLevel1();
  h.startCurtain();
  h.advance(200);
  h.key(HardwareKey::Back);
  EXPECT_EQ(h.clip("ext_level")->y(), 0);
  EXPECT_EQ(h.ads.fullScreenOnScreen(), std::nullopt);
  ClipPtr curtain = h.clip("nMc/ins");
  const int frozenAt = curtain->currentFrame();
  h.advance(3000);
  EXPECT_EQ(curtain->currentFrame(), frozenAt);
  h.tap("ext_level/exNo");
  h.advance(3000);
  // Exactly one: the freeze must neither lose the ending nor let it run twice.
  EXPECT_EQ(h.level1()->count("FINAL_PAGE_FUN"), 1);
}

TEST(LevelEnd, GoingToTheBackgroundFreezesTheCurtainUntilTheAppComesBack) {
  ShellHarness h(AdMode::None);
  h.enterLevel1();
  h.startCurtain();
  h.advance(200);
  h.background();
  ClipPtr curtain = h.clip("nMc/ins");
  const int frozenAt = curtain->currentFrame();
  h.advance(5000);
  EXPECT_EQ(curtain->currentFrame(), frozenAt);
  EXPECT_EQ(h.level1()->count("FINAL_PAGE_FUN"), 0);
  // The save comes from going to the background, and it happens once however long the app stays
  // there.
  EXPECT_EQ(h.level1()->count("SAVE_FUN"), 1);
  h.foreground();
  h.advance(3000);
  EXPECT_EQ(h.level1()->count("FINAL_PAGE_FUN"), 1);
  EXPECT_FALSE(h.runtime.inputLocked());
}

}  // namespace
}  // namespace kestrove::testing
