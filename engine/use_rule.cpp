/*
 * Makes the rows of the item use table and checks that their parallel lists fit together. The four
 * makers that take lists store them unchecked; only problem() compares lengths, so a row that does
 * not fit can exist until it is asked.
 */
#include "engine/use_rule.h"

#include <utility>

namespace kestrove {

// Returns the first misfit only, in words. A None row passes without a look at its lists.
std::string UseRule::problem() const {
  if (kind == RuleKind::None) return {};
  const int n = targets.size();
  if (n == 0) return "a use rule needs at least one target";
  if (F.size() != n || L.size() != n) return "F, targets and L differ in length";
  if (kind == RuleKind::ViewSpot && V.size() != n) return "V differs in length from the targets";
  // G belongs to the whole rule, so it may have a different length from the targets.
  if (kind == RuleKind::PartPlacing && (C.size() != n || G.empty())) {
    return "a part-placing rule needs one C per target and a flag group G";
  }
  return {};
}

UseRule noUseRule() { return {}; }

UseRule zoomSpotRule(Table<int> F, Table<int> S, Table<std::string> L) {
  UseRule r;
  r.kind = RuleKind::ZoomSpot;
  r.F = std::move(F);
  r.targets = std::move(S);
  r.L = std::move(L);
  return r;
}

UseRule viewSpotRule(Table<int> F, Table<int> S, Table<std::string> L, Table<int> V) {
  UseRule r = zoomSpotRule(std::move(F), std::move(S), std::move(L));
  // Set after the call, because zoomSpotRule has already stored ZoomSpot.
  r.kind = RuleKind::ViewSpot;
  r.V = std::move(V);
  return r;
}

UseRule partPlacingRule(Table<int> F, Table<int> S, Table<std::string> L, Table<int> C,
                        Table<int> G) {
  UseRule r = zoomSpotRule(std::move(F), std::move(S), std::move(L));
  r.kind = RuleKind::PartPlacing;
  r.C = std::move(C);
  r.G = std::move(G);
  return r;
}

UseRule windowRule(Table<int> F, Table<int> W, Table<std::string> L) {
  UseRule r = zoomSpotRule(std::move(F), std::move(W), std::move(L));
  r.kind = RuleKind::Window;
  return r;
}

}  // namespace kestrove
