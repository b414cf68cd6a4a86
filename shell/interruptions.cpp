// Interruptions: the app going to the background and coming back, the hardware keys and
// the exit dialog. Going away freezes whatever animation runs (the loader's advert
// stretch, the loading panel, the curtain), saves the level and silences the game; coming
// back lets the frozen animations play on.
#include "shell/main_class.h"
#include "shell/shell_constants.h"

namespace kestrove {

using shell::kDialogHiddenY;

void MainClass::handleActivate() { services_.app.keepScreenAwake(); }

void MainClass::handleDeactivate() {
  flags_.GAME_DEACTIVE = true;
  disposeInterstitial();
  if (curtainShowing()) freeze(clips_.ADS_SUBCLIP);
  if (screenIs("a5") && clips_.LOADPANCLIP) {
    const int frame = clips_.LOADPANCLIP->currentFrame();
    if (clips_.LOADPANCLIP->currentLabel() == "a3" && frame >= shell::kPanelFreezeFirstFrame &&
        frame <= shell::kPanelFreezeLastFrame) {
      freeze(clips_.LOADPANCLIP);
    }
  }
  if (loaderInA4()) {
    fields_.OnLoaderComplete = true;
    freeze(mainChild("mainloadmc"));
  }
  if (screenIs("a5")) {
    saveFirstLevel();
    services_.sound.stopAll();
  }
}

void MainClass::onResume() {
  flags_.GAME_DEACTIVE = false;
  fields_.isBackground = false;
  fields_.BackPressed = false;
  if (curtainShowing()) resume(clips_.ADS_SUBCLIP);
  if (screenIs("a5") && !curtainShowing() && fields_.addisposed && !flags_.LevelCompletbg) {
    fields_.addisposed = false;
    preloadInterstitialAd();
  }
  if (screenIs("a1") && fields_.OnLoaderComplete) {
    fields_.OnLoaderComplete = false;
    resume(mainChild("mainloadmc"));
  }
  if (loadingPanelAnimating()) resume(clips_.LOADPANCLIP);
}

// Before the loader's "a3" no level can be open, so Back quits at once without saving.
void MainClass::handleKeys(HardwareKey key) {
  if (flags_.onLoaderStart) {
    destroyAd();
    ExitAdFun();
  } else if (key == HardwareKey::Back) {
    services_.app.quit();
  }
}

// During play the exit dialog waits for the exit interstitial (it opens 1.2 s later, by
// PlayGoFun). When the service cannot show an interstitial at all, that follow-up would
// never come, so the dialog opens at once instead. A request to open the dialog lasts until
// the dialog opens or closes or the player leaves the game screen; a key while the dialog is
// up or the app is away shows no advert and has no follow-up, so it asks for nothing that
// the next advert moment (the curtain's) would answer over the final page.
void MainClass::ExitAdFun() {
  fields_.BackPressed = true;
  if (screenIs("a5") && !flags_.LevelCompletbg && !fields_.FinalAdShow && adNetworkReady()) {
    if (!fields_.isBackground && !flags_.GAME_DEACTIVE) fields_.ExitAdShow = true;
    showPendingInterstitial();
    return;
  }
  disposeInterstitial();
  ETween1();
}

void MainClass::ETween1() {
  fields_.isBackground = true;
  fields_.ExitAdShow = false;
  if (loaderInA4()) {
    fields_.LoadOnce = true;
    freeze(mainChild("mainloadmc"));
  }
  if (loadingPanelAnimating()) freeze(clips_.LOADPANCLIP);
  if (curtainShowing()) freeze(clips_.ADS_SUBCLIP);
  // The dialog says the progress is saved only when the save just made went through.
  const bool saved = !screenIs("a5") || saveFirstLevel();
  services_.sound.stopAll();

  mainChild("ext_level")->child("exSaved")->gotoAndStop(saved ? 1 : 2);
  openDialog("ext_level", {"exYes", "ETween2", &MainClass::ETween2},
             {"exNo", "ETween3", &MainClass::ETween3});
  tell("Leave the game?");
  disposeInterstitial();
}

// Quit: the level is saved first.
void MainClass::ETween2() {
  fields_.isBackground = false;
  fields_.ExitAdShow = false;
  flags_.onLoaderStart = false;
  fields_.BackPressed = false;
  ClipPtr dialog = mainChild("ext_level");
  dialog->child("exYes")->off(PointerEventType::Tap, "ETween2");
  dialog->setPosition(0, kDialogHiddenY);
  if (screenIs("a5")) {
    for (int level = 1; level <= 3; ++level) {
      if (Obj_[level]) Obj_[level]->SAVE_FUN();
    }
  }
  services_.app.quit();
}

// Stay: everything the key press stopped comes back. The input lock stays off; a resumed
// animation sets it again at its next label that does so.
void MainClass::ETween3() {
  fields_.isBackground = false;
  fields_.ExitAdShow = false;
  fields_.BackPressed = false;
  if (loadingPanelAnimating()) resume(clips_.LOADPANCLIP);
  if (screenIs("a4") || screenIs("a5")) banner_new();
  if (screenIs("a1") && fields_.LoadOnce) {
    fields_.LoadOnce = false;
    resume(mainChild("mainloadmc"));
  }
  if (screenIs("a5") && !curtainShowing() && fields_.addisposed && !flags_.LevelCompletbg) {
    fields_.addisposed = false;
    preloadInterstitialAd();
  }
  if (curtainShowing()) resume(clips_.ADS_SUBCLIP);
  ClipPtr dialog = mainChild("ext_level");
  dialog->child("exNo")->off(PointerEventType::Tap, "ETween3");
  dialog->setPosition(0, kDialogHiddenY);
}

}  // namespace kestrove
