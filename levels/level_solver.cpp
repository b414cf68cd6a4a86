#include "levels/level_solver.h"

#include <algorithm>
#include <unordered_map>

#include "levels/level_facts_tables.h"

namespace kestrove {
namespace {

using Kind = SolverMove::Kind;

void set(std::vector<bool>& bits, int n) {
  if (n >= 1 && n <= int(bits.size())) bits[size_t(n - 1)] = true;
}

// A state packed into bytes, for the visited set: flags, then taken marks, then used-up marks.
std::string pack(const ProgressState& s) {
  std::string out((s.flags.size() + 2 * s.taken.size() + 7) / 8, '\0');
  size_t bit = 0;
  for (const auto* bits : {&s.flags, &s.taken, &s.usedUp}) {
    for (bool b : *bits) {
      if (b) out[bit / 8] = char(out[bit / 8] | (1 << (bit % 8)));
      ++bit;
    }
  }
  return out;
}

ProgressState unpack(const std::string& key, size_t flags, size_t items) {
  ProgressState s{std::vector<bool>(flags), std::vector<bool>(items), std::vector<bool>(items)};
  size_t bit = 0;
  for (auto* bits : {&s.flags, &s.taken, &s.usedUp}) {
    for (size_t i = 0; i < bits->size(); ++i, ++bit) {
      (*bits)[i] = (key[bit / 8] >> (bit % 8)) & 1;
    }
  }
  return s;
}

int finalFlag(const SpotRow& row) {
  switch (row.form) {
    case SpotForm::TwoStageChain:
    case SpotForm::ChainedAnimation:
    case SpotForm::SixLabelLockSpot:
      return row.laterFlag;
    default:
      return row.flag;
  }
}

}  // namespace

LevelSolver::LevelSolver(const LevelFacts& facts) : facts_(facts) {
  for (const SpotRow& row : facts.spots) {
    if (row.form == SpotForm::ExitLock && row.door) exitFlag_ = row.door->exitFlag;
  }
}

ProgressState LevelSolver::newGame() const {
  const size_t items = size_t(facts_.definition.GME_TOTAL);
  return {std::vector<bool>(size_t(facts_.definition.flagCount)), std::vector<bool>(items),
          std::vector<bool>(items)};
}

ProgressState LevelSolver::fromSaved(const std::vector<int>& flags,
                                     const std::vector<int>& takenItems,
                                     const std::vector<int>& inventory) const {
  ProgressState s = newGame();
  for (size_t k = 0; k < flags.size() && k < s.flags.size(); ++k) s.flags[k] = flags[k] == 1;
  for (int n : takenItems) set(s.taken, n);
  for (size_t n = 1; n <= s.taken.size(); ++n) {
    const bool inPanel = std::find(inventory.begin(), inventory.end(), int(n)) != inventory.end();
    s.usedUp[n - 1] = s.taken[n - 1] && !inPanel;
  }
  return s;
}

bool LevelSolver::won(const ProgressState& s) const { return exitFlag_ && s.flag(exitFlag_); }

bool LevelSolver::viewReachable(const ProgressState& s, int view) const {
  const LevelDefinition& def = facts_.definition;
  auto shown = [&](int v, int slot) {
    if (def.views[size_t(v - 1)].buttons[slot] == 1) return true;
    for (const SpotRow& row : facts_.spots) {  // an opened inner door shows its button
      if (row.door && row.door->opensViewFrame == v + 1 && row.door->opensSlot == slot &&
          s.flag(row.door->onceFlag)) {
        return true;
      }
    }
    return false;
  };
  std::vector<bool> seen(size_t(def.viewCount()) + 1, false);
  std::vector<int> stack{1};
  seen[1] = true;
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    if (v == view) return true;
    for (int slot = 1; slot <= 2; ++slot) {
      const std::string& target = def.views[size_t(v - 1)].targets[slot];
      if (target.empty() || !shown(v, slot)) continue;
      const int next = std::stoi(target.substr(1));
      if (!seen[size_t(next)]) {
        seen[size_t(next)] = true;
        stack.push_back(next);
      }
    }
  }
  return false;
}

bool LevelSolver::spotDone(const ProgressState& s, int spot) const {
  const auto& completion = facts_.definition.completion;
  if (!completion.has(spot)) return false;  // a view object is never done
  for (const Condition& c : completion[spot]) {
    const bool holds = c.kind == Condition::Kind::Flag ? s.flag(c.number) : s.isTaken(c.number);
    if (!holds) return false;
  }
  return true;
}

void LevelSolver::spotMoves(const ProgressState& s, const SpotRow& row,
                            std::vector<SolverMove>& out) const {
  const int n = row.spot;
  auto use = [&](int item, const char* label, int flag) {
    if (item && s.held(item) && !s.flag(flag)) {
      out.push_back({.kind = Kind::Use, .item = item, .spot = n, .label = label, .flag = flag});
    }
  };
  auto gateOpen = [&] {
    const int gate = lockGate(row.lock);
    return gate == 0 || s.flag(gate);
  };
  switch (row.form) {
    case SpotForm::TapOneShot:
      if (!s.flag(row.flag)) out.push_back({.kind = Kind::Tap, .spot = n, .flag = row.flag});
      break;
    case SpotForm::LookToLearn:
      if (!s.flag(row.flag)) out.push_back({.kind = Kind::Look, .spot = n, .flag = row.flag});
      break;
    case SpotForm::ItemInView:
      break;
    case SpotForm::TwoStageChain:
      if (row.firstTrigger == Trigger::Tap && !s.flag(row.flag)) {
        out.push_back({.kind = Kind::Tap, .spot = n, .flag = row.flag});
      }
      if (row.firstTrigger != Trigger::Tap) use(row.item, "a1", row.flag);
      if (s.flag(row.flag)) use(row.laterItem, "a3", row.laterFlag);
      break;
    case SpotForm::LockSpot:
      if (!s.flag(row.flag) && gateOpen()) {
        out.push_back({.kind = Kind::OpenLock, .spot = n, .flag = row.flag});
      }
      break;
    case SpotForm::SixLabelLockSpot:
      if (!s.flag(row.flag)) {
        use(row.item, "a2", row.flag);
        for (const PlacedPart& part : row.placed) use(part.item, "a2", part.flag);
      } else if (!s.flag(row.laterFlag) && gateOpen()) {
        out.push_back({.kind = Kind::OpenLock, .spot = n, .flag = row.laterFlag});
      }
      break;
    default:  // the item-started one-shots, the doors and the view object
      use(row.item, firstStageLabel(row.form), row.flag);
      break;
  }
  const bool open = row.form == SpotForm::ItemInView || s.flag(finalFlag(row));
  for (int k : row.reward) {
    if (open && !s.isTaken(k)) out.push_back({.kind = Kind::Take, .item = k, .spot = n});
  }
}

void LevelSolver::windowMoves(const ProgressState& s, const WindowRow& row, int k,
                              std::vector<SolverMove>& out) const {
  auto use = [&](int item, const char* label, int flag) {
    if (item && s.held(item) && !s.flag(flag)) {
      out.push_back({.kind = Kind::Use, .item = item, .window = k, .label = label, .flag = flag});
    }
  };
  switch (row.form) {
    case WindowForm::LookToLearn:
    case WindowForm::RevealOneShot:
      if (!s.flag(row.flag)) out.push_back({.kind = Kind::Look, .window = k, .flag = row.flag});
      break;
    case WindowForm::TapOneShot:
      if (!s.flag(row.flag)) out.push_back({.kind = Kind::Tap, .window = k, .flag = row.flag});
      break;
    case WindowForm::ItemOneShot:
      use(row.item, "a1", row.flag);
      break;
    case WindowForm::TwoStageChain:
      use(row.item, "a1", row.flag);
      if (s.flag(row.flag)) use(row.laterItem, "a3", row.laterFlag);
      break;
  }
  const int last = row.form == WindowForm::TwoStageChain ? row.laterFlag : row.flag;
  for (int item : row.reward) {
    if (s.flag(last) && !s.isTaken(item)) {
      out.push_back({.kind = Kind::Take, .item = item, .window = k});
    }
  }
}

std::vector<SolverMove> LevelSolver::moves(const ProgressState& s) const {
  std::vector<SolverMove> out;
  if (won(s)) return out;
  const LevelDefinition& def = facts_.definition;
  for (int v = 1; v <= def.viewCount(); ++v) {
    if (!viewReachable(s, v)) continue;
    for (int k : def.views[size_t(v - 1)].viewPickups) {
      if (!s.isTaken(k)) out.push_back({.kind = Kind::Take, .item = k, .view = v});
    }
  }
  for (const SpotRow& row : facts_.spots) {
    if (!viewReachable(s, row.view) || spotDone(s, row.spot)) continue;
    spotMoves(s, row, out);
  }
  for (int k = 1; k <= def.windows.size(); ++k) {
    if (s.held(def.windows[k].item)) windowMoves(s, facts_.windows[size_t(k - 1)], k, out);
  }
  return out;
}

ProgressState LevelSolver::apply(const ProgressState& s, const SolverMove& move) const {
  ProgressState next = s;
  const LevelDefinition& def = facts_.definition;
  if (move.kind == Kind::Take) {
    set(next.taken, move.item);
    for (const WindowDef& w : def.windows) {  // a window's item is used up as its content is
      if (w.kinds == std::vector<int>{0} && w.values[0] == move.item) set(next.usedUp, w.item);
    }
    return next;
  }
  set(next.flags, move.flag);
  const SpotRow* row = move.spot ? facts_.spot(move.spot) : nullptr;
  if (move.kind == Kind::OpenLock) {
    const int consumed = lockConsumes(row->lock);
    if (next.held(consumed)) set(next.usedUp, consumed);  // not in the panel: nothing happens
    return next;
  }
  if (move.kind != Kind::Use) return next;

  const UseRule& rule = def.OBJECT_PROC_ARR[move.item];
  if (rule.usesItemUp()) set(next.usedUp, move.item);
  if (row && row->shared) {  // the spot's "a3" uses the shared item up once every target is done
    bool all = true;
    for (int f : row->shared->targetFlags) all = all && next.flag(f);
    if (all && !next.flag(row->shared->guardFlag)) {
      set(next.flags, row->shared->guardFlag);
      set(next.usedUp, move.item);
    }
  }
  if (rule.kind == RuleKind::PartPlacing) {  // the last part in place completes the face
    bool all = true;
    for (int g : rule.G) all = all && next.flag(g);
    if (all) set(next.flags, rule.C[1]);
  }
  if (row && row->form == SpotForm::ChainedAnimation) set(next.flags, row->laterFlag);
  if (row && row->door) {  // the door opens by itself once its lock has turned
    set(next.flags, row->door->delayedFlag);
    set(next.flags, row->door->exitFlag);
    set(next.flags, row->door->onceFlag);
  }
  return next;
}

// Taking an item that nothing uses up on its pick-up, that no lock takes out of the panel and
// that no written completion condition names only adds a taken mark: it stays possible until
// done, disables no other move and changes no other move's effect. The way `solve` finds
// takes such an item as soon as it is offered, as a player picks up what they see.
bool LevelSolver::inertTake(const SolverMove& move) const {
  if (move.kind != Kind::Take) return false;
  for (const WindowDef& w : facts_.definition.windows) {
    if (w.kinds == std::vector<int>{0} && w.values[0] == move.item) return false;
  }
  for (const SpotRow& row : facts_.spots) {
    if (lockConsumes(row.lock) == move.item) return false;
  }
  for (const auto& [spot, conditions] : facts_.writtenCompletion) {
    for (const Progress& p : conditions) {
      if (p == taken(move.item)) return false;
    }
  }
  return true;
}

namespace {

// The search over packed states shared by solve and explore.
//
// Flags and taken marks only grow. What a play can lose is: an item used up (by its use, by a
// lock that takes it out, or as its window's content is taken), a spot that stops zooming
// once its completion condition holds, and what a lock face holds (entered values, an
// order-click attempt), which no state keeps because a move enters a whole answer at once.
// So a state is the flags, the taken marks and the used-up marks; `explore` visits every
// state reachable from its start, with no reduction.
struct Search {
  size_t flags, items;
  std::vector<std::string> keys;
  std::vector<uint32_t> parent;
  std::vector<SolverMove> via;
  std::unordered_map<std::string, uint32_t> index;

  uint32_t add(const ProgressState& s, uint32_t from, const SolverMove& move) {
    auto [it, fresh] = index.emplace(pack(s), uint32_t(keys.size()));
    if (fresh) {
      keys.push_back(it->first);
      parent.push_back(from);
      via.push_back(move);
    }
    return it->second;
  }
  ProgressState state(uint32_t i) const { return unpack(keys[i], flags, items); }
  std::vector<SolverMove> pathTo(uint32_t i) const {
    std::vector<SolverMove> out;
    for (; i != 0; i = parent[i]) out.insert(out.begin(), via[i]);
    return out;
  }
};

}  // namespace

std::vector<SolverMove> LevelSolver::solvingMoves(const ProgressState& s) const {
  std::vector<SolverMove> next = moves(s);
  for (const SolverMove& m : next) {
    if (inertTake(m)) return {m};
  }
  return next;
}

std::optional<std::vector<SolverMove>> LevelSolver::solve(const ProgressState& start) const {
  Search search{start.flags.size(), start.taken.size(), {}, {}, {}, {}};
  search.add(start, 0, {});
  for (uint32_t i = 0; i < search.keys.size(); ++i) {
    const ProgressState s = search.state(i);
    if (won(s)) return search.pathTo(i);
    for (const SolverMove& m : solvingMoves(s)) search.add(apply(s, m), i, m);
  }
  return std::nullopt;
}

LevelSolver::Exploration LevelSolver::explore(const ProgressState& start, size_t limit) const {
  Search search{start.flags.size(), start.taken.size(), {}, {}, {}, {}};
  search.add(start, 0, {});
  std::vector<std::vector<uint32_t>> successors;
  std::vector<bool> finishes;
  Exploration result;
  result.flagsSet.assign(start.flags.size(), false);
  for (uint32_t i = 0; i < search.keys.size(); ++i) {
    if (search.keys.size() > limit) {
      result.finished = false;
      break;
    }
    const ProgressState s = search.state(i);
    for (size_t k = 0; k < s.flags.size(); ++k) {
      if (s.flags[k]) result.flagsSet[k] = true;
    }
    finishes.push_back(won(s));
    successors.emplace_back();
    for (const SolverMove& m : moves(s)) {
      successors.back().push_back(search.add(apply(s, m), i, m));
    }
  }
  const size_t explored = successors.size();
  // Which states reach the door: repeat until nothing changes, latest states first (moves
  // only add progress, so most successors come later in the order and one pass nearly does).
  std::vector<bool> reaches(explored, false);
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t i = explored; i-- > 0;) {
      if (reaches[i]) continue;
      bool r = finishes[i];
      for (uint32_t j : successors[i]) r = r || (j < explored ? reaches[j] : true);
      if (r) reaches[i] = changed = true;
    }
  }
  result.states = explored;
  for (size_t i = 0; i < explored; ++i) {
    if (reaches[i]) continue;
    if (result.deadEnds++ == 0) result.toDeadEnd = search.pathTo(uint32_t(i));
  }
  return result;
}

std::string describeMove(const LevelFacts& facts, const SolverMove& move) {
  const std::string item =
      "item " + std::to_string(move.item) + " (" + facts.itemName(move.item) + ")";
  std::string where;
  if (move.spot) {
    const SpotRow* row = facts.spot(move.spot);
    where = "spot " + std::to_string(move.spot) + " (" + (row ? row->name : "") + ")";
  } else if (move.window) {
    const WindowRow* row = facts.window(move.window);
    where = "window " + std::to_string(move.window) + " (" + (row ? row->name : "") + ")";
  } else {
    where = "view " + std::to_string(move.view);
  }
  switch (move.kind) {
    case Kind::Take:
      return "take " + item + " at " + where;
    case Kind::Use:
      return "use " + item + " on " + where;
    case Kind::Tap:
      return "tap " + where;
    case Kind::Look:
      return "look at " + where;
    case Kind::OpenLock:
      return "open the lock of " + where;
  }
  return where;
}

}  // namespace kestrove
