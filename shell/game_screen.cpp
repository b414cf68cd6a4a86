// The game screen "a5": the loading panel plays once over it while the level holder shows
// the chosen level's clip and a fresh controller takes that clip over.
#include <string>

#include "shell/main_class.h"

namespace kestrove {

void MainClass::GAME_PROCESS_FUN() {
  clips_.GAME_MC->gotoAndStop("a5");

  // The panel is moved on to "a2" right after its actions are attached, so its "a1"
  // action, marked by the attaching, does not run.
  clips_.LOADPANCLIP = mainChild("Loadpan_mc");
  ClipPtr panel = clips_.LOADPANCLIP;
  panel->gotoAndStop("a1");
  panel->setFrameAction("a1", bound(&MainClass::LOADPANCLIP_1));
  panel->setFrameAction("a2", bound(&MainClass::LOADPANCLIP_2));
  panel->setFrameAction("a3", bound(&MainClass::LOADPANCLIP_3));
  panel->setFrameAction("a4", bound(&MainClass::LOADPANCLIP_4));
  panel->gotoAndPlay("a2");

  clips_.GAME_MC_SUB = mainChild("StartGameMc");
  GAMELEVEL_START_FUN();
  GAME_AD_FUN();
}

void MainClass::LOADPANCLIP_1() { clips_.LOADPANCLIP->gotoAndStop("a1"); }

// Taps on the game screen are blocked while the panel covers it.
void MainClass::LOADPANCLIP_2() { Main_DisabledFunc(); }

void MainClass::LOADPANCLIP_3() { Main_EnabledFunc(); }

void MainClass::LOADPANCLIP_4() {
  clips_.LOADPANCLIP->gotoAndStop("a4");
  clips_.LOADPANCLIP->gotoAndStop("a1");
}

void MainClass::GAMELEVEL_START_FUN() {
  clips_.GAME_MC->gotoAndStop("a5");
  ClipPtr holder = clips_.GAME_MC_SUB;
  holder->gotoAndStop(flags_.LEVEL_NUM);
  std::weak_ptr<void> alive = lifetime_.weak();
  for (int level = 1; level <= 3; ++level) {
    holder->setFrameAction("a" + std::to_string(level), [this, alive, level] {
      if (!alive.expired()) LEVEL_FUN(level);
    });
  }
}

// Every entry to a level, from the level-select page, gets a fresh controller.
void MainClass::LEVEL_FUN(int level) {
  const std::string n = std::to_string(level);
  clips_.GAME_MC_SUB->gotoAndStop("a" + n);
  clips_.GAME_MC_SUB_LEVEL[level] = clips_.GAME_MC_SUB->child("MainGameMc" + n);
  releaseLevelController(level);
  if (levels_) Obj_[level] = levels_(level, *this, clips_.GAME_MC_SUB_LEVEL[level]);
}

}  // namespace kestrove
