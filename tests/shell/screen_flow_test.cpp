// Start-up and the screen order: loader, play page, instructions, level select, game.
#include "tests/shell/shell_harness.h"

namespace kestrove::testing {
namespace {

// Runs the real shell through ShellHarness in virtual time and checks the page label it reaches,
// the sounds it plays, the pages it opens and when input is locked. Taps go in as pointer events
// at a clip's centre with ticks between them, while direct calls on the shell are wrapped in
// runtime.run. Each test builds its own harness, so flags, sound counts and controllers start
// afresh, and a test that needs the play page must first advance past the loader.
TEST(ScreenFlow, FreshStartShowsEachScreenOnceInOrder) {
  ShellHarness h;
  EXPECT_EQ(h.screen(), "a1");
  h.advance(900);  // the loader waits a second before it plays
  EXPECT_EQ(h.clip("mainloadmc")->currentFrame(), 1);
  h.advance(5000);
  EXPECT_EQ(h.screen(), "a2");
  EXPECT_EQ(h.field("onLoaderStart"), "true");
  EXPECT_FALSE(h.runtime.inputLocked());

  h.tap("play_btn");
  EXPECT_EQ(h.screen(), "a3");
  h.tap("next_btns");
  EXPECT_EQ(h.screen(), "a4");
  EXPECT_EQ(h.clip("L1")->currentFrame(), 1);  // open
  EXPECT_EQ(h.clip("L2")->currentFrame(), 2);  // locked
  EXPECT_EQ(h.clip("L3")->currentFrame(), 2);
  EXPECT_EQ(h.sound.count("Button"), 2);
}

TEST(ScreenFlow, RateAndPrivacyPlayTheClickAndOnlyThePrivacyLinkOpensAPage) {
  ShellHarness h;
  h.advance(6000);
  h.tap("rateBtn");
  EXPECT_EQ(h.screen(), "a2");
  EXPECT_EQ(h.sound.count("Button"), 1);
  h.tap("play_btn");
  h.tap("rateBtn");
  h.tap("PrivacyClip");
  EXPECT_EQ(h.screen(), "a3");
  // Four clicks in all: rateBtn on a2, play_btn, then rateBtn and PrivacyClip on a3.
  EXPECT_EQ(h.sound.count("Button"), 4);
  // Ends the test on an empty list, because the next line indexes it.
  ASSERT_EQ(h.browser.opened().size(), 1u);
  EXPECT_EQ(h.browser.opened()[0], "https://example.org/privacy");
}

TEST(ScreenFlow, LevelButtonsAreSilentAndEachEntryMakesAFreshController) {
  ShellHarness h;
  h.enterLevel1();
  EXPECT_EQ(h.sound.count("Button"), 2);  // play and next only
  EXPECT_EQ(h.field("LEVEL_NUM"), "1");
  ASSERT_EQ(h.controllers.size(), 1u);
  EXPECT_EQ(h.shell->controller(1), h.controllers[0]);
  EXPECT_EQ(h.field("GAME_MC_SUB_LEVEL1"), "StartGameMc/MainGameMc1");

  h.runtime.run([&] { h.shell->Level_next(); });
  EXPECT_EQ(h.screen(), "a4");
  h.tap("L1");
  EXPECT_EQ(h.controllers.size(), 2u);
  // The harness still holds the first controller, so the second cannot share its address and an
  // equal pointer proves the new one is in use.
  EXPECT_EQ(h.shell->controller(1), h.controllers[1]);
}

TEST(ScreenFlow, LoadingPanelBlocksTapsUntilItsThirdLabel) {
  ShellHarness h;
  h.toLevelSelect();
  h.tap("L1");
  ClipPtr panel = h.clip("Loadpan_mc");
  EXPECT_EQ(panel->currentLabel(), "a2");
  EXPECT_TRUE(h.runtime.inputLocked());
  while (panel->currentLabel() == "a2") h.runtime.tick();
  // The loop ends on the first tick that leaves a2, so the unlock is checked right at the label
  // change, not some frames later.
  EXPECT_EQ(panel->currentLabel(), "a3");
  EXPECT_FALSE(h.runtime.inputLocked());
  h.advance(3000);
  EXPECT_EQ(panel->currentFrame(), 1);
  EXPECT_FALSE(panel->isPlaying());
}

TEST(ScreenFlow, ReleasingAControllerFromItsOwnHandlerKeepsItAliveUntilTheCallbackEnds) {
  ShellHarness h;
  h.enterLevel1();
  std::weak_ptr<RecordingController> watched = h.level1();
  // Drops the harness's own references, which would otherwise keep the controller alive whatever
  // the shell released.
  h.controllers.clear();
  h.runtime.run([&] {
    h.shell->releaseLevelController(1);
    EXPECT_FALSE(watched.expired());
  });
  EXPECT_EQ(h.shell->controller(1), nullptr);
  h.runtime.tick();
  EXPECT_TRUE(watched.expired());
}

TEST(ScreenFlow, HintOpensTheWalkthroughOfTheCurrentLevel) {
  ShellHarness h;
  h.enterLevel1();
  h.runtime.run([&] {
    h.shell->flags().HINT_PRESSED = true;
    h.shell->HINT_CHECK_FUN();
  });
  EXPECT_FALSE(h.shell->flags().HINT_PRESSED);
  // A level past the settings' list of walkthroughs asks for the page that would ship with
  // it; none does in this content, so the browser refuses it.
  h.runtime.run([&] {
    // walkthroughUrls has four entries, indexes 0 to 3, so 4 is the first level past its end.
    h.shell->flags().LEVEL_NUM = 4;
    h.shell->HINT_CHECK_FUN();
  });
  EXPECT_EQ(h.browser.opened(), std::vector<std::string>{"https://example.org/1"});
  EXPECT_EQ(h.browser.refused(), std::vector<std::string>{"walkthrough/level-4/index.html"});
}

TEST(ShellFields, KnownNamesAnswerAndUnknownOnesDoNot) {
  ShellHarness h;
  EXPECT_EQ(h.field("GAME_STARTED"), "false");
  EXPECT_EQ(h.field("LEVEL_NUM"), "0");
  EXPECT_EQ(h.field("Obj1"), "none");
  EXPECT_EQ(h.field("ADSCLIP"), "none");
  // Asks the shell directly, since h.field calls value(), which throws on an empty optional. A
  // known name with nothing to show answers the text "none" instead.
  EXPECT_EQ(h.shell->fieldByName("NoSuchField"), std::nullopt);
}

}  // namespace
}  // namespace kestrove::testing
