/*
 * Sets up a room's state for a new play-through and answers small lookups on it. initialLevelState
 * lets resetProgress fill the progress fields and the level data, then sets what a reset leaves
 * alone: score, clock and the clip tables.
 */
#include "engine/level_state.h"

#include <algorithm>

namespace kestrove {

bool LevelState::inInventory(int item) const {
  return std::find(GME_ARRAY.begin(), GME_ARRAY.end(), item) != GME_ARRAY.end();
}

// The kind picks which table c.number indexes: a Flag condition numbered 3 reads HIT_ID_ARR[3],
// any other kind reads OBJECTTAKE_ARR[3][1].
int LevelState::conditionValue(const Condition& c) const {
  return c.kind == Condition::Kind::Flag ? HIT_ID_ARR[c.number] : OBJECTTAKE_ARR[c.number][1];
}

LevelState initialLevelState(const LevelDefinition& def) {
  LevelState s;
  resetProgress(s, def);
  s.Score = 0;
  s.TIMECNT = 480;
  s.GME_VIS_BTNARR = Table<ClipPtr>(4);
  // Extra script spots may be numbered past spotCount: with 10 spots and an extra 12, Z_CLIP gets
  // 12 entries, so CLIP_FUN has a place for spot 12.
  int scriptSpots = def.spotCount;
  for (const ViewDef& v : def.views) {
    for (int n : v.extraScriptSpots) scriptSpots = std::max(scriptSpots, n);
  }
  s.Z_CLIP = Table<ClipPtr>(scriptSpots);
  return s;
}

void resetProgress(LevelState& s, const LevelDefinition& def) {
  s.SAME_HIT_ARR = false;
  s.SameCount = 0;
  s.GME_TOPCOUNT = 0;
  s.GME_FRAME = def.firstViewFrame();
  s.GME_ID = 0;
  s.GME_ARRAY.clear();
  s.GME_STARTED = false;
  s.GME_FINKEY = false;
  s.GME_TOTAL = def.GME_TOTAL;
  s.GameComplete = false;

  // Tables by view frame: entry 1 is the level play page and holds an empty entry.
  s.GME_BTNARR = Table<Table<int>>(def.lastViewFrame());
  s.GME_LBLARR = Table<Table<std::string>>(def.lastViewFrame());
  for (int frame = def.firstViewFrame(); frame <= def.lastViewFrame(); ++frame) {
    s.GME_BTNARR[frame] = def.view(frame).buttons;
    s.GME_LBLARR[frame] = def.view(frame).targets;
  }
  s.GME_IN_WIN_ARR = Table<int>(def.windows.size());
  s.GME_IN_WIN_OBJ_ARR = def.windows;
  for (int k = 1; k <= def.windows.size(); ++k) s.GME_IN_WIN_ARR[k] = def.windows[k].item;
  s.OBJECT_PROC_ARR = def.OBJECT_PROC_ARR;
  s.completion = def.completion;

  s.COMPLETE_ARR = Table<int>(def.spotCount, 0);
  s.HIT_ID_ARR = Table<int>(def.flagCount, 0);
  s.OBJECTTAKE_ARR = Table<Table<int>>(def.GME_TOTAL, Table<int>{0});

  // The snapshot of every spot's completion values, taken from the fresh tables (all 0).
  s.ZOOM_COMPLETE_ARR = Table<Table<int>>(def.spotCount);
  // Runs last because conditionValue reads the flag and item tables just rebuilt. A spot with two
  // conditions gets {0, 0}, one without any an empty entry.
  for (int n = 1; n <= def.spotCount && n <= s.completion.size(); ++n) {
    for (const Condition& c : s.completion[n])
      s.ZOOM_COMPLETE_ARR[n].push_back(s.conditionValue(c));
  }
}

}  // namespace kestrove
