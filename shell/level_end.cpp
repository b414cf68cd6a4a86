// The end-of-level curtain: the exit door shows nMc on "a2" and plays its curtain `ins`
// from "a2"; "a3" is the level-end advert moment and "a4" hands the level to its final
// page (unless the advert fallback got there first).
#include "shell/main_class.h"

namespace kestrove {

void MainClass::GAME_AD_FUN() {
  clips_.ADSCLIP = mainChild("nMc");
  clips_.ADSCLIP->gotoAndStop("a1");
  clips_.ADSCLIP->setFrameAction("a1", bound(&MainClass::ADSCLIP_1));
  clips_.ADSCLIP->setFrameAction("a2", bound(&MainClass::ADSCLIP_2));
}

void MainClass::ADSCLIP_1() { clips_.ADSCLIP->gotoAndStop("a1"); }

// Each arrival at "a2" makes a fresh curtain; its actions are attached anew.
void MainClass::ADSCLIP_2() {
  clips_.ADSCLIP->gotoAndStop("a2");
  clips_.ADS_SUBCLIP = clips_.ADSCLIP->child("ins");
  const ClipPtr& curtain = clips_.ADS_SUBCLIP;
  curtain->setFrameAction("a1", bound(&MainClass::ADS_SUBCLIP_1));
  curtain->setFrameAction("a2", bound(&MainClass::ADS_SUBCLIP_2));
  curtain->setFrameAction("a3", bound(&MainClass::ADS_SUBCLIP_3));
  curtain->setFrameAction("a4", bound(&MainClass::ADS_SUBCLIP_4));
}

void MainClass::ADS_SUBCLIP_1() { clips_.ADS_SUBCLIP->gotoAndStop("a1"); }

void MainClass::ADS_SUBCLIP_2() {
  Main_DisabledFunc();
  fields_.FinalAdShow = true;
}

void MainClass::ADS_SUBCLIP_3() {
  if (fields_.isBackground || fields_.BackPressed || flags_.GAME_DEACTIVE) return;
  showPendingInterstitial();
}

void MainClass::ADS_SUBCLIP_4() {
  Main_EnabledFunc();
  clips_.ADS_SUBCLIP->gotoAndStop("a4");
  clips_.ADSCLIP->gotoAndStop("a1");
  if (std::shared_ptr<LevelController> live = controller(flags_.LEVEL_NUM)) {
    live->REMOVE_LIST();
    live->FINAL_PAGE_FUN();
  }
  InterstitialAdFun();
}

}  // namespace kestrove
