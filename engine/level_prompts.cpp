// Beside the room: the hint (a walkthrough in the browser), home (leave, saving) and the
// no-connection popup that pauses play while no network interface is active.
#include "engine/level_clip_names.h"
#include "engine/level_engine.h"

namespace kestrove {

namespace {
constexpr double kPopupDelayMs = 1000;
}  // namespace

void LevelEngine::HINT_HOME_FUN() {
  armButton(findChild(level_clip::HOME_BTN), "HOME_CLICK_FUN", [this] { HOME_CLICK_FUN(); });
  armButton(findChild(level_clip::HomeMc_hmeYesBtn), "HOME_YES_FUN", [this] { HOME_YES_FUN(); });
  armButton(findChild(level_clip::HomeMc_hmeNoBtn), "HOME_NO_FUN", [this] { HOME_NO_FUN(); });
  armButton(findChild(level_clip::HINT_BTN), "HINT_CLICK_FUN", [this] { HINT_CLICK_FUN(); });
  INTERNETCHECKFUN();
  isConnectionOn();
}

void LevelEngine::HINT_CLICK_FUN() {
  shell_.playSound("Button");
  // Raised and lowered within this one tap: the timers never see it; the browser in front
  // deactivates the app, which pauses and saves.
  shell_.flags().HINT_PRESSED = true;
  shell_.HINT_CHECK_FUN();
  if (auto tip = findChild(level_clip::watch_vid)) tip->setVisible(false);
}

void LevelEngine::HOME_CLICK_FUN() {
  shell_.playSound("Button");
  shell_.flags().HOME_PRESSED = true;  // stops both timers and every press on an item
  if (auto note = findChild(level_clip::HomeMc_hmeSaved))
    note->gotoAndStop(lastSaveFailed_ ? 2 : 1);
  if (auto dialog = findChild(level_clip::HomeMc)) dialog->setVisible(true);
  tell("Leave the room?");  // the dialog's own question
}

void LevelEngine::HOME_YES_FUN() {
  shell_.playSound("Button");
  SAVE_FUN();
  if (auto dialog = findChild(level_clip::HomeMc)) dialog->setVisible(false);
  release();
  shell_.flags().HOME_PRESSED = false;
  shell_.flags().GAME_STARTED = false;
  shell_.GAME_MC()->gotoAndStop("a4");
}

void LevelEngine::HOME_NO_FUN() {
  shell_.playSound("Button");
  shell_.flags().HOME_PRESSED = false;
  if (auto dialog = findChild(level_clip::HomeMc)) dialog->setVisible(false);
  tellWhere();
}

void LevelEngine::INTERNETCHECKFUN() {
  if (auto popup = findChild(level_clip::popUp)) popup->setVisible(false);
  armButton(findChild(level_clip::popUp_okBtn), "okBtnFun", [this] { okBtnFun(); });
  if (!listeningForNetwork_) {
    shell_.services().network.setChangeListener(guarded([this] { onNetwork_ChangeHandler(); }));
    listeningForNetwork_ = true;
  }
}

void LevelEngine::isConnectionOn() {
  NetworkInfo& network = shell_.services().network;
  if (network.isSupported()) {
    // The first active interface decides; inactive ones before it clear the flag, and an
    // empty list leaves it as it was.
    for (const NetworkInterface& i : network.interfaces()) {
      hasWifi_ = i.active;
      if (i.active) break;
    }
  }
  ShellFlags& flags = shell_.flags();
  if (hasWifi_) {
    if (auto popup = findChild(level_clip::popUp)) popup->setVisible(false);
    if (flags.gameInterPause) {
      flags.gameInterPause = false;
      shell_.destroyAd();
      shell_.banner_new();
    }
  } else if (GAME_LEVEL_->currentFrame() >= 2) {
    flags.gameInterPause = true;  // both timers stop counting
    // The popup covers the whole stage, so it must not come up once a later test has found
    // the connection again and lifted the pause: it would stay up, online, until quit.
    delay(kPopupDelayMs, [this] {
      if (!shell_.flags().gameInterPause) return;
      shell_.services().sound.stopAll();
      if (auto popup = findChild(level_clip::popUp)) popup->setVisible(true);
      tell("No connection");  // the popup's own title
    });
  }
}

void LevelEngine::onNetwork_ChangeHandler() { isConnectionOn(); }

void LevelEngine::okBtnFun() {
  shell_.playSound("Button");
  SAVE_FUN();  // quitting keeps the progress made since the last save
  shell_.services().app.quit();
}

}  // namespace kestrove
