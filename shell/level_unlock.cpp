// The unlock dialog: levels 2 and 3 start every run locked; watching a short video opens
// one for the rest of the run. The level opens whether or not a video was loaded, shown or
// watched to its end, and the player then taps its button once more to enter.
#include "shell/main_class.h"
#include "shell/shell_constants.h"

namespace kestrove {

using shell::kDialogHiddenY;

void MainClass::Ad_Show_Func() {
  openDialog("level_ad", {"levelYes", "Yes_Tween", &MainClass::Yes_Tween},
             {"levelNo", "No_Tween", &MainClass::No_Tween});
  tell("Unlock this room?");
  preloadRewardAd();
}

// No sound. While a rewarded video is still on screen "yes" only closes the dialog.
void MainClass::Yes_Tween() {
  const bool onLevelSelect = screenIs("a4");
  if (onLevelSelect && flags_.LEVEL_NUM == 2 && !fields_.LevelAdShow2 && !fields_.LevelAdShow) {
    showPendingReward();
    Main_DisabledFunc();
    later(shell::kLevel2UnlockMs, [this] {
      fields_.LevelAdShow2 = true;
      if (ClipPtr button = clips_.GAME_MC->findChild("L2")) button->gotoAndStop(1);
      Main_EnabledFunc();
    });
  }
  if (onLevelSelect && flags_.LEVEL_NUM == 3 && !fields_.LevelAdShow3 && !fields_.LevelAdShow) {
    fields_.LevelAdShow3 = true;
    mainChild("L3")->gotoAndStop(1);
    showPendingReward();
  }
  ClipPtr dialog = mainChild("level_ad");
  dialog->setPosition(0, kDialogHiddenY);
  dialog->child("levelYes")->off(PointerEventType::Tap, "Yes_Tween");
}

void MainClass::No_Tween() {
  ClipPtr dialog = mainChild("level_ad");
  dialog->setPosition(0, kDialogHiddenY);
  dialog->child("levelNo")->off(PointerEventType::Tap, "No_Tween");
}

}  // namespace kestrove
