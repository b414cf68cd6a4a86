// The screens before play: the loader "a1", the play page "a2", the instructions "a3" and
// the level-select page "a4". Each is shown once per run, except the level-select page,
// which the game returns to after every level.
#include <memory>
#include <string>

#include "shell/main_class.h"
#include "shell/shell_constants.h"

namespace kestrove {

// Loader ---------------------------------------------------------------------------------
// The loader plays by itself from "a2" to "a5"; its stretches are content.

void MainClass::MAIN_LOADER_FUN() {
  clips_.GAME_MC->gotoAndStop("a1");
  tell("Loading");
  ClipPtr loader = mainChild("mainloadmc");
  loader->setFrameAction("a1", bound(&MainClass::loader_FUN1));
  loader->setFrameAction("a2", bound(&MainClass::loader_FUN2));
  loader->setFrameAction("a3", bound(&MainClass::loader_FUN3));
  loader->setFrameAction("a4", bound(&MainClass::loader_FUN4));
  loader->setFrameAction("a5", bound(&MainClass::loader_FUN5));
}

void MainClass::loader_FUN1() {
  ClipPtr loader = mainChild("mainloadmc");
  loader->gotoAndStop("a1");
  if (flags_.onLoaderStart) return;
  later(shell::kLoaderStartMs, [loader] { loader->gotoAndPlay("a2"); });
}

void MainClass::loader_FUN2() {
  Main_DisabledFunc();
  if (adNetworkReady()) preloadInterstitialAd();
}

// From here on the hardware keys open the exit dialog instead of quitting.
void MainClass::loader_FUN3() { flags_.onLoaderStart = true; }

void MainClass::loader_FUN4() {
  if (fields_.isBackground || fields_.BackPressed || flags_.GAME_DEACTIVE) return;
  showPendingInterstitial();
}

void MainClass::loader_FUN5() {
  Main_EnabledFunc();
  disposeInterstitial();
  clips_.GAME_MC->gotoAndStop("a2");
  InterstitialAdFun();
}

// Play page and instructions ------------------------------------------------------------------

void MainClass::PLAY_PAGE_FUN() {
  clips_.GAME_MC->gotoAndStop("a2");
  disposeInterstitial();
  Main_EnabledFunc();
  ClipPtr play = mainChild("play_btn");
  ClipPtr rate = mainChild("rateBtn");
  play->setButtonMode(true);
  rate->setButtonMode(true);
  onTap(play, "PLAY_FUN", &MainClass::PLAY_FUN);
  onTap(rate, "rateBtnFun", &MainClass::rateBtnFun);
  tell("Kestrove");
}

void MainClass::PLAY_FUN() {
  playSound("Button");
  mainChild("play_btn")->off(PointerEventType::Tap, "PLAY_FUN");
  clips_.GAME_MC->gotoAndStop("a3");
}

void MainClass::INSTRUCTION_PAGE_FUN() {
  clips_.GAME_MC->gotoAndStop("a3");
  for (const char* name : {"PrivacyClip", "next_btns", "rateBtn"}) {
    mainChild(name)->setButtonMode(true);
  }
  onTap(mainChild("PrivacyClip"), "PrivacyBtnFun", &MainClass::PrivacyBtnFun);
  onTap(mainChild("next_btns"), "nextBtnFun", &MainClass::nextBtnFun);
  onTap(mainChild("rateBtn"), "rateBtnFun", &MainClass::rateBtnFun);
  tell("How to play");
}

// The player stays on the instructions page; the policy opens in the system browser.
void MainClass::PrivacyBtnFun() {
  playSound("Button");
  services_.browser.open(services_.settings.privacyPolicyUrl);
}

void MainClass::nextBtnFun() {
  playSound("Button");
  ClipPtr next = mainChild("next_btns");
  next->setButtonMode(false);
  next->off(PointerEventType::Tap, "nextBtnFun");
  clips_.GAME_MC->gotoAndStop("a4");
}

// Level select -------------------------------------------------------------------------------

void MainClass::LEVEL_SELECT_PAGE_FUN() {
  clips_.GAME_MC->gotoAndStop("a4");
  flags_.GAME_STARTED = false;
  fields_.ExitAdShow = false;  // a key pressed on the game screen asks for nothing here
  if (!fields_.GAME_ONCE) {
    fields_.GAME_ONCE = true;
    banner_new();
  }
  if (fields_.addisposed) {
    fields_.addisposed = false;
    preloadInterstitialAd();
  }
  preloadRewardAd();
  tell("Choose a room");

  const bool open[4] = {false, true, fields_.LevelAdShow2, fields_.LevelAdShow3};
  std::weak_ptr<void> alive = lifetime_.weak();
  for (int n = 1; n <= 3; ++n) {
    ClipPtr button = mainChild("L" + std::to_string(n));
    button->setButtonMode(true);
    button->fields.num = n;
    button->gotoAndStop(open[n] ? 1 : 2);
    std::weak_ptr<Clip> weakButton = button;
    button->on(PointerEventType::Tap, "SELECT_LEVEL_FUN",
               [this, alive, weakButton](const PointerEvent&) {
                 if (alive.expired()) return;
                 if (ClipPtr tapped = weakButton.lock()) SELECT_LEVEL_FUN(tapped);
               });
  }
}

// No sound: the level buttons are silent.
void MainClass::SELECT_LEVEL_FUN(const ClipPtr& button) {
  clips_.SELECT_CLIP = button;
  flags_.LEVEL_NUM = button->fields.num;
  const bool open[4] = {false, true, fields_.LevelAdShow2, fields_.LevelAdShow3};
  if (flags_.LEVEL_NUM < 1 || flags_.LEVEL_NUM > 3) return;
  if (open[flags_.LEVEL_NUM]) {
    clips_.GAME_MC->gotoAndStop("a5");
  } else {
    Ad_Show_Func();
  }
}

}  // namespace kestrove
