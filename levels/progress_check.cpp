#include "levels/progress_check.h"

#include <algorithm>
#include <map>

#include "levels/level_facts_tables.h"

namespace kestrove {

namespace {

// How many places of the rows set each flag (a stage, a door's step, a shared item's guard,
// a placed part; a lock's gate or a door's look only tests one). A later stage's flag that
// no other place sets can only have been set by that stage.
std::map<int, int> flagSetters(const LevelFacts& facts) {
  std::map<int, int> setters;
  auto sets = [&](int k) {
    if (k) ++setters[k];
  };
  for (const SpotRow& row : facts.spots) {
    sets(row.flag);
    sets(row.laterFlag);
    if (row.door) {
      for (int k : {row.door->delayedFlag, row.door->exitFlag, row.door->onceFlag}) sets(k);
    }
    if (row.shared) sets(row.shared->guardFlag);
    for (const PlacedPart& part : row.placed) sets(part.flag);
  }
  for (const WindowRow& row : facts.windows) {
    sets(row.flag);
    sets(row.laterFlag);
  }
  return setters;
}

// A stage that only follows the one before it: the second stage of a chain ("a3" is reached
// through the first stage's animation) and a six-label lock's puzzle after its first face.
bool laterStageFollows(SpotForm form) {
  return form == SpotForm::TwoStageChain || form == SpotForm::ChainedAnimation ||
         form == SpotForm::SixLabelLockSpot;
}

}  // namespace

ProgressCheck::ProgressCheck(const LevelFacts& facts)
    : items_(static_cast<size_t>(facts.definition.GME_TOTAL)) {
  const LevelDefinition& def = facts.definition;
  auto item = [&](int n) -> ItemFacts* {
    return n >= 1 && n <= def.GME_TOTAL ? &items_[static_cast<size_t>(n - 1)] : nullptr;
  };
  // The ways the engine takes an item out of the panel: its one-target rule used, its window's
  // content taken, a shared item settled by its last target, a lock that takes it.
  for (int n = 1; n <= def.OBJECT_PROC_ARR.size(); ++n) {
    const UseRule& rule = def.OBJECT_PROC_ARR[n];
    if (ItemFacts* used = item(n); used && rule.draggable() && rule.usesItemUp()) {
      used->ways.push_back({.flags = {rule.F[1]}});
    }
  }
  for (const WindowDef& window : def.windows) {
    ItemFacts* opener = item(window.item);
    const bool met =
        !window.kinds.empty() && window.kinds.size() == window.values.size() &&
        std::all_of(window.kinds.begin(), window.kinds.end(), [](int kind) { return kind == 0; });
    if (opener && met) opener->ways.push_back({.taken = window.values});
  }
  for (const SpotRow& row : facts.spots) {
    if (row.shared) {
      if (ItemFacts* shared = item(row.shared->item)) {
        shared->ways.push_back({.flags = {row.shared->guardFlag}});
      }
    }
    // Taken out as the answer completes, before the opening sets the lock's flag.
    if (ItemFacts* consumed = item(lockConsumes(row.lock))) consumed->anyTime = true;
  }

  const std::map<int, int> setters = flagSetters(facts);
  auto follows = [&](int earlier, int later) {
    const auto it = setters.find(later);
    if (earlier && later && earlier != later && it != setters.end() && it->second == 1) {
      stages_.emplace_back(earlier, later);
    }
  };
  for (const SpotRow& row : facts.spots) {
    if (laterStageFollows(row.form)) follows(row.flag, row.laterFlag);
  }
  for (const WindowRow& row : facts.windows) {
    if (row.form == WindowForm::TwoStageChain) follows(row.flag, row.laterFlag);
  }
}

std::optional<std::string> ProgressCheck::contradiction(const LevelState& state) const {
  auto flagSet = [&](int k) { return state.HIT_ID_ARR.has(k) && state.flagSet(k); };
  auto taken = [&](int n) { return state.OBJECTTAKE_ARR.has(n) && state.taken(n); };
  for (const auto& [earlier, later] : stages_) {
    if (flagSet(later) && !flagSet(earlier)) {
      return "HIT_ID_ARR[" + std::to_string(later) + "]: set, but the stage before it (flag " +
             std::to_string(earlier) + ") is not";
    }
  }
  for (int n = 1; n <= static_cast<int>(items_.size()); ++n) {
    const ItemFacts& facts = items_[static_cast<size_t>(n - 1)];
    if (!taken(n) || state.inInventory(n) || facts.anyTime) continue;
    const bool usedUp = std::any_of(facts.ways.begin(), facts.ways.end(), [&](const UseUp& way) {
      return std::all_of(way.flags.begin(), way.flags.end(), flagSet) &&
             std::all_of(way.taken.begin(), way.taken.end(), taken);
    });
    if (!usedUp) {
      return "OBJECTTAKE_ARR[" + std::to_string(n) + "]: item " + std::to_string(n) +
             " was taken, but it is not in GME_ARRAY and " +
             (facts.ways.empty() ? "nothing uses it up" : "what uses it up has not happened");
    }
  }
  return std::nullopt;
}

}  // namespace kestrove
