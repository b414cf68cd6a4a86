#include "tools/soak/save_anywhere_sweep.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "levels/level_facts.h"
#include "levels/level_solver.h"
#include "levels/player_actions.h"
#include "levels/solution_script.h"
#include "tools/soak/soak_replay.h"

namespace kestrove::soak {
namespace {

using Lines = std::vector<std::string>;

// From a fresh start to the level's play page, then Continue: the start of a new game's
// lines with its last step (Play, then the first view) replaced.
Lines continueLines(int level) {
  Lines lines = startLines(level);
  const Lines newGame = {"tap ~/Play_level", "settle", "expect view = 2"};
  if (lines.size() >= newGame.size() &&
      Lines(lines.end() - static_cast<long>(newGame.size()), lines.end()) == newGame) {
    lines.resize(lines.size() - newGame.size());
  }
  lines.insert(lines.end(), {"expect visible ~/LOADBTN = true", "tap ~/LOADBTN", "settle"});
  return lines;
}

struct Stranded {
  Lines script;  // every line run, the failing one last
  std::string why;
};

// Plays `before`, saves by going to the background, starts again, continues, and lets the
// solver finish from the record the game kept.
std::optional<Stranded> continueAfter(const GameContent& content, const LevelFacts& facts,
                                      const LevelSolver& solver, const Lines& before) {
  const int level = facts.definition.level;
  SoakRun run(content);
  Lines script;
  auto play = [&](const Lines& lines) -> std::optional<Stranded> {
    for (const std::string& line : lines) {
      script.push_back(line);
      if (auto failure = run.run(line)) return Stranded{script, failure->message};
    }
    return std::nullopt;
  };
  if (auto failed = play(before)) return failed;
  if (auto failed = play({"app background", "restart"})) return failed;
  if (auto failed = play(continueLines(level))) return failed;

  const std::string name = facts.definition.recordName;
  std::string problem;
  const auto start = playStartFromRecord(solver, run.session().storage().read(name), problem);
  if (!start) return Stranded{script, "the record " + name + " does not continue: " + problem};
  const auto moves = solver.solve(start->progress);
  if (!moves) return Stranded{script, "from the record kept, the exit door cannot be reached"};
  return play(scriptLines(facts, playerActions(solver, *start, *moves)));
}

}  // namespace

int runSaveAnywhereSweep(const GameContent& content, const std::filesystem::path& contentDir,
                         std::ostream& out) {
  const auto started = std::chrono::steady_clock::now();
  int levels = 0, steps = 0;
  for (int level = 1; level <= 3; ++level) {
    const auto file = levelFactsPath(contentDir, level);
    if (!std::filesystem::exists(file)) continue;
    ++levels;
    const LevelFacts facts = readLevelFacts(file);
    const LevelSolver solver(facts);
    const PlayStart newGame{.progress = solver.newGame()};
    const auto moves = solver.solve(newGame.progress);
    if (!moves) {
      out << "level " << level << ": the solver finds no way to the exit door\n";
      return 1;
    }
    const std::vector<PlayerAction> actions = playerActions(solver, newGame, *moves);
    Lines before = startLines(level);
    // Every step up to the one that opens the exit door; after it the level has ended and
    // its record is erased.
    for (size_t step = 0; step < actions.size() && !actions[step > 0 ? step - 1 : 0].endsLevel;
         ++step) {
      if (step > 0) {
        for (const std::string& line : scriptLines(facts, {actions[step - 1]})) {
          before.push_back(line);
        }
      }
      ++steps;
      if (const auto stranded = continueAfter(content, facts, solver, before)) {
        out << "level " << level << ", saved after step " << step << " of " << actions.size()
            << ": " << stranded->why << "\n# the run, to its failing line:\n";
        for (const std::string& line : stranded->script) out << line << "\n";
        return 1;
      }
    }
  }
  const double wallS =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  out << "save-anywhere sweep: " << levels << " level" << (levels == 1 ? "" : "s") << ", " << steps
      << " steps saved, continued and finished by the solver, in " << wallS << " s\n";
  return levels > 0 ? 0 : 1;
}

}  // namespace kestrove::soak
