/*
 * Turns the rows of one level into tables that are looked up by number. The order of the steps
 * matters: sizes and view ranges come first, then each item's use rule, gathered from the spots
 * and windows that name it, then the target flags of shared spots, which are copied from those
 * rules. Words and completion conditions follow, where a written condition wins over a derived
 * one.
 */
#include "levels/level_facts_tables.h"

#include <algorithm>
#include <map>
#include <variant>

namespace kestrove {
namespace {

std::string viewLabel(int view) { return view ? "a" + std::to_string(view) : ""; }

bool isZoomSpot(const SpotRow& row) { return row.form != SpotForm::RoomViewTarget; }

int lastStageFlag(const SpotRow& row) { return row.laterFlag ? row.laterFlag : row.flag; }

// One target of an item's rule, as one row names it.
struct Target {
  RuleKind kind;
  int F, target;
  std::string L;
  int V = 0, C = 0;
  Table<int> G{};
};

std::map<int, std::vector<Target>> targetsByItem(const LevelFacts& facts) {
  std::map<int, std::vector<Target>> out;
  for (const SpotRow& row : facts.spots) {
    if (row.item) {
      const RuleKind kind = isZoomSpot(row) ? RuleKind::ZoomSpot : RuleKind::ViewSpot;
      out[row.item].push_back({kind, row.flag, row.spot, firstStageLabel(row.form),
                               isZoomSpot(row) ? 0 : row.view + 1});
    }
    if (row.laterItem) {
      out[row.laterItem].push_back({RuleKind::ZoomSpot, row.laterFlag, row.spot, "a3"});
    }
    // Every part carries the flags of the whole group, so whichever is placed last can tell that
    // the face is complete. With part flags 5 and 6 and row flag 7, both targets get the group 5,
    // 6, and the solver sets 7 once both are set.
    Table<int> group;
    for (const PlacedPart& part : row.placed) group.push_back(part.flag);
    for (const PlacedPart& part : row.placed) {
      out[part.item].push_back(
          {RuleKind::PartPlacing, part.flag, row.spot, "a2", 0, row.flag, group});
    }
  }
  for (const WindowRow& row : facts.windows) {
    if (row.item) out[row.item].push_back({RuleKind::Window, row.flag, row.window, "a1"});
    if (row.laterItem) {
      out[row.laterItem].push_back({RuleKind::Window, row.laterFlag, row.window, "a3"});
    }
  }
  return out;
}

// Needs at least one target, as the first one decides the kind. F, targets and L run in parallel,
// one entry per target; V and C are filled only by targets of their own kind.
UseRule ruleOf(const std::vector<Target>& targets) {
  UseRule rule;
  rule.kind = targets.front().kind;
  for (const Target& t : targets) {
    rule.F.push_back(t.F);
    rule.targets.push_back(t.target);
    rule.L.push_back(t.L);
    if (t.kind == RuleKind::ViewSpot) rule.V.push_back(t.V);
    if (t.kind == RuleKind::PartPlacing) rule.C.push_back(t.C);
  }
  if (rule.kind == RuleKind::PartPlacing) rule.G = targets.front().G;
  return rule;
}

Table<Condition> conditions(const std::vector<Progress>& list) {
  Table<Condition> out;
  for (const Progress& p : list) {
    if (!p.present()) continue;
    out.push_back(p.kind == Progress::Kind::Flag ? Condition::flag(p.number)
                                                 : Condition::taken(p.number));
  }
  return out;
}

}  // namespace

const char* firstStageLabel(SpotForm form) {
  return form == SpotForm::SixLabelLockSpot ? "a2" : "a1";
}

int lockGate(const LockKind& lock) {
  return std::visit(
      [](const auto& l) {
        // Tests at compile time whether the lock kind has a member of this name. A kind without
        // one gives 0, so renaming the member would drop the gate without a compile error.
        if constexpr (requires { l.gate; }) return l.gate;
        return 0;
      },
      lock);
}

int lockConsumes(const LockKind& lock) {
  return std::visit(
      [](const auto& l) {
        if constexpr (requires { l.consumed; }) return l.consumed;
        return 0;
      },
      lock);
}

std::vector<Progress> derivedCompletion(const LevelFacts& facts, const SpotRow& row) {
  if (!row.reward.empty()) {
    std::vector<Progress> out;
    for (int item : row.reward) out.push_back(taken(item));
    return out;
  }
  for (int stage : {row.flag, row.laterFlag}) {
    // Zero has to be skipped: lockGate is 0 for a lock without a gate, so a missing stage would
    // match the first such lock.
    if (!stage) continue;
    for (const SpotRow& lock : facts.spots) {
      if (lockGate(lock.lock) == stage) return {flag(solvedFlag(lock))};
    }
  }
  if (lastStageFlag(row)) return {flag(lastStageFlag(row))};
  return {};
}

void deriveLevelTables(LevelFacts& facts, const RawViews& views, const std::vector<int>& openedBy) {
  LevelDefinition& def = facts.definition;
  def.GME_TOTAL = static_cast<int>(facts.itemNames.size());
  def.spotCount =
      static_cast<int>(std::count_if(facts.spots.begin(), facts.spots.end(), isZoomSpot));

  for (size_t i = 0; i < views.size(); ++i) {
    const RawView& raw = views[i];
    const int v = static_cast<int>(i) + 1;
    // A hidden button starts at 0 but keeps its target: a hidden right button to view 3 has state
    // 0 and label "a3". The solver needs that label once an inner door shows the button.
    ViewDef view{.buttons = {raw.right && !raw.rightHidden, raw.left && !raw.leftHidden, 0, 0},
                 .targets = {viewLabel(raw.right), viewLabel(raw.left), "", ""},
                 .viewPickups = raw.pickups};
    for (const SpotRow& row : facts.spots) {
      if (row.view != v) continue;
      if (!isZoomSpot(row)) {
        view.extraScriptSpots.push_back(row.spot);
        continue;
      }
      if (!view.firstSpot) view.firstSpot = row.spot;
      view.lastSpot = row.spot;
    }
    def.views.push_back(view);
  }

  const auto targets = targetsByItem(facts);
  for (int item = 1; item <= def.GME_TOTAL; ++item) {
    auto it = targets.find(item);
    def.OBJECT_PROC_ARR.push_back(it == targets.end() ? noUseRule() : ruleOf(it->second));
  }
  for (SpotRow& row : facts.spots) {
    // Each sharing spot gets the flags of all the item's targets. If item 4 is used on spots with
    // flags 8 and 11, both rows hold 8, 11, and the solver uses the item up when both are set.
    if (!row.shared) continue;
    row.shared->item = row.item;
    if (row.item)
      row.shared->targetFlags.assign(def.OBJECT_PROC_ARR[row.item].F.begin(),
                                     def.OBJECT_PROC_ARR[row.item].F.end());
  }

  for (size_t k = 0; k < facts.windows.size(); ++k) {
    const WindowRow& row = facts.windows[k];
    // The opening item is used up as the window's reward is taken.
    WindowDef window{.item = openedBy[k]};
    // Only the first reward counts as the window's content here. Without a reward the window has
    // no use-up condition.
    if (!row.reward.empty())
      window = {.item = openedBy[k], .kinds = {0}, .values = {row.reward[0]}};
    def.windows.push_back(window);
  }

  def.words.level = def.level;
  def.words.room = facts.name;
  def.words.views = facts.viewNames;
  def.words.items = facts.itemNames;
  for (const SpotRow& row : facts.spots) {
    if (row.spot < 1) continue;
    std::vector<std::string>& spots = def.words.spots;
    if (spots.size() < static_cast<size_t>(row.spot)) spots.resize(static_cast<size_t>(row.spot));
    spots[static_cast<size_t>(row.spot - 1)] = row.name;
  }
  for (const WindowRow& row : facts.windows) def.words.windows.push_back(row.name);

  // Entries are appended and view objects skipped, so an entry's position equals its spot number
  // only while view objects are numbered after all other spots. LevelSolver::spotDone looks
  // conditions up by spot number and relies on this.
  for (const SpotRow& row : facts.spots) {
    if (!isZoomSpot(row)) continue;
    auto written = facts.writtenCompletion.find(row.spot);
    def.completion.push_back(conditions(written != facts.writtenCompletion.end()
                                            ? written->second
                                            : derivedCompletion(facts, row)));
  }
}

}  // namespace kestrove
