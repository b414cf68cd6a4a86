#include "levels/levels_content_check.h"

#include <string>

#include "engine/engine_content_check.h"
#include "levels/level1.h"
#include "puzzles/puzzles_content_check.h"

namespace kestrove {

void checkLevelContent(ContentCheck& check, int level) {
  if (level != 1) return;  // levels 2 and 3 are not built yet: there is nothing to check
  const LevelDefinition def = Level1::definition();
  checkLevelChrome(check, def);
  checkSpotContent(check, "StartGameMc@1/" + def.clipInstance, Level1::spotTable(),
                   Level1::windowTable());
}

}  // namespace kestrove
