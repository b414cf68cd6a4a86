#include "levels/levels_content_check.h"

#include <string>

#include "engine/engine_content_check.h"
#include "puzzles/puzzles_content_check.h"

namespace kestrove {

void checkLevelContent(ContentCheck& check, const LevelFacts& facts) {
  checkLevelChrome(check, facts.definition);
  checkSpotContent(check, "StartGameMc@1/" + facts.definition.clipInstance, facts.spots,
                   facts.windows);
}

}  // namespace kestrove
