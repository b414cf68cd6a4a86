#pragma once
// What a level controller and the shell see of each other. The shell (MainClass) implements
// Shell; the engine's controller implements LevelController. The app wires them with a
// LevelFactory, so the shell never depends on the levels.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/runtime.h"
#include "platform/services/services.h"

namespace kestrove {

// The shell flags that controllers read and write on the live shell. All start false / 0.
struct ShellFlags {
  bool GAME_STARTED = false;
  bool HOME_PRESSED = false;
  bool HINT_PRESSED = false;
  bool GAME_DEACTIVE = false;
  bool gameInterPause = false;
  bool LevelCompletbg = false;
  bool onLoaderStart = false;
  int LEVEL_NUM = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  virtual Runtime& runtime() = 0;
  virtual const Services& services() = 0;
  virtual ShellFlags& flags() = 0;
  virtual ClipPtr GAME_MC() = 0;  // the main timeline (`nMc` is its child on "a5")

  virtual void playSound(std::string_view linkage) = 0;
  virtual void Main_DisabledFunc() = 0;  // the one input lock on
  virtual void Main_EnabledFunc() = 0;   // and off
  virtual void rateBtnFun() = 0;         // plays "Button"; nothing else
  virtual void Level_next() = 0;         // main timeline to "a4"
  virtual void HINT_CHECK_FUN() = 0;
  virtual void preloadInterstitialAd() = 0;
  virtual void destroyAd() = 0;
  virtual void banner_new() = 0;
  virtual void InterstitialAdFun() = 0;
  // Sets Obj<level> to none. Safe from inside the controller's own handlers: the
  // controller is destroyed after the running callback has returned.
  virtual void releaseLevelController(int level) = 0;
};

class LevelController {
 public:
  virtual ~LevelController() = default;
  virtual bool SAVE_FUN() = 0;  // false when the record was not stored
  virtual void REMOVE_LIST() = 0;
  virtual void FINAL_PAGE_FUN() = 0;
};

// Creates the controller of level 1, 2 or 3 for its level clip (`MainGameMc<n>`).
using LevelFactory =
    std::function<std::shared_ptr<LevelController>(int level, Shell& shell, ClipPtr levelClip)>;

}  // namespace kestrove
