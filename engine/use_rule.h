#pragma once
// One row of `OBJECT_PROC_ARR`: where an item can be used by dragging it out of the panel.
// The game stores a rule as a marker list (kind, sub-kind markers, then parallel lists);
// here the markers are decoded into `kind`, and the parallel lists keep their names:
//   F flags to set, S spot numbers (or W window numbers), L labels the target must show,
//   V view frames (view-spot rule), C completion flags and G the flag group (part-placing).
// Entry i of every parallel list is one target; the first entry whose guard holds wins.
// A rule with exactly one target uses the item up; with more it keeps the item hidden and
// the target's script decides about it.
#include <string>
#include <vector>

#include "engine/table.h"

namespace kestrove {

enum class RuleKind {
  None,         // cannot be dragged (window items, items only looked at)
  ZoomSpot,     // 1,1,1,1 [F] [S] [L]: the close-up of the zoomed spot
  ViewSpot,     // 1,1,1,2 [F] [S] [L] [V]: a spot clip of the current view, nothing zoomed
  PartPlacing,  // 1,1,2,1,2,2 [F] [S] [L] [C] [G] 1: a part shown on a close-up face
  Window,       // 2,1,1 [F] [W] [L]: the content of the open close-up window
};

struct UseRule {
  RuleKind kind = RuleKind::None;
  Table<int> F;
  Table<int> targets;  // S for the scene rules, W for the window rule
  Table<std::string> L;
  Table<int> V;
  Table<int> C;
  Table<int> G;

  bool draggable() const { return kind != RuleKind::None; }
  // The game's rule kind (element 1): 1 selects MC_HIT_FUN, 2 IW_HIT_FUN.
  int handler() const { return kind == RuleKind::Window ? 2 : kind == RuleKind::None ? 0 : 1; }
  int entries() const { return targets.size(); }
  bool usesItemUp() const { return entries() == 1; }
  // Empty when the parallel lists fit together; otherwise what is wrong.
  std::string problem() const;
  bool operator==(const UseRule&) const = default;
};

// The rows as a level writes them, named after the rules (F, S or W, L, ...).
UseRule noUseRule();
UseRule zoomSpotRule(Table<int> F, Table<int> S, Table<std::string> L);
UseRule viewSpotRule(Table<int> F, Table<int> S, Table<std::string> L, Table<int> V);
UseRule partPlacingRule(Table<int> F, Table<int> S, Table<std::string> L, Table<int> C,
                        Table<int> G);
UseRule windowRule(Table<int> F, Table<int> W, Table<std::string> L);

}  // namespace kestrove
