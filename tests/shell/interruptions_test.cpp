// Deactivation and activation, the hardware keys and the exit dialog.
#include <functional>

#include "tests/shell/shell_harness.h"

namespace kestrove::testing {
namespace {

// Runs the loader on until it shows the given label.
void loaderTo(ShellHarness& h, const std::string& label) {
  // The limit of 400 ticks, about 13 s at 30 frames a second, ends the loop if the label never
  // comes.
  for (int i = 0; i < 400 && h.clip("mainloadmc")->currentLabel() != label; ++i) h.runtime.tick();
  // A failed ASSERT returns from this helper but not from the test that called it, which goes on
  // with the loader at the wrong label.
  ASSERT_EQ(h.clip("mainloadmc")->currentLabel(), label);
}

TEST(HardwareKeys, BeforeTheLoadersThirdLabelOnlyBackQuits) {
  for (HardwareKey key : {HardwareKey::Menu, HardwareKey::Search, HardwareKey::Back}) {
    // A new shell for each key, so a quit request or an open dialog from one key cannot carry over
    // to the next.
    ShellHarness h;
    h.advance(1500);
    h.key(key);
    EXPECT_EQ(h.app.quitRequested(), key == HardwareKey::Back);
    // At y -800 the dialog is parked off the 480-high stage; at y 0 it is up. The tests below read
    // its state from these two values.
    EXPECT_EQ(h.clip("ext_level")->y(), -800);
  }
}

TEST(HardwareKeys, FromTheLoadersThirdLabelEveryKeyOpensTheExitDialog) {
  for (HardwareKey key : {HardwareKey::Menu, HardwareKey::Search, HardwareKey::Back}) {
    ShellHarness h;
    loaderTo(h, "a3");
    h.key(key);
    EXPECT_FALSE(h.app.quitRequested());
    EXPECT_EQ(h.clip("ext_level")->y(), 0);
    EXPECT_EQ(h.field("isBackground"), "true");
    EXPECT_TRUE(h.clip("ext_level/exYes")->buttonMode());  // the hand cursor, as elsewhere
    EXPECT_TRUE(h.clip("ext_level/exNo")->buttonMode());
  }
}

TEST(ExitDialog, YesSavesTheLevelAndQuits) {
  ShellHarness h;
  h.enterLevel1();
  h.key(HardwareKey::Back);
  h.tap("ext_level/exYes");
  EXPECT_TRUE(h.app.quitRequested());
  EXPECT_EQ(h.level1()->count("SAVE_FUN"), 2);  // on opening, and again before quitting
  EXPECT_EQ(h.field("onLoaderStart"), "false");
  EXPECT_EQ(h.clip("ext_level")->y(), -800);
  // The two clicks come from play_btn and next_btns, which enterLevel1 taps on the way in.
  EXPECT_EQ(h.sound.count("Button"), 2);  // the dialog's buttons are silent
}

// The dialog says "Your progress is saved." (frame 1) only when the save made as it opened
// went through, else that it could not be saved (frame 2).
TEST(ExitDialog, SaysTheProgressIsSavedOnlyWhenTheSaveWentThrough) {
  for (bool saves : {true, false}) {
    ShellHarness h;
    h.enterLevel1();
    h.level1()->saves = saves;
    h.key(HardwareKey::Back);
    ASSERT_EQ(h.clip("ext_level")->y(), 0);
    EXPECT_EQ(h.clip("ext_level/exSaved")->currentFrame(), saves ? 1 : 2);
    h.tap("ext_level/exNo");
    h.level1()->saves = true;
    h.key(HardwareKey::Back);
    EXPECT_EQ(h.clip("ext_level/exSaved")->currentFrame(), 1) << "a later save went through";
  }
}

TEST(ExitDialog, NoPutsTheBannerBackOnlyOnLevelSelectAndTheGameScreen) {
  ShellHarness h(AdMode::Fill);
  h.advance(6000);
  h.key(HardwareKey::Back);  // play page: no banner to destroy or create
  h.tap("ext_level/exNo");
  EXPECT_EQ(h.field("bannersCreated"), "0");
  EXPECT_EQ(h.field("isBackground"), "false");
  EXPECT_EQ(h.field("BackPressed"), "false");

  h.tap("play_btn");
  h.tap("next_btns");
  EXPECT_EQ(h.field("bannersCreated"), "1");
  h.key(HardwareKey::Back);
  EXPECT_EQ(h.field("banner"), "none");
  EXPECT_EQ(h.field("interstitial"), "none");  // disposed
  h.tap("ext_level/exNo");
  EXPECT_EQ(h.field("banner"), "live");
  // The field counts banners made, not banners showing: reaching level select makes the first, the
  // key destroys it, and No makes a second.
  EXPECT_EQ(h.field("bannersCreated"), "2");
  EXPECT_EQ(h.clip("ext_level")->y(), -800);
}

TEST(ExitDialog, DuringPlayTheExitInterstitialComesFirstAndTheDialog1200msLater) {
  ShellHarness h(AdMode::Fill);
  h.enterLevel1();
  h.key(HardwareKey::Back);
  EXPECT_EQ(h.field("ExitAdShow"), "true");
  EXPECT_EQ(h.ads.fullScreenOnScreen(), AdKind::Interstitial);
  // The two waits bracket the 1200 ms follow-up: the dialog is still parked at 1100 ms and up by
  // 1300 ms.
  h.advance(1100);
  EXPECT_EQ(h.clip("ext_level")->y(), -800);
  h.advance(200);
  EXPECT_EQ(h.clip("ext_level")->y(), 0);
  // At least one, not an exact count: opening the dialog saves the level, and so can the advert,
  // because the harness deactivates the shell when an advert covers the game.
  EXPECT_GE(h.level1()->count("SAVE_FUN"), 1);
  h.closeAdvert();
  h.tap("ext_level/exNo");
  EXPECT_EQ(h.field("banner"), "live");
  EXPECT_NE(h.field("interstitial"), "none");  // requested again after the dispose
}

// A request to open the exit dialog ends when the dialog opens or closes or the player
// leaves the game screen; one left standing would open the dialog at the curtain's advert
// moment, over the final page, long after the player answered.
TEST(ExitDialog, NoRequestOutlivesTheDialogOrTheGameScreen) {
  // Each way starts in level 1 and must end with the dialog closed, because the checks after the
  // steps expect to find it parked.
  struct Way {
    const char* name;
    AdMode mode;
    std::function<void(ShellHarness&)> steps;
  };
  const Way ways[] = {
      {"the key again while the dialog is up", AdMode::NoFill,
       [](ShellHarness& h) {
         h.key(HardwareKey::Back);
         h.advance(1300);
         ASSERT_EQ(h.clip("ext_level")->y(), 0);
         h.key(HardwareKey::Back);
         h.advance(1300);
         EXPECT_EQ(h.clip("ext_level")->y(), 0);
         h.tap("ext_level/exNo");
       }},
      {"the key again while the exit advert covers the game", AdMode::Fill,
       [](ShellHarness& h) {
         h.key(HardwareKey::Back);
         ASSERT_EQ(h.ads.fullScreenOnScreen(), AdKind::Interstitial);
         h.advance(1300);
         h.key(HardwareKey::Menu);
         h.advance(1300);
         h.closeAdvert();
         h.tap("ext_level/exNo");
       }},
      {"the key a moment before the dialog opens by its follow-up", AdMode::NoFill,
       [](ShellHarness& h) {
         h.key(HardwareKey::Back);
         // The second key comes at 900 ms, before the first request's follow-up at 1200 ms, and
         // the next wait ends at 1300 ms with the dialog up. If the second key had started its own
         // follow-up, that would fall due at about 2100 ms, inside the 1500 ms wait after No.
         h.advance(900);
         h.key(HardwareKey::Search);
         h.advance(400);
         ASSERT_EQ(h.clip("ext_level")->y(), 0);
         h.tap("ext_level/exNo");
         h.advance(1500);
         EXPECT_EQ(h.clip("ext_level")->y(), -800) << "the dialog opened a second time";
       }},
      {"leaving the game screen before the follow-up", AdMode::NoFill,
       [](ShellHarness& h) {
         h.key(HardwareKey::Back);
         // Leaving at 300 ms is well before the follow-up at 1200 ms, and the 1500 ms wait then
         // passes that moment on the level-select page. Level 1 is entered again so that the
         // curtain starts from the game screen, as in the other ways.
         h.advance(300);
         h.runtime.run([&] { h.shell->Level_next(); });
         h.advance(1500);
         h.tap("L1");
         h.advance(3000);
       }},
  };
  for (const Way& way : ways) {
    // The trace puts the name of the way into every failure message, including those raised inside
    // the steps.
    SCOPED_TRACE(way.name);
    ShellHarness h(way.mode);
    h.enterLevel1();
    way.steps(h);
    // The flag is checked before the curtain starts, so a request left standing shows up here as
    // well as by the dialog opening later.
    EXPECT_EQ(h.field("ExitAdShow"), "false");
    h.startCurtain();
    h.advance(4000);
    EXPECT_EQ(h.clip("ext_level")->y(), -800) << "the exit dialog opened by itself";
  }
}

// Without an advertising service the exit interstitial can never come, so its follow-up
// would never open the dialog: the dialog opens at once instead.
TEST(ExitDialog, WithoutAdvertsTheKeyOpensTheDialogAtOnceDuringPlay) {
  ShellHarness h(AdMode::None);
  h.enterLevel1();
  h.key(HardwareKey::Back);
  // No time is advanced between the key and this check, so a dialog opened by a delayed follow-up
  // would fail it.
  EXPECT_EQ(h.clip("ext_level")->y(), 0);
  EXPECT_EQ(h.field("ExitAdShow"), "false");
  h.tap("ext_level/exNo");
  EXPECT_EQ(h.clip("ext_level")->y(), -800);
  EXPECT_EQ(h.field("BackPressed"), "false");
}

TEST(Deactivation, FreezesTheLoaderInItsAdvertStretchAndLetsItPlayOn) {
  ShellHarness h;
  loaderTo(h, "a4");
  h.background();
  // Read after the deactivation, so the comparison below holds the loader to the very frame it
  // stopped on.
  const int frozenAt = h.clip("mainloadmc")->currentFrame();
  h.advance(3000);
  EXPECT_EQ(h.screen(), "a1");
  EXPECT_EQ(h.clip("mainloadmc")->currentFrame(), frozenAt);
  EXPECT_EQ(h.field("OnLoaderComplete"), "true");
  h.foreground();
  EXPECT_EQ(h.field("GAME_DEACTIVE"), "false");
  h.advance(3000);
  EXPECT_EQ(h.screen(), "a2");
}

TEST(Deactivation, FreezesTheLoadingPanelSavesTheLevelAndSilencesTheGame) {
  ShellHarness h;
  h.toLevelSelect();
  h.tap("L1");
  ClipPtr panel = h.clip("Loadpan_mc");
  while (panel->currentLabel() != "a3") h.runtime.tick();
  h.runtime.tick();
  h.background();
  const int frozenAt = panel->currentFrame();
  h.advance(2000);
  EXPECT_EQ(panel->currentFrame(), frozenAt);
  // The level's controller already exists while the loading panel is still up, so a deactivation
  // at this point has a level to save.
  EXPECT_EQ(h.level1()->count("SAVE_FUN"), 1);
  EXPECT_EQ(h.sound.stopAlls(), 1);
  EXPECT_EQ(h.shell->flags().GAME_DEACTIVE, true);
  h.foreground();
  h.advance(2000);
  EXPECT_EQ(panel->currentFrame(), 1);
}

TEST(Activation, KeepsTheScreenAwakeAndLeavesAnOpenExitDialogUp) {
  ShellHarness h;
  h.advance(6000);
  h.key(HardwareKey::Back);
  h.background();
  h.foreground();
  // One return to the foreground sends both activate and stageActivate, yet the screen is asked to
  // stay awake once.
  EXPECT_EQ(h.app.keepAwakeRequests(), 1);
  EXPECT_EQ(h.clip("ext_level")->y(), 0);
  // Opening the dialog sets isBackground to true, and activation clears it while the dialog stays
  // up, so the flag does not tell whether the dialog is showing.
  EXPECT_EQ(h.field("isBackground"), "false");
}

}  // namespace
}  // namespace kestrove::testing
