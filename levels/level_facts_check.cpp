/*
 * Compares a level's spot and window rows with each other and with the tables derived from them,
 * and collects every misfit as a line of text. levelFactsFaults passes one Faults collector
 * through all checks, and a fault found by one does not stop the next, so a single run can report
 * many. Checks on flags and items first gather who sets or offers what across the whole level,
 * then judge the result. An empty list means that no check objected.
 */
#include "levels/level_facts_check.h"

#include <map>
#include <set>
#include <variant>

#include "levels/level_facts_tables.h"
#include "puzzles/spot_table_check.h"

namespace kestrove {
namespace {

// Puts "level N " before each line. It writes into the caller's vector by reference, so that
// vector must outlive it.
class Faults {
 public:
  Faults(int level, std::vector<std::string>& out)
      : prefix_("level " + std::to_string(level) + " "), out_(out) {}
  void add(const std::string& where, const std::string& what) {
    out_.push_back(prefix_ + where + ": " + what);
  }
  // Adds only the level prefix, so these lines must already name their place.
  void addAll(const std::vector<std::string>& lines) {
    for (const auto& line : lines) out_.push_back(prefix_ + line);
  }

 private:
  std::string prefix_;
  std::vector<std::string>& out_;
};

std::string spotName(int n) { return "spot " + std::to_string(n); }
std::string itemName(int n) { return "item " + std::to_string(n); }
std::string flagName(int n) { return "flag " + std::to_string(n); }

// Tells whether a form's first stage needs `item`. checkSpotForm uses the answer both ways: true
// makes a missing item a fault, false makes a written one a fault.
bool usesFirstItem(const SpotRow& row) {
  switch (row.form) {
    case SpotForm::TapOneShot:
    case SpotForm::ItemInView:
    case SpotForm::LookToLearn:
    case SpotForm::LockSpot:
      return false;
    case SpotForm::TwoStageChain:
      return row.firstTrigger == Trigger::Item;
    // When parts are placed on the first face, they take the place of the single item.
    case SpotForm::SixLabelLockSpot:
      return row.placed.empty();
    // A form not listed above counts as starting with an item, so a new form that uses none must
    // be added to the false cases.
    default:
      return true;
  }
}

// Judges one row by itself: which optional fields its form requires and which it rules out. Number
// fields count as not written when they are 0.
void checkSpotForm(Faults& f, const SpotRow& row) {
  const std::string where = spotName(row.spot);
  if (usesFirstItem(row) && !row.item)
    f.add(where, "its form starts with an item: \"item\" is missing");
  if (!usesFirstItem(row) && row.item) f.add(where, "its form uses no item at its first stage");
  if (row.form == SpotForm::TwoStageChain && !row.laterItem) {
    f.add(where, "a two-stage chain's second stage needs its \"laterItem\"");
  }
  if (row.form != SpotForm::TwoStageChain && row.laterItem) {
    f.add(where, "only a two-stage chain uses a \"laterItem\"");
  }
  // These three forms may carry a laterFlag, but only TwoStageChain has a laterItem: the other two
  // can have a second stage without a second item.
  const bool twoStages = row.form == SpotForm::TwoStageChain ||
                         row.form == SpotForm::ChainedAnimation ||
                         row.form == SpotForm::SixLabelLockSpot;
  if (!twoStages && row.laterFlag) f.add(where, "its form has no second stage for \"laterFlag\"");
  if (row.form == SpotForm::ItemInView && row.flag) f.add(where, "an item in view sets no flag");
  if (row.form == SpotForm::ItemInView && row.reward.empty()) {
    f.add(where, "an item in view needs the item it offers");
  }
  if (row.form == SpotForm::SharedItemOneShot && (!row.shared || !row.shared->guardFlag)) {
    f.add(where, "a shared-item spot needs its \"guard\" flag");
  }
  if (row.form != SpotForm::SharedItemOneShot && row.shared) {
    f.add(where, "only a shared-item spot has a \"guard\"");
  }
  if (!row.placed.empty() && row.form != SpotForm::SixLabelLockSpot) {
    f.add(where, "parts are placed only on a six-label lock's first face");
  }
  const bool door = row.form == SpotForm::ExitLock || row.form == SpotForm::InnerDoor;
  if (!door && row.door) f.add(where, "only an exit lock or inner door has a door");
}

// Every flag some row sets, with the rows that set it.
std::map<int, std::vector<std::string>> flagSetters(const LevelFacts& facts) {
  // Spots are entered before windows, each in table order, so the first name in a list is the
  // earliest row that sets the flag.
  std::map<int, std::vector<std::string>> out;
  auto set = [&](int flag, const std::string& who) {
    if (flag) out[flag].push_back(who);
  };
  for (const SpotRow& row : facts.spots) {
    const std::string who = spotName(row.spot);
    set(row.flag, who);
    set(row.laterFlag, who);
    if (row.shared) set(row.shared->guardFlag, who);
    for (const PlacedPart& part : row.placed) set(part.flag, who);
    // A delayedFlag equal to the row's own flag is passed as 0 and skipped; otherwise the spot
    // would be listed twice and reported as clashing with itself. Level 1's exit lock, with flag
    // 5, delayedFlag 42 and exitFlag 43, enters all three.
    if (row.door) {
      set(row.door->delayedFlag == row.flag ? 0 : row.door->delayedFlag, who);
      set(row.door->exitFlag, who);
      set(row.door->onceFlag, who);
    }
  }
  for (const WindowRow& row : facts.windows) {
    const std::string who = "window " + std::to_string(row.window);
    set(row.flag, who);
    set(row.laterFlag, who);
  }
  return out;
}

void checkFlags(Faults& f, const LevelFacts& facts) {
  const auto setters = flagSetters(facts);
  for (const auto& [flag, who] : setters) {
    // The fault is put on the second setter and names the first: if spots 4 and 9 both set flag
    // 21, spot 9 is told that spot 4 sets it already. Further setters are not named.
    if (who.size() > 1) f.add(who[1], flagName(flag) + " is set by " + who[0] + " already");
  }
  for (const SpotRow& row : facts.spots) {
    const int gate = lockGate(row.lock);  // 0: a puzzle with no clue to wait for
    if (!gate) continue;
    // The gate is the flag that shows the lock's clue was found, so another row has to set it. In
    // level 1, spot 7 waits for flag 19, which spot 19 sets; with gate 7 it would wait for its own
    // solution.
    auto it = setters.find(gate);
    if (it == setters.end()) {
      f.add(spotName(row.spot), "its clue's " + flagName(gate) + " is set nowhere");
    } else if (it->second.front() == spotName(row.spot)) {
      f.add(spotName(row.spot), "its clue's " + flagName(gate) + " is its own");
    }
  }
}

// Follows each item from where it is offered to where it is used. Offers come from spot rewards,
// window rewards and view pickups; uses come from the rows, the derived use rules and the window
// definitions.
void checkItems(Faults& f, const LevelFacts& facts) {
  const LevelDefinition& def = facts.definition;
  std::map<int, std::vector<std::string>> offeredBy;
  for (const SpotRow& row : facts.spots)
    for (int k : row.reward) offeredBy[k].push_back(spotName(row.spot));
  for (const WindowRow& row : facts.windows)
    for (int k : row.reward) offeredBy[k].push_back("window " + std::to_string(row.window));
  for (int v = 1; v <= def.viewCount(); ++v)
    for (int k : def.views[size_t(v - 1)].viewPickups)
      offeredBy[k].push_back("view " + std::to_string(v));
  std::set<int> windowItems;
  for (const WindowDef& w : def.windows) windowItems.insert(w.item);

  // Which kinds of target each item's rows name (the derived rule keeps only the first).
  std::map<int, std::set<std::string>> kinds;
  // A use rule has a single kind, so an item may be named for spots, parts or windows, but not for
  // a mixture. Sets are used because several targets of the same kind are allowed here.
  for (const SpotRow& row : facts.spots) {
    for (int k : {row.item, row.laterItem})
      if (k) kinds[k].insert("spot");
    for (const PlacedPart& part : row.placed) kinds[part.item].insert("part");
  }
  for (const WindowRow& row : facts.windows)
    for (int k : {row.item, row.laterItem})
      if (k) kinds[k].insert("window");

  for (int item = 1; item <= def.GME_TOTAL; ++item) {
    const std::string where = itemName(item);
    const UseRule& rule = def.OBJECT_PROC_ARR[item];
    const auto& by = offeredBy[item];
    if (by.size() > 1) f.add(where, "offered twice, by " + by[0] + " and " + by[1]);
    // An item that is offered but never used is not a fault; only the reverse is.
    if ((rule.draggable() || windowItems.count(item)) && by.empty()) {
      f.add(where, "used but offered nowhere");
    }
    if (kinds[item].size() > 1) f.add(where, "used on targets of different kinds");
    if (rule.draggable() && windowItems.count(item)) {
      f.add(where, "opens a window, so it cannot also be dragged onto a target");
    }
    // A rule with one target uses the item up, while one with more leaves that decision to the
    // target's script. Each target must therefore be a spot of the shared form that names this
    // same item. Rules of a kind other than ZoomSpot give a null row here, so all their targets
    // are reported.
    if (rule.entries() > 1) {
      for (int t : rule.targets) {
        const SpotRow* row = rule.kind == RuleKind::ZoomSpot ? facts.spot(t) : nullptr;
        if (!row || row->form != SpotForm::SharedItemOneShot || row->item != item) {
          f.add(where,
                "has several targets, so each must be a sharedItemOneShot spot using it "
                "(" +
                    spotName(t) + " is not)");
        }
      }
    }
  }
  // The opposite direction: a spot of the shared form whose item has fewer than two targets. Rows
  // without an item are skipped, since checkSpotForm reports them and index 0 is outside the
  // table.
  for (const SpotRow& row : facts.spots) {
    if (row.form == SpotForm::SharedItemOneShot && row.item &&
        def.OBJECT_PROC_ARR[row.item].entries() < 2) {
      f.add(spotName(row.spot),
            "a shared item needs a second target (" + itemName(row.item) + " has one)");
    }
  }
}

void checkViews(Faults& f, const LevelFacts& facts) {
  const LevelDefinition& def = facts.definition;
  for (int v = 1; v <= def.viewCount(); ++v) {  // a view arms every spot of its range
    const ViewDef& view = def.views[size_t(v - 1)];
    // A firstSpot below 1 skips the loop, so such a view has no range to check. Numbers beyond the
    // spot rows give null and are passed over here.
    for (int n = view.firstSpot; n >= 1 && n <= view.lastSpot; ++n) {
      const SpotRow* row = facts.spot(n);
      if (row && row->view != v) {
        f.add("view " + std::to_string(v), "its spots " + std::to_string(view.firstSpot) + " to " +
                                               std::to_string(view.lastSpot) + " take in spot " +
                                               std::to_string(n) + ", which lies in view " +
                                               std::to_string(row->view));
      }
    }
  }
  // Once a RoomViewTarget row has been seen, each later row of another form is a fault, which
  // keeps the zoom spots in one unbroken run at the front.
  bool viewObjectSeen = false;
  for (const SpotRow& row : facts.spots) {
    const bool zoom = row.form != SpotForm::RoomViewTarget;
    if (!zoom) viewObjectSeen = true;
    if (zoom && viewObjectSeen) {
      f.add(spotName(row.spot), "zoom spots come before the view objects");
    }
    if (row.form == SpotForm::InnerDoor && row.door && row.door->opensViewFrame) {
      const ViewDef& view = def.view(row.door->opensViewFrame);
      const int slot = row.door->opensSlot;
      // The slot needs a target to lead to and a button that does not start at 1. Level 1's first
      // view has no such slot: "a2" already has its button at 1 and the other three targets are
      // empty.
      if (view.targets[slot].empty() || view.buttons[slot] == 1) {
        f.add(spotName(row.spot), "its inner door must open a hidden button that leads somewhere");
      }
    }
  }
}

void checkWindows(Faults& f, const LevelFacts& facts) {
  for (const WindowRow& row : facts.windows) {
    const std::string where = "window " + std::to_string(row.window);
    const bool takesItem =
        row.form == WindowForm::ItemOneShot || row.form == WindowForm::TwoStageChain;
    if (takesItem && !row.item) f.add(where, "its form starts with an item: \"item\" is missing");
    if (!takesItem && row.item) f.add(where, "its form uses no item");
    // Both sides must agree: a two-stage window without a laterItem fails, and so does any other
    // form with one.
    if ((row.form == WindowForm::TwoStageChain) != (row.laterItem != 0)) {
      f.add(where, "a two-stage window, and only it, has a \"laterItem\"");
    }
    if (row.reward.size() > 1) f.add(where, "a window offers at most one item");
  }
}

}  // namespace

// The general table checks come first, then the row, view, flag, item and window checks, so faults
// are grouped by check and not sorted by spot.
std::vector<std::string> levelFactsFaults(const LevelFacts& facts) {
  std::vector<std::string> out;
  Faults f(facts.definition.level, out);
  f.addAll(facts.definition.tableProblems());
  f.addAll(spotTableProblems(facts.spots, facts.windows));
  for (const SpotRow& row : facts.spots) checkSpotForm(f, row);
  checkViews(f, facts);
  checkFlags(f, facts);
  checkItems(f, facts);
  checkWindows(f, facts);
  // Each spot needs at least one completion condition, whether derived or written by hand.
  for (int n = 1; n <= facts.definition.completion.size(); ++n) {
    if (facts.definition.completion[n].empty()) f.add(spotName(n), "nothing completes it");
  }
  return out;
}

}  // namespace kestrove
