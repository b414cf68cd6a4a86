#pragma once
// The lock faces: the pieces of a lock spot's lock face, set to their start position each
// time the face is shown, and what a tap on a piece does. Every kind ends the same way
// when solved: the input lock goes on and the close-up clip plays its opening animation
// (at once or after the lock's delay), whose action sets the solved flag (lock_spot.cpp).
// From the right answer on, the pieces glow in the room's colour (the beat of success): until
// the opening starts where the lock waits for it, for kBeatMs over its first frames where it
// starts at once (and, on a board that opens at once, through the glide of the move that
// solves it). The beat is only a look: no flag, frame or timing of the lock moves.
#include <map>
#include <string>
#include <vector>

#include "puzzles/lock_rules.h"
#include "puzzles/script_env.h"
#include "puzzles/token_board.h"

namespace kestrove {

class LockFaces {
 public:
  static constexpr double kBeatMs = 200;

  explicit LockFaces(const GlowFilter& beat) : beat_(beat) {}

  // Shows the pieces of `row`'s lock on `closeUp` at their start and makes them tappable;
  // solving plays `closeUp` from `openingLabel`.
  void setUp(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp,
             const std::string& openingLabel);

 private:
  struct Face {
    const SpotRow* row = nullptr;
    ClipRef closeUp;
    std::string openingLabel;
    std::vector<ClipRef> pieces;  // c1.. or m1.., index 0 is piece 1
    ClipPtr piece(int k) const;
  };
  struct OrderFace : Face {
    explicit OrderFace(const OrderClick& lock) : attempt(lock) {}
    OrderAttempt attempt;
    ClipRef lastTapped;  // `Z<N>_ORDER_CLIP`
  };
  struct BoardFace : Face {
    explicit BoardFace(const TokenBoard& board) : logic(board) {}
    BoardLogic logic;
    int glidesDone = 0;  // `correctCount`: finished glides of the current move
    bool solved = false;
    int pressedCell = 0;  // the token a press landed on, for a drag (0: none)
  };

  Face makeFace(const SpotRow& row, const ClipPtr& closeUp, const std::string& openingLabel,
                const char* prefix, int count) const;
  void open(const ScriptEnv& env, const Face& face, int delayMs) const;
  static void disarmAll(const Face& face, const std::string& key);

  void setUpDials(const ScriptEnv& env, const DialLock& lock, Face face);
  void setUpCycle(const ScriptEnv& env, const ClickCycle& lock, Face face);
  void setUpOrder(const ScriptEnv& env, const OrderClick& lock, Face face);
  void setUpBoard(const ScriptEnv& env, const TokenBoard& board, Face face);
  void tapToken(const ScriptEnv& env, int spot, int cell);
  void glideDone(const ScriptEnv& env, int spot);
  void showSymbols(const BoardFace& face) const;
  void dragToken(const ScriptEnv& env, int spot, int from, const ClipPtr& releasedOn);
  void boardGoalTest(const ScriptEnv& env, BoardFace& face);

  GlowFilter beat_;
  std::map<int, Face> faces_;  // dial and click-cycle faces, by spot
  std::map<int, OrderFace> orders_;
  std::map<int, BoardFace> boards_;
};

}  // namespace kestrove
