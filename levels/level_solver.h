#pragma once
// Plays a level on its facts alone. A progress state is what a save record keeps of a play:
// the flags, the taken marks and which taken items are used up; each move is one step a
// player can take in it (take an item, use an item on a spot, a view object or a window,
// tap a close-up, look at a clue, open a lock). `solve` finds a shortest way to the open
// exit door; `explore` visits every progress state reachable from a start, exhaustively, and
// finds those from which the door can no longer be reached (dead ends).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/level_facts.h"

namespace kestrove {

// One step of progress. `spot` or `window` or `view` says where it happens.
struct SolverMove {
  enum class Kind {
    Take,      // pick up `item` (in spot's close-up, window's content or view's clip)
    Use,       // drop `item` on the spot's close-up, the view object or the window's content
    Tap,       // tap the spot's or window's `clickmc` (a tap-started stage)
    Look,      // zoom into the spot, or open the window: being shown sets its flag
    OpenLock,  // enter the lock's answer at the spot
  };
  Kind kind = Kind::Take;
  int item = 0;
  int spot = 0;         // a zoom spot or a view object
  int window = 0;       // a close-up window
  int view = 0;         // a view's own pick-up (Take only)
  std::string label{};  // Use: the close-up label the item is dropped at ("a1", "a2", "a3")
  int flag = 0;         // the flag the move sets (0 for Take)
  bool operator==(const SolverMove&) const = default;
};

// Progress as a save record keeps it.
struct ProgressState {
  std::vector<bool> flags;   // entry k - 1: flag k
  std::vector<bool> taken;   // entry n - 1: item n picked up
  std::vector<bool> usedUp;  // entry n - 1: item n out of the panel for good
  bool flag(int k) const { return k >= 1 && k <= int(flags.size()) && flags[size_t(k - 1)]; }
  bool isTaken(int n) const { return n >= 1 && n <= int(taken.size()) && taken[size_t(n - 1)]; }
  bool held(int n) const { return isTaken(n) && !usedUp[size_t(n - 1)]; }
  bool operator==(const ProgressState&) const = default;
};

class LevelSolver {
 public:
  explicit LevelSolver(const LevelFacts& facts);

  ProgressState newGame() const;
  // A saved play's progress: its flags, taken marks and inventory (`GME_ARRAY`).
  ProgressState fromSaved(const std::vector<int>& flags, const std::vector<int>& takenItems,
                          const std::vector<int>& inventory) const;

  std::vector<SolverMove> moves(const ProgressState& s) const;  // what can be done now
  ProgressState apply(const ProgressState& s, const SolverMove& move) const;
  bool won(const ProgressState& s) const;  // the exit door is open
  bool viewReachable(const ProgressState& s, int view) const;
  bool spotDone(const ProgressState& s, int spot) const;

  // A shortest list of moves from `start` to the open door; nullopt when there is none.
  std::optional<std::vector<SolverMove>> solve(const ProgressState& start) const;

  struct Exploration {
    size_t states = 0;    // progress states visited
    size_t deadEnds = 0;  // of them, those from which the door cannot be reached
    // The moves from the start to the first dead end found, and what was left in it.
    std::vector<SolverMove> toDeadEnd;
    bool finished = true;  // false: stopped at `limit` states
    // Entry k - 1: flag k is set in some state visited.
    std::vector<bool> flagsSet;
  };
  Exploration explore(const ProgressState& start, size_t limit = 5'000'000) const;

  const LevelFacts& facts() const { return facts_; }

 private:
  void spotMoves(const ProgressState& s, const SpotRow& row, std::vector<SolverMove>& out) const;
  void windowMoves(const ProgressState& s, const WindowRow& row, int k,
                   std::vector<SolverMove>& out) const;
  bool inertTake(const SolverMove& move) const;
  // The moves `solve` follows: an inert take alone where there is one, else every move.
  std::vector<SolverMove> solvingMoves(const ProgressState& s) const;

  const LevelFacts& facts_;
  int exitFlag_ = 0;  // set as the exit door opens
};

// "take item 3 (sheet music) at spot 2", for messages.
std::string describeMove(const LevelFacts& facts, const SolverMove& move);

}  // namespace kestrove
