#include "levels/level_exit_check.h"

#include <optional>

#include "levels/level_solver.h"

namespace kestrove {
namespace {

// The first stage, in the facts' own order (spots, then windows; each row's first stage
// before its later one), whose flag no state reached from a new game has set.
struct Stage {
  std::string pointer;  // its row
  std::string row;      // "spot 3 (desk drawer)"
  int flag = 0;
};

std::optional<Stage> firstStageNeverReached(const LevelFacts& facts,
                                            const std::vector<bool>& flagsSet) {
  auto never = [&](int flag) {
    return flag >= 1 && flag <= int(flagsSet.size()) && !flagsSet[size_t(flag - 1)];
  };
  for (size_t i = 0; i < facts.spots.size(); ++i) {
    const SpotRow& row = facts.spots[i];
    for (int flag : {row.flag, row.laterFlag}) {
      if (never(flag)) {
        return Stage{"/spots/" + std::to_string(i),
                     "spot " + std::to_string(row.spot) + " (" + row.name + ")", flag};
      }
    }
  }
  for (size_t i = 0; i < facts.windows.size(); ++i) {
    const WindowRow& row = facts.windows[i];
    for (int flag : {row.flag, row.laterFlag}) {
      if (never(flag)) {
        return Stage{"/windows/" + std::to_string(i),
                     "window " + std::to_string(row.window) + " (" + row.name + ")", flag};
      }
    }
  }
  return std::nullopt;
}

// The row where the last move of a way happens, for the line's place.
std::string pointerOfMove(const LevelFacts& facts, const SolverMove& move) {
  if (move.window) return "/windows/" + std::to_string(move.window - 1);
  for (size_t i = 0; i < facts.spots.size(); ++i) {
    if (move.spot && facts.spots[i].spot == move.spot) return "/spots/" + std::to_string(i);
  }
  return "/views/" + std::to_string(move.view - 1);
}

}  // namespace

std::vector<std::string> exitProblems(const LevelFacts& facts) {
  const LevelSolver solver(facts);
  const auto found = solver.explore(solver.newGame(), kMaxCheckedStates);
  const std::string level = "level " + std::to_string(facts.definition.level);
  if (!found.finished) {
    return {facts.file + ": /spots: " + level + ": more than " + std::to_string(kMaxCheckedStates) +
            " progress states, too many to check that the exit door can be reached"};
  }
  if (found.deadEnds == found.states) {  // the new game itself cannot reach the door
    const auto stage = firstStageNeverReached(facts, found.flagsSet);
    if (!stage) return {facts.file + ": /spots: " + level + ": the exit door cannot be reached"};
    return {facts.file + ": " + stage->pointer + ": " + level + " " + stage->row +
            ": no order of play reaches its stage that sets flag " + std::to_string(stage->flag) +
            ", so the exit door cannot be reached"};
  }
  if (found.deadEnds == 0) return {};
  std::string way;
  for (const SolverMove& m : found.toDeadEnd)
    way += (way.empty() ? "" : ", ") + describeMove(facts, m);
  return {facts.file + ": " + pointerOfMove(facts, found.toDeadEnd.back()) + ": " + level + ": " +
          std::to_string(found.deadEnds) + " of the " + std::to_string(found.states) +
          " progress states reachable from a new game strand the player (the exit door can no "
          "longer be reached); a way into one: " +
          way};
}

}  // namespace kestrove
