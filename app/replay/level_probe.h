#pragma once
// What the runner reads of the current level: its number (the shell's `LEVEL_NUM`), its clip
// (the target of `~/` paths, `drag` and `item`) and, while the engine's controller for it is
// live, its level state. Tables are turned into plain lists: entry n of a 1-based table is
// element n - 1 here.
#include <optional>
#include <vector>

#include "app/replay/session.h"
#include "platform/display/clip.h"

namespace kestrove::replay {

struct LevelReadout {
  int level = 0;
  std::vector<int> flags;      // HIT_ID_ARR
  std::vector<int> taken;      // OBJECTTAKE_ARR, slot 1 of each entry
  std::vector<int> done;       // COMPLETE_ARR
  std::vector<int> inventory;  // GME_ARRAY, newest first
  int zoom = 0;                // GME_TOPCOUNT
  int view = 0;                // GME_FRAME
  int window = 0;              // the open close-up window, 0 for none
  int score = 0;               // Score
  int time = 0;                // TIMECNT
};

// LEVEL_NUM, or 0 without a shell.
int currentLevelNumber(ReplaySession& session);
// The controller's level clip, else `StartGameMc/MainGameMc<LEVEL_NUM>`; on a bare run the
// first `StartGameMc/MainGameMc<n>` there is. Null when there is none.
ClipPtr currentLevelClip(ReplaySession& session);
// The level's state while its controller is live; nullopt ("no level") otherwise.
std::optional<LevelReadout> readLevel(ReplaySession& session);

}  // namespace kestrove::replay
