/*
 * Builds the face of a lock and wires its pieces for taps. setUp picks the kind from the row's
 * lock, makeFace collects the pieces, and the kind's own set-up stores the face under its spot
 * number before arming them. Handlers look the face up again by that number, so its entry must
 * stay in the map while they are armed. A tap moves a piece, asks the rules, and on the right
 * answer ends in open.
 */
#include "puzzles/lock_faces.h"

#include "engine/room_sounds.h"

namespace kestrove {
namespace {

// Puts the spot number in place of the first '#': "NUM_CHANGE_FUN_#" with spot 7 gives
// "NUM_CHANGE_FUN_7". The pattern must contain a '#', or replace throws std::out_of_range.
std::string key(const char* pattern, int spot) {
  std::string s = pattern;
  const auto at = s.find('#');
  return s.replace(at, 1, std::to_string(spot));
}

// A piece that is gone counts as 0, which is no frame number, so the list keeps one entry per
// piece and the later ones keep their places.
std::vector<int> frames(const std::vector<ClipRef>& pieces) {
  std::vector<int> out;
  for (const auto& p : pieces) {
    ClipPtr c = p.lock();
    out.push_back(c ? c->currentFrame() : 0);
  }
  return out;
}

}  // namespace

// Pieces count from 1. Any number out of range, such as 0 for no selection, gives null, as does a
// piece whose clip is gone, so callers test the result.
ClipPtr LockFaces::Face::piece(int k) const {
  return k >= 1 && k <= static_cast<int>(pieces.size()) ? pieces[static_cast<size_t>(k - 1)].lock()
                                                        : nullptr;
}

LockFaces::Face LockFaces::makeFace(const SpotRow& row, const ClipPtr& closeUp,
                                    const std::string& openingLabel, const char* prefix,
                                    int count) const {
  Face face{&row, closeUp, openingLabel, {}};
  // A child that is not found still takes up its place, so that c3 stays at index 2 even without a
  // c2.
  for (int k = 1; k <= count; ++k)
    face.pieces.push_back(closeUp->findChild(prefix + std::to_string(k)));
  return face;
}

void LockFaces::open(const ScriptEnv& env, const Face& face, int delayMs) const {
  env.lockInput();
  for (const auto& p : face.pieces)
    if (ClipPtr piece = p.lock()) piece->setGlow(beat_);
  // Holds its own copy of the piece list, so the glow can be ended later without looking the face
  // up again.
  auto endBeat = [pieces = face.pieces] {
    for (const auto& p : pieces)
      if (ClipPtr piece = p.lock()) piece->setGlow(std::nullopt);
  };
  auto play = [env, weak = face.closeUp, lbl = face.openingLabel] {
    if (ClipPtr c = weak.lock()) {
      env.play(room_sound::Open);
      c->gotoAndPlay(lbl);
    }
  };
  // With a delay, the glow fills the wait and ends just before the opening plays. Without one, the
  // opening starts now and the glow lasts 200 ms into it.
  if (delayMs > 0) {
    env.delay(delayMs, [endBeat, play] {
      endBeat();
      play();
    });
  } else {
    play();
    env.delay(kBeatMs, endBeat);
  }
}

// Takes off only what was armed under k; a board's drag handlers are kept under another key.
void LockFaces::disarmAll(const Face& face, const std::string& k) {
  for (const auto& p : face.pieces) ScriptEnv::disarm(p.lock(), k);
}

void LockFaces::setUp(const ScriptEnv& env, const SpotRow& row, const ClipPtr& closeUp,
                      const std::string& openingLabel) {
  if (const auto* dials = std::get_if<DialLock>(&row.lock)) {
    setUpDials(env, *dials, makeFace(row, closeUp, openingLabel, "c", int(dials->answer.size())));
  } else if (const auto* cycle = std::get_if<ClickCycle>(&row.lock)) {
    setUpCycle(env, *cycle, makeFace(row, closeUp, openingLabel, "c", int(cycle->answer.size())));
  } else if (const auto* order = std::get_if<OrderClick>(&row.lock)) {
    // The number of buttons is fixed at three here, whereas the other kinds take their piece count
    // from the lock's own table.
    setUpOrder(env, *order, makeFace(row, closeUp, openingLabel, "c", 3));
  } else if (const auto* board = std::get_if<TokenBoard>(&row.lock)) {
    setUpBoard(env, *board, makeFace(row, closeUp, openingLabel, "m", int(board->start.size())));
  }
}

// Digit dials (`NUM_CHANGE_FUN_<n>`): each tap advances one dial and tests the answer.
void LockFaces::setUpDials(const ScriptEnv& env, const DialLock& lock, Face face) {
  const int spot = face.row->spot;
  const std::string k = key("NUM_CHANGE_FUN_#", spot);
  faces_[spot] = face;
  for (int i = 1; i <= static_cast<int>(face.pieces.size()); ++i) {
    ClipPtr dial = face.piece(i);
    if (!dial) continue;
    dial->gotoAndStop(1);
    // The lock is captured by reference, so the row passed to setUp must outlive the handlers.
    env.arm(dial, k, [this, env, &lock, spot, i, k] {
      const Face& f = faces_.at(spot);
      ClipPtr d = f.piece(i);
      if (!d) return;
      env.play(room_sound::Step);
      // With wrap 11, a dial on frame 9 goes to 10, and the next tap brings it back to 1.
      d->gotoAndStop(advanceDial(d->currentFrame(), dialWrap(lock, i)));
      // A right answer set while the gate is closed does nothing, and the gate opening later does
      // not test it again; only another tap does.
      if (!answerMatches(frames(f.pieces), lock.answer, env.flagSet(lock.gate))) return;
      disarmAll(f, k);
      env.lockInput();
      if (lock.consumed) env.engine().OBJECT_SPLICE_FUN(lock.consumed);
      open(env, f, lock.delayMs);
    });
  }
}

// Click-cycle elements (`CLICK_Z_<n>_CLIP_FUNCTION`). The handlers stay attached after the
// lock opens; the input lock covers the delay and the opening.
void LockFaces::setUpCycle(const ScriptEnv& env, const ClickCycle& lock, Face face) {
  const int spot = face.row->spot;
  faces_[spot] = face;
  for (const auto& p : face.pieces) {
    ClipPtr element = p.lock();
    if (!element) continue;
    element->gotoAndStop(1);
    ClipRef weak = element;
    env.arm(element, key("CLICK_Z_#_CLIP_FUNCTION", spot), [this, env, &lock, spot, weak] {
      const Face& f = faces_.at(spot);
      ClipPtr e = weak.lock();
      if (!e) return;
      // The piece is found through the number in the clip's name, so "c14" advances piece 14. A
      // name without a usable number, or beyond the answer's length, is ignored.
      const auto k = elementNumber(e->name());
      ClipPtr tapped = k ? f.piece(*k) : nullptr;
      if (!tapped) return;
      env.play(room_sound::Step);
      tapped->gotoAndStop(advanceCycle(tapped->currentFrame(), tapped->totalFrames()));
      if (answerMatches(frames(f.pieces), lock.answer, env.flagSet(lock.gate))) {
        open(env, f, lock.delayMs);
      }
    });
  }
}

// Order-click buttons (`Z<N>_ORDER_CLICK`): each tap shows the button pressed for a moment,
// with the input locked, and counts; the last matching tap of the sequence opens the lock.
void LockFaces::setUpOrder(const ScriptEnv& env, const OrderClick& lock, Face face) {
  const int spot = face.row->spot;
  const std::string k = key("Z#_ORDER_CLICK", spot);
  // Replaces the whole entry, so an unfinished attempt is dropped when the face is shown again.
  // The cast below then fills in only the Face part and leaves the attempt as it is.
  orders_.insert_or_assign(spot, OrderFace(lock));
  OrderFace& order = orders_.at(spot);
  static_cast<Face&>(order) = face;
  order.attempt.start();
  for (int b = 1; b <= static_cast<int>(face.pieces.size()); ++b) {
    ClipPtr button = face.piece(b);
    if (!button) continue;
    button->fields.num = b;
    button->gotoAndStop(1);
    ClipRef weak = button;
    env.arm(button, k, [this, env, &lock, spot, k, weak] {
      OrderFace& o = orders_.at(spot);
      ClipPtr tapped = weak.lock();
      if (!tapped) return;
      // Kept for the delayed step below, which puts this button back on frame 1.
      o.lastTapped = tapped;
      env.play(room_sound::Step);
      tapped->gotoAndStop(2);
      env.lockInput();
      env.delay(lock.pressMs, [this, env, spot] {  // `Z<N>_checkFun3`
        env.unlockInput();
        if (ClipPtr last = orders_.at(spot).lastTapped.lock()) last->gotoAndStop(1);
      });
      // The tap is counted at once, while the button still shows as pressed, using the number
      // stored on the clip at set-up.
      if (!o.attempt.tap(tapped->fields.num, env.flagSet(lock.gate))) return;
      disarmAll(o, k);
      open(env, o, lock.delayMs);
    });
  }
}

}  // namespace kestrove
