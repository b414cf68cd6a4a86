/*
 * Builds the names a level goes by, finds the view that holds a spot, and checks a level's tables
 * against its sizes and each other. levelDefinitionFor leaves the sizes, tables and scripts to be
 * filled in, so its bare result does not pass problems(). The checks collect faults as text and
 * carry on, so one run can report several; a step is skipped where an earlier fault would make its
 * reads unreliable.
 */
#include "engine/level_definition.h"

#include <set>

namespace kestrove {

namespace {

std::string twoDigits(int level) { return (level < 10 ? "0" : "") + std::to_string(level); }

}  // namespace

LevelDefinition levelDefinitionFor(int level) {
  LevelDefinition def;
  def.level = level;
  def.recordName = "Kestrove_" + twoDigits(level);
  def.clipSymbol = "Level" + std::to_string(level) + "Clip";
  def.clipInstance = "MainGameMc" + std::to_string(level);
  return def;
}

// Both ends of a range count, and the earliest view wins if ranges overlap. With spots 10 to 20 on
// view a2, spot 20 returns frame 3. View frames start at 2, so 0 cannot be mistaken for one.
int LevelDefinition::viewFrameOfSpot(int spot) const {
  for (int frame = firstViewFrame(); frame <= lastViewFrame(); ++frame) {
    if (spot >= view(frame).firstSpot && spot <= view(frame).lastSpot) return frame;
  }
  return 0;
}

std::vector<std::string> LevelDefinition::problems() const {
  std::vector<std::string> out = tableProblems();
  if (!scripts) out.push_back("scripts: missing");
  return out;
}

std::vector<std::string> LevelDefinition::tableProblems() const {
  std::vector<std::string> out;
  auto fault = [&](const std::string& where, const std::string& what) {
    out.push_back(where + ": " + what);
  };
  auto item = [&](int n) { return n >= 1 && n <= GME_TOTAL; };
  auto flagNo = [&](int k) { return k >= 1 && k <= flagCount; };
  auto spotNo = [&](int n) { return n >= 1 && n <= spotCount; };

  if (level < 1) fault("level", "must be 1 or more");
  if (GME_TOTAL < 1 || flagCount < 1 || spotCount < 1) fault("sizes", "items, flags and spots");
  if (views.empty()) fault("views", "a level needs at least one view");

  // The labels are all gathered before a view is checked, since a view may lead to a later one, as
  // a2 does to a3.
  std::set<std::string> viewLabels;
  for (int v = 1; v <= viewCount(); ++v) viewLabels.insert("a" + std::to_string(v));
  for (int v = 1; v <= viewCount(); ++v) {
    const ViewDef& d = views[static_cast<size_t>(v - 1)];
    const std::string where = "view a" + std::to_string(v);
    if (d.buttons.size() != 4 || d.targets.size() != 4)
      fault(where, "buttons and targets need 4 slots");
    if (!spotNo(d.firstSpot) || !spotNo(d.lastSpot) || d.firstSpot > d.lastSpot) {
      fault(where, "spot range outside 1.." + std::to_string(spotCount));
    }
    // Only right and left have labels, so slots 3 and 4 are left out. The size tests in the loop
    // condition prevent indexing into tables whose wrong length was reported above. A label behind
    // a hidden button passes, but a shown button without a label is a fault.
    for (int slot = 1; slot <= 2 && d.targets.size() == 4 && d.buttons.size() == 4; ++slot) {
      const std::string& label = d.targets[slot];
      if (!label.empty() && !viewLabels.count(label))
        fault(where, "leads to unknown view " + label);
      if (d.buttons[slot] == 1 && label.empty()) {
        fault(where, "button " + std::to_string(slot) + " is shown but leads nowhere");
      }
    }
    for (int s : d.extraScriptSpots)
      if (s < 1) fault(where, "extra script spot must be 1 or more");
    for (int n : d.viewPickups)
      if (!item(n)) fault(where, "pick-up of unknown item " + std::to_string(n));
  }

  if (OBJECT_PROC_ARR.size() != GME_TOTAL) fault("OBJECT_PROC_ARR", "needs one rule per item");
  for (int n = 1; n <= OBJECT_PROC_ARR.size(); ++n) {
    const UseRule& r = OBJECT_PROC_ARR[n];
    const std::string where = "OBJECT_PROC_ARR item " + std::to_string(n);
    // The rule's own check has to pass first, because the loop below reads its lists by index up
    // to entries().
    if (auto p = r.problem(); !p.empty()) {
      fault(where, p);
      continue;
    }
    for (int i = 1; i <= r.entries(); ++i) {
      if (!flagNo(r.F[i])) fault(where, "flag " + std::to_string(r.F[i]) + " out of range");
      const int t = r.targets[i];
      // A view-spot target may be a spot outside every zoom range (Level 2's m30).
      const bool known = r.kind == RuleKind::Window     ? windows.has(t)
                         : r.kind == RuleKind::ViewSpot ? t >= 1
                                                        : spotNo(t);
      if (!known) {
        fault(where, "target " + std::to_string(r.targets[i]) + " out of range");
      }
      if (r.kind == RuleKind::ViewSpot && !isViewFrame(r.V[i]))
        fault(where, "V is not a view frame");
      if (r.kind == RuleKind::PartPlacing && !flagNo(r.C[i])) fault(where, "C flag out of range");
    }
    for (int g : r.G)
      if (!flagNo(g)) fault(where, "G flag out of range");
  }

  for (int k = 1; k <= windows.size(); ++k) {
    const WindowDef& w = windows[k];
    const std::string where = "window " + std::to_string(k);
    if (!item(w.item)) fault(where, "opening item out of range");
    if (w.kinds.size() != w.values.size()) fault(where, "kinds and values differ in length");
    // Stops at the shorter list, so a length mismatch does not lead to a read past the end. The
    // value beside a kind 1 is not looked at, which lets the default pair of 1 and 0 pass.
    for (size_t j = 0; j < w.kinds.size() && j < w.values.size(); ++j) {
      if (w.kinds[j] == 0 && !item(w.values[j])) fault(where, "condition names an unknown item");
      if (w.kinds[j] != 0 && w.kinds[j] != 1) fault(where, "condition kind must be 0 or 1");
    }
  }

  if (completion.size() != spotCount) fault("completion", "needs one entry per spot");
  for (int n = 1; n <= completion.size(); ++n) {
    for (const Condition& c : completion[n]) {
      // Flags are held against flagCount and items against GME_TOTAL: with 5 flags and 8 items,
      // taken(7) passes and flag(7) is a fault. A spot with no conditions passes.
      const bool ok = c.kind == Condition::Kind::Flag ? flagNo(c.number) : item(c.number);
      if (!ok) fault("completion spot " + std::to_string(n), "reference out of range");
    }
  }
  return out;
}

}  // namespace kestrove
