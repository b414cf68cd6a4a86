#pragma once
// The level state record: everything the engine knows about one play-through of one room.
// Every engine operation and every spot and window script reads and writes these fields
// directly, under the game's own names. Tables are 1-based (engine/table.h); tables
// indexed by view are indexed by the view's level clip frame, so their entry 1 (the level
// play page) is an empty placeholder entry too.
//
// Three groups:
//  - progress (saved in the seventeen-field record, engine/save_record.h),
//  - level data (fixed for the level; `GME_BTNARR` alone can change and is saved),
//  - transient engine state (clip references, a press or drag in progress; never saved).
#include <vector>

#include "engine/level_definition.h"
#include "engine/table.h"
#include "engine/use_rule.h"
#include "platform/display/clip.h"

namespace kestrove {

// The score rises by 7 a second of play and stops here (over 16 days of play), so that it
// never overflows; a save record holds 0 up to this.
inline constexpr int kMaxScore = 9'999'999;

struct LevelState {
  // Progress (saved) ------------------------------------------------------------------------
  Table<int> HIT_ID_ARR;                // progress flags 0/1
  Table<Table<int>> OBJECTTAKE_ARR;     // entry n is {m}: m is 1 once item n was picked up
  Table<int> COMPLETE_ARR;              // 1 once spot n is done (decided when its view is armed)
  std::vector<int> GME_ARRAY;           // the inventory, newest first, counted from 0 (slot nn<k>)
  Table<Table<int>> GME_BTNARR;         // per view frame: right, left, up, down (1 shown)
  int GME_FRAME = 2;                    // level clip frame of the current view (2 is "a1")
  int GME_TOPCOUNT = 0;                 // the zoomed spot, 0 for none
  int GME_ID = 0;                       // stacking index of the zoomed spot before it came to front
  double SameCount = 0;                 // always 0; kept for the record
  bool SAME_HIT_ARR = false;            // always false; kept for the record
  Table<Table<int>> ZOOM_COMPLETE_ARR;  // snapshot of the completion values at the last reset
  bool GME_STARTED = false;
  bool GME_FINKEY = false;  // always false; kept for the record
  int GME_TOTAL = 0;
  int Score = 0;
  int TIMECNT = 480;
  bool GameComplete = false;

  // Level data (never saved, except GME_BTNARR above) ---------------------------------------
  Table<Table<std::string>> GME_LBLARR;  // per view frame: right target, left target, "", ""
  Table<UseRule> OBJECT_PROC_ARR;
  Table<int> GME_IN_WIN_ARR;            // entry k: the item that opens window k
  Table<WindowDef> GME_IN_WIN_OBJ_ARR;  // entry k: when window k's item is used up
  Table<Table<Condition>> completion;   // entry n: spot n's completion conditions

  // Transient (never saved) ----------------------------------------------------------------
  ClipPtr GME_CLIP;                 // the zoomed spot clip `m<GME_TOPCOUNT>`, or null
  Table<ClipPtr> GME_VIS_BTNARR;    // RightBtn, LeftBtn, UpBtn, DownBtn
  ClipPtr GME_PAN_CLIP;             // `PAN_MC/CONT_MC`
  ClipPtr GME_CAL_CLIP;             // the drag image `called`
  ClipPtr GME_IW_CLIP;              // `IN_WIN_PAN` (the game also calls it Z_IN_WIN_CLIP)
  ClipPtr GME_DRAG_CLIP;            // the item clip `md<n>` last pressed
  bool PAN_PRESSED = false;         // the drag image follows the finger
  bool GME_IN_WIN_PRESSED = false;  // the last press opened a window
  int GME_IN_WIN_NUM = 0;           // and which one
  ClipPtr DOWN_CLIP;                // the close-up clip whose lock face is open, or null
  Table<ClipPtr> Z_CLIP;            // entry n: spot n's clip at the last set-up of its view

  // Convenience reads of the progress tables ------------------------------------------------
  bool flagSet(int k) const { return HIT_ID_ARR[k] == 1; }
  bool taken(int item) const { return OBJECTTAKE_ARR[item][1] == 1; }
  bool inInventory(int item) const;
  int conditionValue(const Condition& c) const;
};

// The record as the controller creates it: level data from the definition, progress at
// its initial values, `Score` 0 and `TIMECNT` 480.
LevelState initialLevelState(const LevelDefinition& def);

// The level reset: every progress field back to its initial value (`GME_BTNARR` included)
// except `Score` and `TIMECNT`; the level data built anew; `ZOOM_COMPLETE_ARR` from the new
// tables. Transient clip references are left alone.
void resetProgress(LevelState& state, const LevelDefinition& def);

}  // namespace kestrove
