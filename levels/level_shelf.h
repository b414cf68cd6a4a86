#pragma once
// The levels of a content folder, each read from its facts file only when it is first asked
// for: the browser page draws its title screen before reading any, and reads the rest while
// it is idle. A facts file that does not read throws then, as readLevelFacts does.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "levels/level_facts.h"

namespace kestrove {

class LevelShelf {
 public:
  explicit LevelShelf(std::filesystem::path contentDir);

  // Level `level`'s facts, read now if they were not yet; null if it has no facts file.
  std::shared_ptr<const LevelFacts> facts(int level);
  // Reads one more level not yet read; false if none was left.
  bool readNext();

 private:
  std::filesystem::path dir_;
  LevelCatalog read_;
  std::optional<std::vector<int>> levels_;  // those with a facts file, once looked for
};

}  // namespace kestrove
