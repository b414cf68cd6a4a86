#pragma once
// The shell's own state, beside the flags it shares with the level controllers (ShellFlags
// in engine/shell_link.h). The names are the game's; every flag starts false.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace kestrove {

struct ShellFields {
  // Start-up and screens
  bool GAME_ONCE = false;     // the banner was created on the level-select page this run
  bool LevelAdShow2 = false;  // level 2 unlocked this run (never stored)
  bool LevelAdShow3 = false;  // level 3 unlocked this run (never stored)
  // Interruptions
  bool isBackground = false;      // the exit dialog is up
  bool BackPressed = false;       // a hardware key is being handled
  bool LoadOnce = false;          // the exit dialog froze the loader
  bool OnLoaderComplete = false;  // deactivation froze the loader
  // Adverts
  bool OnAdComplete = false;  // an advert moment happened: request a fresh interstitial
  bool addisposed = false;    // the interstitial was thrown away: request a fresh one
  bool ExitAdShow = false;    // the exit dialog follows the exit interstitial
  bool LevelAdShow = false;   // a rewarded video is on screen
  // End of level
  bool FinalAdShow = false;  // the curtain is under way
  // Walkthrough URL of levels 1 on, as the settings list them; element 0 is the ""
  // placeholder.
  std::vector<std::string> WalkIdArr{""};
};

// The clips the shell keeps hold of. Handles never dangle (clip.h): a clip that has left
// the tree is a harmless detached object.
struct ShellClips {
  ClipPtr GAME_MC;                           // the main timeline
  ClipPtr SELECT_CLIP;                       // the level button tapped last
  ClipPtr GAME_MC_SUB;                       // StartGameMc, the level holder
  std::array<ClipPtr, 4> GAME_MC_SUB_LEVEL;  // MainGameMc1..3 (element 0 unused)
  ClipPtr LOADPANCLIP;                       // Loadpan_mc
  ClipPtr ADSCLIP;                           // nMc
  ClipPtr ADS_SUBCLIP;                       // ins inside nMc, taken each time nMc arrives at "a2"
};

}  // namespace kestrove
