#pragma once
// The engine's tables derived from a level's rows: each view's buttons and spot range, each
// item's use rule, each window's use-up condition, each spot's completion condition and each
// shared item's targets. What the rows leave open is not guessed: it stays empty, and the
// level's check (level_facts_check.h) names it.
#include <vector>

#include "levels/level_facts.h"

namespace kestrove {

// A view as its row writes it: where its buttons lead (0: nowhere) and which start hidden.
struct RawView {
  int right = 0;
  int left = 0;
  bool rightHidden = false;
  bool leftHidden = false;
  Items pickups;
};
using RawViews = std::vector<RawView>;

// Fills facts.definition (sizes, views, OBJECT_PROC_ARR, windows, completion) and the rows'
// shared-item targets. `openedBy[k - 1]` is the item that opens window k.
void deriveLevelTables(LevelFacts& facts, const RawViews& views, const std::vector<int>& openedBy);

// The stage a row's item is used at: "a1", a six-label lock's "a2", a chain's "a3".
const char* firstStageLabel(SpotForm form);

// A spot's completion condition as derived: its rewards taken; for a clue spot the solved
// flag of the lock it gives the clue for; otherwise its last stage flag.
std::vector<Progress> derivedCompletion(const LevelFacts& facts, const SpotRow& row);

// The flag a lock's answer needs, and the item it takes out (0: none).
int lockGate(const LockKind& lock);
int lockConsumes(const LockKind& lock);

}  // namespace kestrove
