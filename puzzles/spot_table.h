#pragma once
// The spot table: one row per zoom spot (and per close-up window) says which form of
// hotspot script the spot runs and with which flags, labels, items and lock data. One
// generic script (puzzles/hotspot_scripts.h) drives every row, so a level is its rows plus
// its clips. Rows are written with designated initialisers, in the order the fields are
// declared here, so that a row reads like a line of the level's content description:
//
//   {.spot = 7, .view = 1, .form = SpotForm::LockSpot, .flag = 7, .reward = {6},
//    .room = RoomClip{.when = flag(7), .pictures = {6}},
//    .lock = DialLock{.answer = {7, 3, 5, 8}, .wrap = {10}, .gate = 19}},
//
// Lists in a row (answers, cells, items) are written as the level lists them, first entry
// first: `answer = {7, 3, 5, 8}` is dial c1 = 7 ... c4 = 8. Flags and items are the level's
// 1-based numbers; 0 means "none".
//
// Where the stage flag is set: an animation label always sets its stage's flag as it
// starts. For stages started by an item rule the rule has set it already, so setting it
// again changes nothing; for tapped and self-starting stages this is where it happens.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/clip.h"

namespace kestrove {

// A solved lock's pieces glow in this before it opens, unless the level names its own.
inline constexpr GlowFilter kDefaultSuccessGlow{
    .color = 0xFFD36A, .alpha = 2, .blurX = 12, .blurY = 12, .strength = 4, .quality = 2};

// A progress value a restore tests: a flag of `HIT_ID_ARR` or the taken mark of an item.
struct Progress {
  enum class Kind { None, Flag, Taken };
  Kind kind = Kind::None;
  int number = 0;

  bool present() const { return kind != Kind::None; }
  bool operator==(const Progress&) const = default;
};
constexpr Progress flag(int k) { return {Progress::Kind::Flag, k}; }
constexpr Progress taken(int item) { return {Progress::Kind::Taken, item}; }

using Items = std::vector<int>;

// How the spot looks in the room view (`Z_<n>_CLIP_FUN_1`, and `_FUN_3` on "a3").
struct RoomFixed {};  // the look never changes: the "a1" action only stops there
struct RoomClip {     // Level 1 form: room-view clip `m<n>_2`, "a1" initial, "a2" changed
  Progress when{};    // the room flag (or a taken mark): `m<n>_2` shows "a2"
  Items pictures{};   // `obj<k>_0` inside `m<n>_2` on its "a2", hidden once item k is taken
};
struct RoomLabel {          // Levels 2 and 3: `m<n>` itself has "a3", the changed room look
  Progress when{};          // `m<n>` stops at "a3"
  Items pictures{};         // `obj<k>_0` on `m<n>` at "a3", hidden once item k is taken
  Progress intermediate{};  // optional: `m<n>` stops at "a4" (no action) while this is 1
};                          // and `when` is not
using RoomLook = std::variant<RoomFixed, RoomClip, RoomLabel>;

// How a stage's animation starts from the rest label before it.
enum class Trigger {
  Item,  // an item rule plays the close-up on from the rest frame (the rest arms nothing)
  Tap,   // the rest arms `clickmc`; its tap disarms it and plays the animation
  Auto,  // the rest action plays the animation at once (chained animation, reveal windows)
};

enum class ConsumeAt {
  SolvingTap,  // at the tap (or move) that completes the answer
  Opening,     // in the opening animation's action
};

// Lock kinds. The lock face is "a2" of a four-label lock spot, "a4" of a six-label one.
struct DialLock {             // digit dials `c1`..`c<K>`, frame = value
  std::vector<int> answer{};  // one frame per dial
  std::vector<int> wrap{};    // wrap frame W (values 1..W-1): one for all dials, or per dial
  int gate = 0;               // the answer counts only while this flag is 1
  int delayMs = 300;          // solving tap -> opening animation
  int consumed = 0;           // item taken out of the inventory at the solving tap
};

enum class BoardKind {
  Exchange,   // tap a token, then a neighbour: they swap symbols
  EmptyCell,  // a piece slides into a neighbouring empty cell
};
struct TokenBoard {  // tokens `m1`..`m<N>`, frame = symbol
  BoardKind kind = BoardKind::Exchange;
  std::vector<int> start{};                    // symbol of each cell when the face is shown
  std::vector<std::vector<int>> neighbours{};  // cells each cell may exchange with
  std::vector<int> goal{};                     // symbol of each cell when solved
  int gate = 0;                                // 0: no gate flag
  GlowFilter glow{};                           // the selected tokens' highlight
  int rejectDelayMs = 50;                      // exchange boards: glow shown after a rejected tap
  int openDelayMs = 0;                         // solved -> opening animation
  int consumed = 0;
  ConsumeAt consumeAt = ConsumeAt::SolvingTap;
  // Empty-cell slide frames: pieces are 1..3; these two are empty cells.
  int emptyFrame = 5;
  int highlightFrame = 4;
};

struct ClickCycle {           // elements `c1`..`c<E>` cycling through all their frames
  std::vector<int> answer{};  // one frame per element
  int gate = 0;
  int delayMs = 100;
  int consumed = 0;  // taken out in the opening animation's action
  ConsumeAt consumeAt = ConsumeAt::Opening;
};

struct OrderClick {             // buttons `c1`..`c3`, frame 1 released, frame 2 pressed
  std::vector<int> sequence{};  // entry t: the button the t-th tap must hit
  int required = 0;             // taps that complete the puzzle when all matched
  int gate = 0;                 // taps count as correct only while this flag is 1
  int pressMs = 300;            // pressed look (input locked)
  int delayMs = 300;            // completing tap -> opening animation
};

using LockKind = std::variant<std::monostate, DialLock, TokenBoard, ClickCycle, OrderClick>;

// The exit lock and its door (Level 1 form and Levels 2/3 form), and the inner door.
struct DoorRow {
  int delayedFlag = 0;              // set 120 ms after the close-up first reaches "a3" (guards it)
  bool releaseAfterDelay = false;   // Level 1: the delayed step also releases the input lock
  int doorOpenFlag = 0;             // room restore shows `m<n>_2` at "a2" and arms the door
  int exitFlag = 0;                 // set as the door starts opening ("a2")
  std::string door = "door";        // the door clip inside `m<n>_2` ("door1": inner door)
  std::string restoreLabel = "a4";  // door "a1" stops here when the exit flag is 1
  // Inner door only: its first "a3" sets onceFlag and opens a direction button.
  int onceFlag = 0;
  int opensViewFrame = 0;  // `GME_BTNARR` entry (view frame number)
  int opensSlot = 0;       // slot 1 right, 2 left
};

// A two-target item: once both targets are done the "a3" action uses it up (once).
struct SharedItem {
  int item = 0;
  std::vector<int> targetFlags{};  // every one must be 1
  int guardFlag = 0;               // set when this spot consumes the item
};

// A part placed on a close-up face: picture `s_<item>` shown only while its flag is 1.
struct PlacedPart {
  int item = 0;
  int flag = 0;
};

enum class SpotForm {
  ItemOneShot,        // "a1" rest (item used here), "a2" animation, "a3" final rest
  TapOneShot,         // the same, started by a tap on `clickmc`
  ReplayingOneShot,   // item-triggered; once done, every zoom-in replays "a2"
  SharedItemOneShot,  // item-triggered one-shot whose "a3" settles a shared item
  TwoStageChain,      // "a1".."a5": first stage by `firstTrigger`, second by an item
  ChainedAnimation,   // "a1".."a5": the second animation follows the first at once
  ItemInView,         // "a1" only: offers the reward, no flag
  LookToLearn,        // "a1" only: showing it sets `flag`
  LockSpot,           // "a1" closed, "a2" lock face, "a3" opening, "a4" open
  SixLabelLockSpot,   // "a1" closed, "a2" first face, "a3" animation, "a4" puzzle face,
                      // "a5" opening, "a6" open
  ExitLock,           // item-triggered one-shot that leaves the zoom once; exit door
  InnerDoor,          // the same, with an inner door that opens a way to another view
  RoomViewTarget,     // never zoomed: `m<n>`'s own "a1".."a4" are the stage
};

struct SpotRow {
  int spot = 0;  // n: clip `m<n>` in `Clip<view>`, close-up `m<n>_1`
  int view = 0;  // v: the view "a<v>" that holds it
  SpotForm form = SpotForm::ItemOneShot;
  // The stage flags, in stage order. `flag`: the first stage's flag, a four-label lock's
  // solved flag, a look-to-learn spot's seen flag. `laterFlag`: the second stage of a chain;
  // a six-label lock's solved flag (its `flag` is the first face's stage).
  int flag = 0;
  int laterFlag = 0;
  // The items used at the first stage ("a1"; a six-label lock's "a2") and at a chain's second
  // stage ("a3"): the use rules are derived from these (levels/level_facts.h).
  int item = 0;
  int laterItem = 0;
  Trigger firstTrigger = Trigger::Item;  // two-stage chain: how its first stage starts
  Items reward{};                        // offered at the final rest (the open face)
  RoomLook room = RoomFixed{};
  LockKind lock{};                     // LockSpot, SixLabelLockSpot
  std::optional<DoorRow> door{};       // ExitLock, InnerDoor
  std::optional<SharedItem> shared{};  // SharedItemOneShot
  std::vector<PlacedPart> placed{};    // six-label lock: parts shown on "a1" and "a2"
  std::string name{};                  // the thing as the player names it ("wall safe")
};

using SpotTable = std::vector<SpotRow>;

// Close-up windows (`in_<k>` inside frame k of `IN_WIN_PAN`), the generic window script.
enum class WindowForm {
  LookToLearn,    // "a1" only: being shown sets `flag`
  ItemOneShot,    // "a1" rest (item used on `hitMc`), "a2" animation, "a3" rest
  TapOneShot,     // the same, started by a tap on `clickmc`
  RevealOneShot,  // the same, playing "a2" by itself the first time it is shown
  TwoStageChain,  // "a1".."a5", both stages started by items
};

struct WindowRow {
  int window = 0;  // k
  WindowForm form = WindowForm::LookToLearn;
  int flag = 0;       // the window's progress (or seen) flag
  int laterFlag = 0;  // two-stage chain: the second stage's flag
  int item = 0;       // the items used at "a1" and (two-stage chain) "a3"
  int laterItem = 0;
  Items reward{};  // offered at the last rest label
  std::string name{};
};

using WindowTable = std::vector<WindowRow>;

// The flag a lock's solving sets (the spot's last stage flag).
inline int solvedFlag(const SpotRow& row) {
  return row.form == SpotForm::SixLabelLockSpot ? row.laterFlag : row.flag;
}

}  // namespace kestrove
