#pragma once
// The solver's moves as a player makes them: turning between views, zooming in and out,
// tapping a close-up, dragging an item onto its target, taking an item, entering a lock's
// answer, opening and closing a window. Each action names its place (view, spot, window),
// its item and, for an answer, the values in the lock's own terms, so a walkthrough can word
// it ("Open the music box: set its notes to B, E, G") and a replay script can play it.
#include <optional>
#include <string>
#include <vector>

#include "levels/level_solver.h"
#include "platform/services/storage.h"
#include "puzzles/board_solvability.h"

namespace kestrove {

struct PlayerAction {
  enum class Kind {
    Turn,         // press the `button` ("right" / "left") of `view`; `toView` comes up
    ZoomIn,       // tap spot `spot` in view `view`
    ZoomOut,      // the Down button; `closesFace`: a lock face was open, so it takes two
    TapCloseUp,   // tap the zoomed close-up's `clickmc` (opens a lock face, starts a stage)
    Drag,         // drag `item` onto spot `spot`'s close-up, view object `spot`, or `window`
    Take,         // take `item` from the zoomed spot's close-up, view `view` or `window`
    EnterAnswer,  // at lock spot `spot`: `values` (dials, wheels), `buttons`, or `board` moves
    OpenWindow,   // tap `item` in the panel: window `window` opens
    TapWindow,    // tap the open window's `clickmc`
    CloseWindow,  // the window's Close button
  };
  Kind kind = Kind::Turn;
  int view = 0;
  int toView = 0;
  std::string button{};
  int spot = 0;
  int window = 0;
  int item = 0;
  bool closesFace = false;
  std::vector<int> values{};   // dial or element frames, c1 first
  std::vector<int> buttons{};  // order-click: the button of each tap
  std::vector<BoardMove> board{};
  // What the action achieves, for checks: a flag now 1 (0: none); the exit door opens.
  int setsFlag = 0;
  bool leavesZoom = false;  // the game leaves the zoom by itself (a door's lock has turned)
  bool endsLevel = false;   // the exit door opens: the level's end follows
};

// Where a play starts: the view shown (1 for a new game) and the zoomed spot (0: none).
struct PlayStart {
  ProgressState progress;
  int view = 1;
  int zoom = 0;
};

// The play a save record continues: its progress, its view and its zoomed spot (the game
// continues it with every lock face closed and no window open). Nullopt, with the reason in
// `problem`, for a record that does not fit the level.
std::optional<PlayStart> playStartFromRecord(const LevelSolver& solver, const StoredRecord& record,
                                             std::string& problem);

// The same moves in the order a player would make them: of the moves that can come next
// without making the way longer, the one nearest to where the player stands (in the open
// window or zoom, then in the same view, then the nearest view), so that a place is finished
// before the player walks on.
std::vector<SolverMove> orderedByPlace(const LevelSolver& solver, const PlayStart& start,
                                       const std::vector<SolverMove>& moves);

std::vector<PlayerAction> playerActions(const LevelSolver& solver, const PlayStart& start,
                                        const std::vector<SolverMove>& moves);

}  // namespace kestrove
