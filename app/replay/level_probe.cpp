/*
 * Finds the level being played and copies its state out for the replay commands. The shell's level
 * number selects the controller, whose engine supplies the state and, when it can, the clip.
 */
#include "app/replay/level_probe.h"

#include <string>

#include "engine/level_engine.h"
#include "shell/main_class.h"

namespace kestrove::replay {
namespace {

// Null without a shell, for a number outside 1 to 3, or when the controller is absent or not a
// LevelEngine. The caller does not own the result.
const LevelEngine* liveEngine(ReplaySession& session) {
  MainClass* shell = session.game().shell();
  if (!shell) return nullptr;
  const int level = shell->flags().LEVEL_NUM;
  if (level < 1 || level > 3) return nullptr;
  return dynamic_cast<const LevelEngine*>(shell->controller(level).get());
}

template <class T>
std::vector<int> plain(const Table<T>& table) {
  return std::vector<int>(table.begin(), table.end());
}

}  // namespace

int currentLevelNumber(ReplaySession& session) {
  MainClass* shell = session.game().shell();
  return shell ? shell->flags().LEVEL_NUM : 0;
}

ClipPtr currentLevelClip(ReplaySession& session) {
  if (const LevelEngine* engine = liveEngine(session)) {
    // A detached clip is passed over in favour of a lookup by name.
    if (engine->levelClip() && engine->levelClip()->attached()) return engine->levelClip();
  }
  const ClipPtr main = session.runtime().mainTimeline();
  if (!main) return nullptr;
  const int level = currentLevelNumber(session);
  if (level > 0) return main->findChild("StartGameMc/MainGameMc" + std::to_string(level));
  // With no level number, only a bare session searches on; the lowest-numbered clip found wins.
  if (!session.bare()) return nullptr;
  for (int n = 1; n <= 3; ++n) {
    if (ClipPtr clip = main->findChild("StartGameMc/MainGameMc" + std::to_string(n))) return clip;
  }
  return nullptr;
}

std::optional<LevelReadout> readLevel(ReplaySession& session) {
  const LevelEngine* engine = liveEngine(session);
  if (!engine) return std::nullopt;
  const LevelState& s = engine->state();
  LevelReadout r;
  r.level = currentLevelNumber(session);
  r.flags = plain(s.HIT_ID_ARR);
  // Only the first value of each entry is kept, with 0 standing for an entry that has none.
  for (const auto& entry : s.OBJECTTAKE_ARR) r.taken.push_back(entry.has(1) ? entry[1] : 0);
  r.done = plain(s.COMPLETE_ARR);
  r.inventory = s.GME_ARRAY;
  r.zoom = s.GME_TOPCOUNT;
  r.view = s.GME_FRAME;
  r.window = engine->openWindow();
  r.score = s.Score;
  r.time = s.TIMECNT;
  return r;
}

}  // namespace kestrove::replay
