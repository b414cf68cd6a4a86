// The sliding-token board face of LockFaces: tokens `m1`..`m<N>` glide into each other's
// places for 0.4 s, the selected ones glowing; the board's rules are BoardLogic's. A token
// moves by a tap and a tap on the cell it goes to, or by a drag onto that cell.
#include "engine/room_sounds.h"
#include "puzzles/lock_faces.h"

namespace kestrove {
namespace {

constexpr double kGlideSeconds = 0.4;

std::string tapKey(int spot) { return "Z_" + std::to_string(spot) + "_CLIP_fun1"; }
std::string dragKey(int spot) { return "Z_" + std::to_string(spot) + "_CLIP_drag"; }

bool holds(const ClipPtr& token, const ClipPtr& clip) {
  for (Clip* c = clip.get(); c; c = c->parent())
    if (c == token.get()) return true;
  return false;
}

const TokenBoard& boardOf(const SpotRow& row) { return std::get<TokenBoard>(row.lock); }

}  // namespace

void LockFaces::setUpBoard(const ScriptEnv& env, const TokenBoard& board, Face face) {
  const int spot = face.row->spot;
  boards_.insert_or_assign(spot, BoardFace(board));
  BoardFace& b = boards_.at(spot);
  static_cast<Face&>(b) = face;
  for (int cell = 1; cell <= static_cast<int>(face.pieces.size()); ++cell) {
    ClipPtr token = face.piece(cell);
    if (!token) continue;
    token->fields.num = cell;
    token->fields.dx = token->x();
    token->fields.dy = token->y();
    token->setGlow(std::nullopt);
    env.arm(token, tapKey(spot), [this, env, spot, cell] { tapToken(env, spot, cell); });
    // A press on a token and a release over the cell it may move to make the same move as
    // the two taps. Every release reaches the pressed token, wherever the pointer went.
    auto press = env.guard([this, spot, cell] { boards_.at(spot).pressedCell = cell; });
    token->on(PointerEventType::Press, dragKey(spot), [press](const PointerEvent&) { press(); });
    token->on(PointerEventType::Release, dragKey(spot),
              [this, env, spot, cell](const PointerEvent& e) {
                env.guard([&] { dragToken(env, spot, cell, e.target); })();
              });
  }
  showSymbols(b);
}

void LockFaces::showSymbols(const BoardFace& face) const {
  for (int cell = 1; cell <= face.logic.cells(); ++cell) {
    if (ClipPtr token = face.piece(cell)) token->gotoAndStop(face.logic.symbol(cell));
  }
}

void LockFaces::dragToken(const ScriptEnv& env, int spot, int from, const ClipPtr& releasedOn) {
  BoardFace& b = boards_.at(spot);
  if (b.pressedCell != from) return;  // the release reaches the token under it too
  b.pressedCell = 0;
  int to = 0;
  for (int cell = 1; cell <= b.logic.cells() && !to; ++cell) {
    if (ClipPtr token = b.piece(cell); token && holds(token, releasedOn)) to = cell;
  }
  if (to == 0 || to == from || !b.logic.mayMove(from, to)) return;
  if (b.logic.first() != 0 && b.logic.first() != from) return;  // another token is chosen
  if (b.logic.first() == 0) tapToken(env, spot, from);
  if (b.logic.first() == from) tapToken(env, spot, to);
}

void LockFaces::tapToken(const ScriptEnv& env, int spot, int cell) {
  BoardFace& b = boards_.at(spot);
  if (b.solved) return;
  const TokenBoard& table = boardOf(*b.row);
  const int selectedBefore = b.logic.first();
  switch (b.logic.tap(cell)) {
    case BoardLogic::Outcome::Ignored:
      return;
    case BoardLogic::Outcome::Selected:
      if (ClipPtr token = b.piece(cell)) token->setGlow(table.glow);
      showSymbols(b);  // the slide's highlighted cells
      return;
    case BoardLogic::Outcome::Dropped:
      if (ClipPtr token = b.piece(selectedBefore)) token->setGlow(std::nullopt);
      showSymbols(b);
      return;
    case BoardLogic::Outcome::Rejected: {
      boardGoalTest(env, b);
      env.lockInput();
      env.delay(table.rejectDelayMs, [this, env, spot] {
        BoardFace& face = boards_.at(spot);
        if (ClipPtr token = face.piece(face.logic.first())) token->setGlow(std::nullopt);
        face.logic.dropSelection();
        if (!face.solved) env.unlockInput();
      });
      return;
    }
    case BoardLogic::Outcome::MoveStarted:
      break;
  }
  ClipPtr first = b.piece(b.logic.first());
  ClipPtr second = b.piece(b.logic.second());
  if (!first || !second) return;
  showSymbols(b);  // highlights back to plain empty cells
  first->fields.fm = first->currentFrame();
  second->fields.fm = second->currentFrame();
  second->setGlow(table.glow);
  env.play(room_sound::Step);
  // The move that solves the board: its beat of success lights every token as they glide,
  // since the opening follows the glide at once.
  BoardLogic after = b.logic;
  after.finishMove();
  if (table.openDelayMs == 0 && after.goalMet(env.flagSet(table.gate))) {
    for (const auto& p : b.pieces)
      if (ClipPtr t = p.lock()) t->setGlow(beat_);
  }
  env.lockInput();
  b.glidesDone = 0;
  auto done = env.guard([this, env, spot] { glideDone(env, spot); });
  Runtime& rt = env.engine().runtime();
  rt.tween(first, second->fields.dx, second->fields.dy, kGlideSeconds, Easing::Default, done);
  rt.tween(second, first->fields.dx, first->fields.dy, kGlideSeconds, Easing::Default, done);
}

// `endFun`: a move is finished only when both glides have reported.
void LockFaces::glideDone(const ScriptEnv& env, int spot) {
  BoardFace& b = boards_.at(spot);
  if (++b.glidesDone < 2) return;
  b.glidesDone = 0;
  for (ClipPtr token : {b.piece(b.logic.first()), b.piece(b.logic.second())}) {
    if (!token) continue;
    // The clips go back to their own homes, and showSymbols then draws the exchanged symbols on
    // them. Cell numbers and clips therefore stay paired for the whole game on this board.
    token->setPosition(token->fields.dx, token->fields.dy);
    token->setGlow(std::nullopt);
  }
  b.logic.finishMove();
  showSymbols(b);
  // Unlocking must come before the goal test, which locks the input again when the board is
  // solved; the other way round would undo that lock.
  env.unlockInput();
  boardGoalTest(env, b);
}

// `checkFun`: every cell on its goal symbol (and the gate flag, where the board has one).
void LockFaces::boardGoalTest(const ScriptEnv& env, BoardFace& b) {
  const TokenBoard& table = boardOf(*b.row);
  // Once solved, later calls stop here, so the flag, the item and the opening are handled a single
  // time.
  if (b.solved || !b.logic.goalMet(env.flagSet(table.gate))) return;
  b.solved = true;
  env.lockInput();
  env.setFlag(solvedFlag(*b.row));
  if (table.consumed && table.consumeAt == ConsumeAt::SolvingTap) {
    env.engine().OBJECT_SPLICE_FUN(table.consumed);
  }
  disarmAll(b, tapKey(b.row->spot));
  open(env, b, table.openDelayMs);
}

}  // namespace kestrove
