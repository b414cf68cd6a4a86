#pragma once
// What a level's facts prove about the progress of any play, for a saved record read back:
// an item taken that is neither in the panel nor used up, and a stage's flag set while the
// flag of the stage before it is not. Only what no play can reach is refused; whatever a
// play in flight may leave (a lock that takes its item out before its opening sets its
// flag, a save mid-animation) passes. The record's shape is checked before (save_record.h).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/level_state.h"
#include "levels/level_facts.h"

namespace kestrove {

class ProgressCheck {
 public:
  explicit ProgressCheck(const LevelFacts& facts);

  // The first contradiction, naming the field ("HIT_ID_ARR[12]: ..."), or nullopt.
  std::optional<std::string> contradiction(const LevelState& state) const;

 private:
  // One way an item leaves the panel for good: all of these taken marks and flags are 1.
  struct UseUp {
    std::vector<int> flags{};
    std::vector<int> taken{};
  };
  struct ItemFacts {
    bool anyTime = false;       // something the record does not keep may take it out
    std::vector<UseUp> ways{};  // none (and not anyTime): nothing ever uses it up
  };

  std::vector<ItemFacts> items_;               // entry n - 1: item n
  std::vector<std::pair<int, int>> stages_{};  // {earlier, later}: later is only set after
};

}  // namespace kestrove
