// Hint, home and the no-connection pause with its popup one second later.
#include <gtest/gtest.h>

#include "tests/engine/engine_harness.h"

namespace kestrove {
namespace {

// Checks what stops play and what lets it go on again: the home dialog, the lost connection with
// its popup, and the hint, which stops nothing. The score serves as the gauge, since a played
// second adds 7 and a paused one adds nothing. Taps go to the buttons on the stage, and connection
// changes go through the harness's network, which tells the controller by a listener.
TEST(Prompts, HintOpensTheWalkthroughWithoutPausing) {
  EngineHarness h;
  h.newGame();
  ASSERT_TRUE(h.tap(h.child("HINT_BTN")));
  EXPECT_EQ(h.browser().opened(), (std::vector<std::string>{"https://walkthrough.example/level1"}));
  EXPECT_FALSE(h.shell().flags().HINT_PRESSED);
  EXPECT_FALSE(h.child("watch_vid")->visible());
  // One sound is from the tap that started the game, the other from the hint button.
  EXPECT_EQ(h.sound().count("Button"), 2);
}

TEST(Prompts, HomeDeclinedGoesOnWhereItStopped) {
  EngineHarness h;
  h.newGame();
  h.wait(1000);
  ASSERT_TRUE(h.tap(h.child("HOME_BTN")));
  EXPECT_TRUE(h.shell().flags().HOME_PRESSED);
  EXPECT_TRUE(h.child("HomeMc")->visible());
  h.wait(3000);
  // The 7 is from the second before the dialog; the three seconds under it add nothing.
  EXPECT_EQ(h.state().Score, 7);
  ASSERT_TRUE(h.tap(h.child("HomeMc/hmeNoBtn")));
  EXPECT_FALSE(h.shell().flags().HOME_PRESSED);
  EXPECT_FALSE(h.child("HomeMc")->visible());
  h.wait(1000);
  EXPECT_EQ(h.state().Score, 14);
}

TEST(Prompts, HomeConfirmedSavesReleasesAndOffersContinue) {
  EngineHarness h;
  h.newGame();
  h.give(2);
  h.tap(h.child("HOME_BTN"));
  ASSERT_TRUE(h.tap(h.child("HomeMc/hmeYesBtn")));
  EXPECT_FALSE(h.storage().isEmpty("Kestrove_01"));
  EXPECT_EQ(h.shell().count("release 1"), 1);
  EXPECT_FALSE(h.shell().flags().HOME_PRESSED);
  EXPECT_FALSE(h.shell().flags().GAME_STARTED);
  h.wait(2000);
  EXPECT_EQ(h.state().Score, 0) << "the timers stopped with the release";
  h.reenter();
  EXPECT_EQ(h.child("LOADBTN")->currentFrame(), 2);
}

// The home dialog says the progress is kept (frame 1) only while the level's saves go through.
TEST(Prompts, HomePromisesTheProgressIsKeptOnlyWhileSavesGoThrough) {
  EngineHarness h;
  h.newGame();
  // The third round shows that the warning on frame 2 goes away once a save succeeds again.
  for (bool full : {false, true, false}) {
    h.storage().setFull(full);
    h.run([&] { h.engine().SAVE_FUN(); });  // as when the app goes to the background
    ASSERT_TRUE(h.tap(h.child("HOME_BTN")));
    EXPECT_EQ(h.child("HomeMc/hmeSaved")->currentFrame(), full ? 2 : 1) << full;
    ASSERT_TRUE(h.tap(h.child("HomeMc/hmeNoBtn")));
  }
}

TEST(Prompts, OfflinePausesAndShowsThePopupOneSecondLater) {
  EngineHarness h;
  h.network().setOnline(false);
  h.settle();
  EXPECT_FALSE(h.shell().flags().gameInterPause) << "nothing happens on the play page";
  h.newGame(false);
  EXPECT_TRUE(h.shell().flags().gameInterPause);
  EXPECT_FALSE(h.child("popUp")->visible());
  // The two waits bracket the delay: no popup at 850 ms, the popup at 1000 ms.
  h.wait(850);
  EXPECT_FALSE(h.child("popUp")->visible());
  h.wait(150);
  EXPECT_TRUE(h.child("popUp")->visible());
  EXPECT_GE(h.sound().stopAlls(), 1);
  h.wait(2000);
  EXPECT_EQ(h.state().Score, 0);

  h.run([&] { h.network().setOnline(true); });
  EXPECT_FALSE(h.shell().flags().gameInterPause);
  EXPECT_FALSE(h.child("popUp")->visible());
  EXPECT_EQ(h.shell().count("destroyAd"), 1);
  EXPECT_EQ(h.shell().count("banner_new"), 1);
  h.wait(1000);
  EXPECT_EQ(h.state().Score, 7);
}

TEST(Prompts, ConnectionBackWithinTheSecondShowsNoPopup) {
  EngineHarness h;
  h.newGame();
  h.run([&] { h.network().setOnline(false); });
  h.wait(500);
  h.run([&] { h.network().setOnline(true); });
  // 500 and 700 ms add up to 1200, past the moment the popup was due, so a delay left armed would
  // show here.
  h.wait(700);
  EXPECT_FALSE(h.child("popUp")->visible());
  EXPECT_FALSE(h.shell().flags().gameInterPause);
  EXPECT_TRUE(h.tap(h.child("RightBtn"))) << "nothing covers the room";
}

TEST(Prompts, QuitFromThePopupSavesFirst) {
  EngineHarness h;
  h.newGame();
  h.give(6);
  h.run([&] { h.network().setOnline(false); });
  // The quit button is on the popup, which needs the full second to appear.
  h.wait(1100);
  ASSERT_TRUE(h.tap(h.child("popUp/okBtn")));
  EXPECT_TRUE(h.app().quitRequested());
  EXPECT_FALSE(h.storage().isEmpty("Kestrove_01"));
}

TEST(Prompts, WithoutNetworkInformationTheLastKnownStateHolds) {
  EngineHarness h;
  h.network().setSupported(false);
  h.newGame();
  EXPECT_TRUE(h.shell().flags().gameInterPause) << "hasWifi starts false";
  h.network().setSupported(true);
  h.run([&] { h.network().setOnline(true); });
  EXPECT_FALSE(h.shell().flags().gameInterPause);
  h.network().setSupported(false);
  // A notice without network information must keep the last state, which is now online, instead of
  // falling back to the offline start value.
  h.run([&] { h.network().notify(); });
  EXPECT_FALSE(h.shell().flags().gameInterPause);
}

}  // namespace
}  // namespace kestrove
