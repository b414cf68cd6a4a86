#pragma once
// What a level supplies to the one engine: its sizes, its view table, its use rules, its
// close-up windows, its completion conditions and its scripts. Level1..Level3 differ only
// in this data (and in the scripts behind LevelScripts); everything else is the engine.
//
// A level writes its tables as its content description lists them, e.g. Level 1's view
// "a2" (frame 3):  {.buttons = {1, 1, 0, 0}, .targets = {"a3", "a1", "", ""},
//                   .firstSpot = 10, .lastSpot = 20}
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/level_words.h"
#include "engine/table.h"
#include "engine/use_rule.h"
#include "platform/display/clip.h"

namespace kestrove {

class LevelEngine;
struct LevelState;

// One room view "a<v>" on level clip frame v + 1, holding `Clip<v>`.
struct ViewDef {
  Table<int> buttons{0, 0, 0, 0};  // `GME_BTNARR` entry: right, left, up, down (1 shown)
  Table<std::string> targets{"", "", "", ""};  // `GME_LBLARR` entry: right, left ("" nowhere)
  int firstSpot = 0;  // the zoom spots `m<first>`..`m<last>` that the view arms
  int lastSpot = 0;
  std::vector<int> extraScriptSpots{};  // spots outside the range whose scripts run with the view
  std::vector<int> viewPickups{};       // items whose `obj<n>_0` lies directly in `Clip<v>`
};

// Close-up window k: the item that opens it and when that item is used up
// (`GME_IN_WIN_OBJ_ARR` entry: parallel kinds and values, counted from 0).
struct WindowDef {
  int item = 0;
  std::vector<int> kinds{1};  // 0: the value is an item that must be taken; 1: never met
  std::vector<int> values{0};
};

// One reference of a completion condition: a progress flag or the taken mark of an item.
struct Condition {
  enum class Kind { Flag, Taken };
  Kind kind = Kind::Flag;
  int number = 0;
  static Condition flag(int k) { return {Kind::Flag, k}; }
  static Condition taken(int item) { return {Kind::Taken, item}; }
  bool operator==(const Condition&) const = default;
};

// The per-spot and per-window scripts (puzzles/ implements them from the spot tables).
class LevelScripts {
 public:
  virtual ~LevelScripts() = default;
  // `Z_<n>_FUN`: each time the view holding spot n is shown, after its spots were armed,
  // in ascending spot order. The engine has stored the clip in `Z_CLIP[n]` already.
  virtual void runSpotScript(LevelEngine& engine, int spot, const ClipPtr& spotClip) = 0;
  // `IN_WIN_<k>_FUN`: each time `IN_WIN_PAN` shows window k; `content` is `in_<k>`.
  virtual void runWindowScript(LevelEngine& engine, int window, const ClipPtr& content) = 0;
  // True when a game saved in `state` is over: its exit door had started opening and the
  // door's restore would show the final page. Continuing it then shows that page at once,
  // with no view and no play (so no timer) in between.
  virtual bool continueEndsOnFinalPage(const LevelState& /*state*/) const { return false; }
};

struct LevelDefinition {
  int level = 0;                       // 1, 2 or 3
  std::string recordName;              // "Kestrove_0<n>"
  std::string clipSymbol;              // "Level<n>Clip"
  std::string clipInstance;            // "MainGameMc<n>", the level clip inside `StartGameMc`
  int GME_TOTAL = 0;                   // items
  int flagCount = 0;                   // `HIT_ID_ARR` slots
  int spotCount = 0;                   // `COMPLETE_ARR` slots
  std::vector<ViewDef> views;          // views[0] is "a1" on frame 2
  Table<UseRule> OBJECT_PROC_ARR;      // entry n: item n's rule
  Table<WindowDef> windows;            // entry k: close-up window k
  Table<Table<Condition>> completion;  // entry n: spot n's completion conditions
  std::shared_ptr<LevelScripts> scripts;
  LevelWords words;  // what the game says of the room to a screen reader
  // Why a saved play's progress contradicts the level's own facts (a stage flag set before
  // the stage it follows, an item gone from the panel that nothing used up), or nullopt. A
  // level built from its facts file has it; a saved record it names is refused.
  std::function<std::optional<std::string>(const LevelState&)> impossibleProgress;

  int viewCount() const { return static_cast<int>(views.size()); }
  int firstViewFrame() const { return 2; }
  int lastViewFrame() const { return viewCount() + 1; }
  bool isViewFrame(int frame) const { return frame >= 2 && frame <= lastViewFrame(); }
  const ViewDef& view(int frame) const { return views.at(static_cast<size_t>(frame - 2)); }
  // The view frame whose range holds spot n, or 0.
  int viewFrameOfSpot(int spot) const;
  // Every fault in the tables (sizes, numbers out of range, labels of missing views); empty
  // when the level is consistent. The engine refuses a level with faults.
  std::vector<std::string> problems() const;
  // The same without the scripts: the tables alone.
  std::vector<std::string> tableProblems() const;
};

// The names every level follows: "Kestrove_01", "Level1Clip", "MainGameMc1".
LevelDefinition levelDefinitionFor(int level);

}  // namespace kestrove
