// The controller's life on the fixture level: the play page, new game and continue, the
// two timers and what pauses them, the final page, play again and next level.
#include <gtest/gtest.h>

#include <string>

#include "engine/save_record.h"
#include "tests/engine/engine_harness.h"

namespace kestrove {
namespace {

// Plays the controller through games on the fixture level and checks the shared state afterwards:
// score, countdown, flags, storage and the clips on show. A test builds its own EngineHarness,
// starts play with newGame, lets time pass with wait and calls controller methods inside run. A
// played second adds 7 to the score and takes 1 off the countdown, which starts at 480, so the
// expected numbers tell how many ticks ran. To visit the level again, a test calls reenter, which
// brings up a new controller on the play page.
TEST(LevelLifecycle, PlayPageOffersContinueOnlyWithASavedGame) {
  EngineHarness h;
  EXPECT_EQ(h.child("LOADBTN")->currentFrame(), 1);
  h.tap(h.child("LOADBTN"));
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "PLAYPAGE") << "nothing saved: Continue does not respond";
  EXPECT_EQ(h.sound().count("Button"), 0);

  h.newGame();
  h.run([&] { h.engine().SAVE_FUN(); });
  h.reenter();
  EXPECT_EQ(h.child("LOADBTN")->currentFrame(), 2);
  EXPECT_TRUE(h.child("LOADBTN")->buttonMode());
}

TEST(LevelLifecycle, NewGameShowsTheFirstViewAndStartsPlay) {
  EngineHarness h;
  h.newGame();
  EXPECT_EQ(h.level()->currentLabel(), "a1");
  // Frame 1 is the play page, so the first view, a1, is frame 2.
  EXPECT_EQ(h.state().GME_FRAME, 2);
  EXPECT_TRUE(h.shell().flags().GAME_STARTED);
  EXPECT_TRUE(h.state().GME_STARTED);
  EXPECT_EQ(h.sound().count("Button"), 1);
  EXPECT_FALSE(h.child("HomeMc")->visible());
  EXPECT_FALSE(h.child("popUp")->visible());
  EXPECT_EQ(h.child("IN_WIN_PAN")->currentLabel(), "empty");
  // The view's scripts ran in ascending spot order.
  EXPECT_EQ(h.scripts().runs, (std::vector<std::string>{"spot 1", "spot 2", "spot 3"}));
}

TEST(LevelLifecycle, TimersCountOnlyWhilePlayIsNotPaused) {
  EngineHarness h;
  h.newGame();
  h.wait(3000);
  EXPECT_EQ(h.state().Score, 21);
  EXPECT_EQ(h.state().TIMECNT, 477);
  EXPECT_EQ(h.child("Scoretxt")->text(), "21");
  EXPECT_EQ(h.child("TimeTxt")->text(), "477");

  // The flags are raised one at a time and lowered again, so a flag that failed to pause by itself
  // would show: its two seconds would add 14 to the score.
  bool ShellFlags::*pauses[] = {&ShellFlags::HOME_PRESSED, &ShellFlags::HINT_PRESSED,
                                &ShellFlags::GAME_DEACTIVE, &ShellFlags::gameInterPause};
  for (auto pause : pauses) {
    h.shell().flags().*pause = true;
    h.wait(2000);
    h.shell().flags().*pause = false;
  }
  // Comes last because it stays lowered to the end. The five waits make ten seconds, which would
  // bring the score from 21 to 91 if they counted.
  h.shell().flags().GAME_STARTED = false;
  h.wait(2000);
  EXPECT_EQ(h.state().Score, 21);
  EXPECT_EQ(h.state().TIMECNT, 477);
  EXPECT_EQ(h.child("Scoretxt")->text(), "21") << "a paused tick does not touch the text";
}

TEST(LevelLifecycle, CountdownWrapsFromOneTo480AndNeverShowsZero) {
  EngineHarness h;
  h.newGame();
  h.state().TIMECNT = 3;
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    h.wait(1000);
    shown.push_back(h.child("TimeTxt")->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "480", "479"}));
  // From 479 one tick gives 478; an old timer still running beside the restarted one would give
  // 477.
  h.wait(1000);
  EXPECT_EQ(h.state().TIMECNT, 478) << "the restarted timer keeps its one-second period";
}

// The score stops rising at the most a save record may hold, so that it never overflows.
TEST(LevelLifecycle, TheScoreStopsAtItsCeiling) {
  EngineHarness h;
  h.newGame();
  // With kMaxScore at 9999999 the first tick goes from 9999989 to 9999996. The next 7 would pass
  // the ceiling, so the score is set to the ceiling itself rather than left 3 short.
  h.state().Score = kMaxScore - 10;
  h.wait(3000);
  EXPECT_EQ(h.state().Score, kMaxScore);
  EXPECT_EQ(h.child("Scoretxt")->text(), std::to_string(kMaxScore));
}

TEST(LevelLifecycle, FinalPageTwiceEndsAsOnceAndPlayAgainKeepsTheScore) {
  EngineHarness h;
  h.newGame();
  h.wait(2000);
  h.state().HIT_ID_ARR[1] = 1;
  // The save comes first so that there is a record for the final page to erase; REMOVE_LIST stops
  // the timers before the page shows the score.
  h.run([&] {
    h.engine().SAVE_FUN();
    h.engine().REMOVE_LIST();
    h.engine().FINAL_PAGE_FUN();
  });
  h.settle();
  EXPECT_FALSE(h.shell().flags().GAME_STARTED);
  const int score = h.state().Score;
  EXPECT_EQ(score, 14);
  // Counted after the first final page: the repeated call below asks for one more advertisement,
  // while score, storage and the reset state stay as they were.
  const int adRequests = h.shell().count("preloadInterstitialAd");
  h.run([&] { h.engine().FINAL_PAGE_FUN(); });
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "FinalPage");
  EXPECT_EQ(h.child("total_txt")->text(), "14");
  EXPECT_TRUE(h.storage().isEmpty("Kestrove_01"));
  EXPECT_EQ(h.state().TIMECNT, 480);
  EXPECT_EQ(h.state().HIT_ID_ARR[1], 0);
  EXPECT_TRUE(h.rt().mainTimeline()->child("nMc")->visible());
  EXPECT_EQ(h.shell().count("preloadInterstitialAd"), adRequests + 1);
  h.wait(3000);
  EXPECT_EQ(h.state().Score, 14) << "the timers ended with REMOVE_LIST";

  ASSERT_TRUE(h.tap(h.child("again_btn")));
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "PLAYPAGE");
  EXPECT_EQ(h.child("LOADBTN")->currentFrame(), 1);
  // The score goes on from 14 to 21, but the countdown starts over: 480 less one tick is 479.
  h.newGame();
  h.wait(1000);
  EXPECT_EQ(h.state().Score, 21) << "play again goes on from the finished game's score";
  EXPECT_EQ(h.state().TIMECNT, 479);
}

TEST(LevelLifecycle, FinalScoreCountsUpOnceTheCurtainHasOpened) {
  EngineHarness h;
  h.newGame();
  h.wait(2000);
  h.run([&] {
    h.engine().REMOVE_LIST();
    h.engine().FINAL_PAGE_FUN();
  });
  const auto shown = [&] { return std::stoi(h.child("total_txt")->text()); };
  EXPECT_EQ(shown(), 0);
  h.wait(400);
  EXPECT_EQ(shown(), 0) << "still behind the drapes";
  h.wait(300);
  const int midway = shown();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 14);
  // The page's own frame action, run again while counting, neither restarts nor skips it.
  h.run([&] { h.engine().FINAL_PAGE_FUN(); });
  // A restart would show 0 here and a skip 14.
  EXPECT_EQ(shown(), midway);
  h.wait(100);
  EXPECT_GE(shown(), midway);
  h.settle();
  EXPECT_EQ(h.child("total_txt")->text(), "14");
  h.wait(2000);
  EXPECT_EQ(h.child("total_txt")->text(), "14");
}

TEST(LevelLifecycle, NextLevelReleasesTheControllerAndLeavesForLevelSelect) {
  EngineHarness h;
  h.newGame();
  h.run([&] {
    h.engine().REMOVE_LIST();
    h.engine().FINAL_PAGE_FUN();
  });
  h.settle();
  // Raised by hand so that the check below can tell that leaving clears it.
  h.shell().flags().HOME_PRESSED = true;
  ASSERT_TRUE(h.tap(h.child("NextLevel")));
  // As the last shell call is Level_next, the single release has come before it.
  EXPECT_EQ(h.shell().calls.back(), "Level_next");
  EXPECT_EQ(h.shell().count("release 1"), 1);
  EXPECT_FALSE(h.shell().flags().HOME_PRESSED);
  EXPECT_FALSE(h.network().hasListener()) << "a released controller stops listening";
}

TEST(LevelLifecycle, NewGameOverASavedGameKeepsItsScoreButNotItsRoom) {
  EngineHarness h;
  h.newGame();
  h.wait(5000);
  // An item and a flag are put in the saved game so that their loss in the new game shows, while
  // five seconds of score and countdown come through.
  h.give(2);
  h.state().HIT_ID_ARR[4] = 1;
  h.run([&] { h.engine().SAVE_FUN(); });
  h.reenter();
  h.newGame();
  EXPECT_EQ(h.state().Score, 35);
  EXPECT_EQ(h.state().TIMECNT, 475);
  EXPECT_TRUE(h.state().GME_ARRAY.empty());
  EXPECT_EQ(h.state().HIT_ID_ARR[4], 0);
  EXPECT_TRUE(h.storage().isEmpty("Kestrove_01"));
}

TEST(LevelLifecycle, ContinueRestoresViewInventoryAndTimersOnce) {
  EngineHarness h;
  h.newGame();
  h.wait(2000);
  // The item taken last goes to the front of the inventory, so 6 and then 2 gives {2, 6}.
  h.give(6);
  h.give(2);
  ASSERT_TRUE(h.tap(h.child("RightBtn")));
  h.settle();
  h.run([&] { h.engine().SAVE_FUN(); });
  h.reenter();
  ASSERT_TRUE(h.tap(h.child("LOADBTN")));
  h.settle();
  EXPECT_FALSE(h.child("LOADBTN")) << "the play page is gone";
  EXPECT_EQ(h.level()->currentLabel(), "a2");
  EXPECT_EQ(h.state().GME_ARRAY, (std::vector<int>{2, 6}));
  const ClipPtr slot0 = h.child("PAN_MC/CONT_MC/nn0");
  EXPECT_EQ(h.item(2)->y(), slot0->y());
  h.wait(1000);
  EXPECT_EQ(h.state().Score, 21);
}

// A game saved while its exit door opened is over: continuing it shows the final page with
// the saved score, shows no view and starts no play, so no timer runs there or afterwards.
TEST(LevelLifecycle, AContinueOfAFinishedGameEndsOnTheFinalPageWithoutPlay) {
  EngineHarness h;
  h.newGame();
  h.wait(2000);
  h.run([&] { h.engine().SAVE_FUN(); });
  h.scripts().levelOver = true;
  h.reenter();
  h.scripts().runs.clear();
  ASSERT_TRUE(h.tap(h.child("LOADBTN")));
  h.settle();
  EXPECT_EQ(h.level()->currentLabel(), "FinalPage");
  EXPECT_EQ(h.child("total_txt")->text(), "14");
  EXPECT_TRUE(h.scripts().runs.empty()) << "no view was shown";
  EXPECT_FALSE(h.shell().flags().GAME_STARTED);
  EXPECT_TRUE(h.storage().isEmpty("Kestrove_01"));
  h.wait(3000);
  EXPECT_EQ(h.state().Score, 14) << "no timer runs on the final page";
  EXPECT_EQ(h.state().TIMECNT, 480);

  h.scripts().levelOver = false;
  ASSERT_TRUE(h.tap(h.child("again_btn")));
  h.settle();
  h.newGame();
  h.wait(2000);
  // A second countdown left over from Continue would take off four and show 476.
  EXPECT_EQ(h.state().TIMECNT, 478) << "one countdown after play again";
  EXPECT_EQ(h.state().Score, 28);
}

TEST(LevelLifecycle, ADestroyedControllerIgnoresItsDelaysAndNotices) {
  EngineHarness h;
  h.newGame();
  h.run([&] { h.network().setOnline(false); });  // pauses, and arms the popup for 1 s later
  h.reenter();  // the old controller is gone; its delay and network listener outlive it
  // The shell and its flags outlive the controller, so the pause set by the old one is lowered
  // here; if the old one still acted, the flag would go up again.
  h.shell().flags().gameInterPause = false;
  h.wait(1500);
  h.run([&] { h.network().setOnline(false); });
  EXPECT_FALSE(h.shell().flags().gameInterPause);
  EXPECT_EQ(h.level()->currentLabel(), "PLAYPAGE");
}

}  // namespace
}  // namespace kestrove
