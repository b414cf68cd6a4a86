/*
 * Turns a solver's list of moves into the single steps a player makes on screen. Walk replays the
 * moves one by one: it closes, leaves or turns to whatever the next move needs, records each step,
 * and only then applies the move to its own progress, so the moves must be possible in the order
 * given. A play can start from a decoded save record, and a solution can first be put into a more
 * natural order by trying the nearest moves and solving again after each. Views, spots, windows
 * and items count from 1 here, so 0 stands for none.
 */
#include "levels/player_actions.h"

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "engine/save_record.h"

namespace kestrove {
namespace {

using Kind = PlayerAction::Kind;
using MoveKind = SolverMove::Kind;

// Follows the moves through the room, keeping what the screen shows.
class Walk {
 public:
  Walk(const LevelSolver& solver, const PlayStart& start)
      : solver_(solver),
        facts_(solver.facts()),
        progress_(start.progress),
        view_(start.view),
        zoom_(start.zoom) {}

  // The steps are worked out from the progress before the move, which is applied last; a method
  // that needs the result earlier has to call the solver itself. A view object is a spot too, but
  // it is used in the room without zooming.
  void play(const SolverMove& m) {
    if (m.window) {
      inWindow(m);
    } else if (m.spot && facts_.spot(m.spot)->form != SpotForm::RoomViewTarget) {
      atSpot(m);
    } else {
      inRoom(m);
    }
    progress_ = solver_.apply(progress_, m);
  }

  std::vector<PlayerAction> actions;

 private:
  // An action that names no view gets the current one, so view_ must be up to date before this is
  // called.
  void add(PlayerAction a) {
    if (!a.view) a.view = view_;
    actions.push_back(std::move(a));
  }

  void closeWindow() {
    if (!window_) return;
    add({.kind = Kind::CloseWindow, .window = window_});
    window_ = 0;
  }
  // The action has to be recorded before the fields are cleared, since it carries the spot being
  // left and whether its face was open.
  void zoomOut() {
    if (!zoom_) return;
    add({.kind = Kind::ZoomOut, .spot = zoom_, .closesFace = faceOpen_});
    zoom_ = 0;
    faceOpen_ = false;
  }
  // Turns by the shortest way along the buttons shown now.
  void goTo(int view) {
    // Breadth-first search, so the first way found to a view has the fewest turns. An entry in
    // from is both the view before and the visited mark; the start is its own predecessor to keep
    // it from being entered again.
    const LevelDefinition& def = facts_.definition;
    std::vector<int> from(size_t(def.viewCount()) + 1, 0);
    std::vector<int> slotTo(size_t(def.viewCount()) + 1, 0);
    std::vector<int> queue{view_};
    from[size_t(view_)] = view_;
    for (size_t i = 0; i < queue.size(); ++i) {
      const int v = queue[i];
      for (int slot = 1; slot <= 2; ++slot) {
        const std::string& target = def.views[size_t(v - 1)].targets[slot];
        if (target.empty()) continue;
        const int next = std::stoi(target.substr(1));
        if (from[size_t(next)] || !shown(v, slot)) continue;
        from[size_t(next)] = v;
        slotTo[size_t(next)] = slot;
        queue.push_back(next);
      }
    }
    std::vector<int> path;
    // Walks back from the wanted view to the current one. A view that was not reached has 0 in
    // from, which leaves the path empty: no turn is recorded and view_ stays.
    for (int v = view; v != view_ && from[size_t(v)]; v = from[size_t(v)])
      path.insert(path.begin(), v);
    for (int v : path) {
      add({.kind = Kind::Turn,
           .view = from[size_t(v)],
           .toView = v,
           .button = slotTo[size_t(v)] == 1 ? "right" : "left"});
      view_ = v;
    }
  }
  bool shown(int view, int slot) const {
    // A button starts shown, or an inner door that has opened shows it.
    if (facts_.definition.views[size_t(view - 1)].buttons[slot] == 1) return true;
    // View frames are one above view numbers: a door that opens a button in view 3 has
    // opensViewFrame 4.
    for (const SpotRow& row : facts_.spots) {
      if (row.door && row.door->opensViewFrame == view + 1 && row.door->opensSlot == slot &&
          progress_.flag(row.door->onceFlag)) {
        return true;
      }
    }
    return false;
  }

  void inRoom(const SolverMove& m) {
    closeWindow();
    zoomOut();
    // A pick-up in a view's own clip carries its view; a drop on a view object leaves it 0, so the
    // view comes from the spot's row.
    goTo(m.view ? m.view : facts_.spot(m.spot)->view);
    if (m.kind == MoveKind::Take) {
      add({.kind = Kind::Take, .item = m.item});
    } else {
      add({.kind = Kind::Drag, .spot = m.spot, .item = m.item, .setsFlag = m.flag});
    }
  }

  void inWindow(const SolverMove& m) {
    if (window_ != m.window) {
      closeWindow();
      // Zoom and window exclude each other: opening either one first leaves the other.
      zoomOut();
      const int item = facts_.definition.windows[m.window].item;
      // Opening achieves a flag only for a look. For a tap or a drop the flag belongs to the later
      // action, so it is not reported twice.
      add({.kind = Kind::OpenWindow,
           .window = m.window,
           .item = item,
           .setsFlag = m.kind == MoveKind::Look ? m.flag : 0});
      window_ = m.window;
    }
    switch (m.kind) {
      case MoveKind::Tap:
        add({.kind = Kind::TapWindow, .window = m.window, .setsFlag = m.flag});
        break;
      case MoveKind::Use:
        add({.kind = Kind::Drag, .window = m.window, .item = m.item, .setsFlag = m.flag});
        break;
      case MoveKind::Take:
        add({.kind = Kind::Take, .window = m.window, .item = m.item});
        break;
      default:  // being shown was the step
        break;
    }
  }

  void atSpot(const SolverMove& m) {
    const SpotRow& row = *facts_.spot(m.spot);
    closeWindow();
    if (zoom_ != m.spot) {
      zoomOut();
      goTo(row.view);
      add({.kind = Kind::ZoomIn,
           .spot = m.spot,
           .setsFlag = m.kind == MoveKind::Look ? m.flag : 0});
      zoom_ = m.spot;
    }
    const bool sixLabel = row.form == SpotForm::SixLabelLockSpot;
    switch (m.kind) {
      case MoveKind::Tap:
        add({.kind = Kind::TapCloseUp, .spot = m.spot, .setsFlag = m.flag});
        break;
      case MoveKind::Use: {
        // Parts are dropped on the open first face, so one opening tap serves several drops in a
        // row. Leaving the zoom clears faceOpen_, and the next part then needs a new tap.
        if (sixLabel && !faceOpen_) openFace(row);
        const bool door = row.form == SpotForm::ExitLock || row.form == SpotForm::InnerDoor;
        add({.kind = Kind::Drag,
             .spot = m.spot,
             .item = m.item,
             .setsFlag = m.flag,
             .leavesZoom = door,
             .endsLevel = row.form == SpotForm::ExitLock});
        // The first face plays on once its stage is complete (the last part placed).
        const ProgressState after = solver_.apply(progress_, m);
        if (sixLabel && after.flag(row.flag)) faceOpen_ = false;
        // The game leaves a door's zoom by itself; keeping zoom_ set would record a ZoomOut that
        // the player never makes.
        if (door) zoom_ = 0;
        break;
      }
      case MoveKind::OpenLock:
        // A six-label spot gets no opening tap here, as its lock stage follows the placed parts
        // directly.
        if (!sixLabel && !faceOpen_) openFace(row);
        add(answer(row, m.flag));
        faceOpen_ = false;
        break;
      case MoveKind::Take:
        add({.kind = Kind::Take, .spot = m.spot, .item = m.item});
        break;
      case MoveKind::Look:
        break;
    }
  }

  void openFace(const SpotRow& row) {
    add({.kind = Kind::TapCloseUp, .spot = row.spot});
    faceOpen_ = true;
  }

  // The lock holds one kind at a time, so at most one of these branches fills the action. For an
  // order-click only the first `required` entries count: sequence 4, 2, 3, 1 with 3 required gives
  // buttons 4, 2, 3.
  PlayerAction answer(const SpotRow& row, int flag) const {
    PlayerAction a{.kind = Kind::EnterAnswer, .view = view_, .spot = row.spot, .setsFlag = flag};
    if (const auto* d = std::get_if<DialLock>(&row.lock)) a.values = d->answer;
    if (const auto* c = std::get_if<ClickCycle>(&row.lock)) a.values = c->answer;
    if (const auto* o = std::get_if<OrderClick>(&row.lock)) {
      a.buttons.assign(o->sequence.begin(), o->sequence.begin() + o->required);
    }
    if (const auto* b = std::get_if<TokenBoard>(&row.lock)) a.board = boardSolution(*b).value();
    return a;
  }

  const LevelSolver& solver_;
  const LevelFacts& facts_;
  ProgressState progress_;
  int view_;
  int zoom_;
  int window_ = 0;
  bool faceOpen_ = false;
};

}  // namespace

std::optional<PlayStart> playStartFromRecord(const LevelSolver& solver, const StoredRecord& record,
                                             std::string& problem) {
  const LevelDefinition def = solver.facts().engineDefinition();
  LevelState state = initialLevelState(def);
  if (auto reason = decodeRecord(record, def, state)) {
    problem = *reason;
    return std::nullopt;
  }
  std::vector<int> flags(state.HIT_ID_ARR.begin(), state.HIT_ID_ARR.end());
  std::vector<int> taken;
  for (int n = 1; n <= state.OBJECTTAKE_ARR.size(); ++n) {
    // An item without entries counts as not taken.
    if (state.OBJECTTAKE_ARR[n].size() >= 1 && state.OBJECTTAKE_ARR[n][1] == 1) taken.push_back(n);
  }
  // The inventory is passed along because a taken item missing from it counts as used up: with 2
  // and 5 taken and only 5 in the panel, 2 is spent. Frame 4 gives view 3, and a frame that shows
  // no view falls back to view 1.
  return PlayStart{.progress = solver.fromSaved(flags, taken, state.GME_ARRAY),
                   .view = def.isViewFrame(state.GME_FRAME) ? state.GME_FRAME - 1 : 1,
                   .zoom = state.GME_TOPCOUNT};
}

// Expects a shortest solution from `start`, since the length test below compares against the moves
// left. It runs a full search for each candidate tried, so long lists cost time.
std::vector<SolverMove> orderedByPlace(const LevelSolver& solver, const PlayStart& start,
                                       const std::vector<SolverMove>& moves) {
  const LevelFacts& facts = solver.facts();
  auto viewOf = [&](const SolverMove& m) { return m.spot ? facts.spot(m.spot)->view : m.view; };
  auto zooms = [&](const SolverMove& m) {
    return m.spot && facts.spot(m.spot)->form != SpotForm::RoomViewTarget;
  };
  std::vector<SolverMove> left = moves, out;
  ProgressState s = start.progress;
  int view = start.view, zoom = start.zoom, window = 0;
  // Lower is nearer: 0 in the open window or zoom, 1 for another window or the same view, and from
  // view 2 to view 4 it is 2 + 2 = 4. The gap is between view numbers, not counted turns.
  auto distance = [&](const SolverMove& m) {
    if (m.window) return m.window == window ? 0 : 1;
    if (zooms(m) && m.spot == zoom) return 0;
    const int v = viewOf(m);
    return v == view ? 1 : 2 + std::abs(v - view);
  };
  while (!left.empty()) {
    std::vector<size_t> order(left.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so equally near moves keep the solver's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return distance(left[a]) < distance(left[b]); });
    const std::vector<SolverMove> possible = solver.moves(s);
    size_t chosen = 0;  // the solver's own next move, should no other keep the way as short
    for (size_t i : order) {
      // Moves compare by every field, label and flag included, so the list must hold them just as
      // the solver made them.
      if (std::find(possible.begin(), possible.end(), left[i]) == possible.end()) continue;
      const auto rest = solver.solve(solver.apply(s, left[i]));
      // With 5 moves left, a candidate passes only if the door is then 4 moves away.
      if (rest && rest->size() + 1 == left.size()) {
        chosen = i;
        break;
      }
    }
    const SolverMove m = left[chosen];
    left.erase(left.begin() + long(chosen));
    s = solver.apply(s, m);
    window = m.window;
    if (!m.window) {
      view = viewOf(m);
      const SpotRow* row = m.spot ? facts.spot(m.spot) : nullptr;
      // A door's zoom ends by itself and a view object has none, so both leave the player in the
      // plain view.
      zoom = zooms(m) && !row->door ? m.spot : 0;
    }
    out.push_back(m);
  }
  return out;
}

std::vector<PlayerAction> playerActions(const LevelSolver& solver, const PlayStart& start,
                                        const std::vector<SolverMove>& moves) {
  Walk walk(solver, start);
  for (const SolverMove& m : moves) walk.play(m);
  return walk.actions;
}

}  // namespace kestrove
