// kestrove-solve: plays a level on its facts alone and prints the way to its open exit door.
//
//   kestrove-solve LEVEL [--content DIR] [--from-record FILE] [--by-place] [--moves]
//   kestrove-solve LEVEL [--content DIR] --dead-ends
//
// By default the output is a replay script (app/replay/README.md): from a fresh launch into a
// new game of LEVEL, or, with --from-record, the rest of the play that FILE's saved record
// continues (FILE holds the record's fields as one JSON object, as storage keeps them; the
// lines start where the continued game stands). --by-place orders the way so that a place is
// finished before the player walks on (as long, in another order). --moves prints the
// solver's moves instead, one a line. --dead-ends explores every progress state reachable from a
// new game and reports those from which the door cannot be reached (exit status 1 if there is one).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/content_location.h"
#include "levels/level_facts.h"
#include "levels/level_solver.h"
#include "levels/player_actions.h"
#include "levels/solution_script.h"
#include "platform/base/printable_text.h"
#include "platform/services/stored_json.h"

namespace {

using namespace kestrove;

constexpr const char* kUsage =
    "usage: kestrove-solve LEVEL [--content DIR] [--from-record FILE] [--by-place] [--moves]\n"
    "       kestrove-solve LEVEL [--content DIR] --dead-ends\n";

struct Options {
  int level = 0;
  std::optional<std::filesystem::path> content, record;
  bool moves = false, deadEnds = false, byPlace = false;
};

int usageError(const std::string& message) {
  std::cerr << "kestrove-solve: " << message << "\n" << kUsage;
  return 2;
}

std::optional<Options> parse(int argc, char** argv, std::string& problem) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--content" || arg == "--from-record") {
      auto v = value();
      if (!v || v->empty()) {
        problem = std::string(arg) + " needs a path";
        return std::nullopt;
      }
      (arg == "--content" ? o.content : o.record) = *v;
    } else if (arg == "--moves") {
      o.moves = true;
    } else if (arg == "--by-place") {
      o.byPlace = true;
    } else if (arg == "--dead-ends") {
      o.deadEnds = true;
    } else if (!o.level && arg.size() == 1 && arg[0] >= '1' && arg[0] <= '9') {
      o.level = arg[0] - '0';
    } else {
      problem = "unexpected argument '" + printable(arg) + "'";
      return std::nullopt;
    }
  }
  if (!o.level) problem = "which level?";
  if (o.deadEnds && (o.record || o.moves || o.byPlace)) problem = "--dead-ends stands alone";
  if (!problem.empty()) return std::nullopt;
  return o;
}

std::optional<StoredRecord> readRecord(const std::filesystem::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return decodeStoredFields(text.str(), problem);
}

int deadEnds(const LevelFacts& facts, const LevelSolver& solver) {
  const auto found = solver.explore(solver.newGame());
  std::cout << "level " << facts.definition.level << ": " << found.states
            << " progress states reachable from a new game, " << found.deadEnds << " dead end"
            << (found.deadEnds == 1 ? "" : "s") << (found.finished ? "" : " (stopped early)")
            << "\n";
  if (found.deadEnds) {
    std::cout << "a way into the first dead end:\n";
    for (const SolverMove& m : found.toDeadEnd) std::cout << "  " << describeMove(facts, m) << "\n";
  }
  return found.deadEnds || !found.finished ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string problem;
  const auto options = parse(argc, argv, problem);
  if (!options) return usageError(problem);
  try {
    const auto dir = findContentDir(options->content);
    const LevelFacts facts = readLevelFacts(levelFactsPath(dir, options->level));
    const LevelSolver solver(facts);
    if (options->deadEnds) return deadEnds(facts, solver);

    PlayStart start{.progress = solver.newGame()};
    if (options->record) {
      const auto record = readRecord(*options->record, problem);
      const auto saved = record ? playStartFromRecord(solver, *record, problem) : std::nullopt;
      if (!saved) {
        std::cerr << "kestrove-solve: " << printable(options->record->string(), kWholeText) << ": "
                  << printable(problem, kWholeText) << "\n";
        return 1;
      }
      start = *saved;
    }
    auto moves = solver.solve(start.progress);
    if (moves && options->byPlace) moves = orderedByPlace(solver, start, *moves);
    if (!moves) {
      std::cerr << "kestrove-solve: level " << options->level
                << ": the exit door cannot be reached from here\n";
      return 1;
    }
    if (options->moves) {
      for (const SolverMove& m : *moves) std::cout << describeMove(facts, m) << "\n";
      return 0;
    }
    std::cout << "# Level " << options->level << " played by kestrove-solve "
              << (options->record ? "from a saved record" : "from a new game") << ", "
              << moves->size() << " moves.\n";
    std::vector<std::string> lines;
    if (!options->record) lines = startLines(options->level);
    for (const std::string& line : scriptLines(facts, playerActions(solver, start, *moves))) {
      lines.push_back(line);
    }
    for (const std::string& line : lines) std::cout << line << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "kestrove-solve: " << printableLines(e.what()) << "\n";
    return 1;
  }
}
