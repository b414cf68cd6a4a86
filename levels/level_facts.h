#pragma once
// A level's facts, read from its one file content/level<N>_facts.json (the shape is
// docs/level-facts.md): the spot and window rows as written, and the engine's tables derived
// from them (view spot ranges, use rules, window conditions, completion conditions). The
// level factory builds the one engine from these; the content check, the solver and the
// generators read the same file.
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/level_definition.h"
#include "puzzles/spot_table.h"

namespace kestrove {

// How a lock's values read to a player, where the numbers alone would not ("B", "up").
struct LockReading {
  std::vector<std::vector<std::string>> values;  // entry i: dial (element, cell) i + 1
  std::vector<std::string> buttons;              // an order-click lock's three buttons
};

struct LevelFacts {
  std::string file;                              // where the facts were read from, for messages
  std::string name;                              // the room ("the study")
  GlowFilter successGlow = kDefaultSuccessGlow;  // a solved lock's pieces, in the room's colour
  LevelDefinition definition;           // the derived tables; `scripts` is made per controller
  SpotTable spots;                      // in spot order; view objects last
  WindowTable windows;                  // in window order
  std::vector<std::string> viewNames;   // entry v - 1: view v
  std::vector<std::string> itemNames;   // entry n - 1: item n
  std::map<int, LockReading> readings;  // by lock spot
  // Spots whose completion condition was written (`doneWhen`), not derived.
  std::map<int, std::vector<Progress>> writtenCompletion;

  // The definition with a fresh hotspot script over the rows, ready for one controller.
  LevelDefinition engineDefinition() const;
  const SpotRow* spot(int n) const;
  const WindowRow* window(int k) const;
  std::string itemName(int n) const;
};

// Every level found in a content directory, by number.
using LevelCatalog = std::map<int, std::shared_ptr<const LevelFacts>>;

// A level whose tables do not fit together: one fault per line, "level N spot S: fact"; its
// message places each in the file, at the row it names first ("FILE: /spots/S-1: level N
// spot S: fact"; "/" for the level as a whole).
class LevelFactsError : public std::runtime_error {
 public:
  LevelFactsError(const LevelFacts& facts, std::vector<std::string> faults);
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::vector<std::string> faults_;
};

// "content/level2_facts.json".
std::filesystem::path levelFactsPath(const std::filesystem::path& contentDir, int level);

// Reads and derives one level. A file that does not read throws ContentError (file, pointer,
// reason); tables that do not fit together throw LevelFactsError with every fault.
LevelFacts parseLevelFacts(const std::string& fileName, const std::string& text);
LevelFacts readLevelFacts(const std::filesystem::path& file);

// Every `level<N>_facts.json` in `contentDir` (none is fine: fixture content has no levels).
LevelCatalog loadLevelCatalog(const std::filesystem::path& contentDir);
// The numbers N of those files, in order.
std::vector<int> levelsWithFacts(const std::filesystem::path& contentDir);
// Level `level` from `file`, which must describe that level.
std::shared_ptr<const LevelFacts> readLevelOf(const std::filesystem::path& file, int level);

}  // namespace kestrove
