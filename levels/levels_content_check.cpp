#include "levels/levels_content_check.h"

#include <string>

#include "engine/engine_content_check.h"
#include "levels/level_exit_check.h"
#include "puzzles/puzzles_content_check.h"

namespace kestrove {

void checkLevelContent(ContentCheck& check, const LevelFacts& facts) {
  checkLevelChrome(check, facts.definition);
  // The level holder shows level n's clip on its frame "a<n>".
  const std::string holder = "StartGameMc@a" + std::to_string(facts.definition.level) + "/";
  checkSpotContent(check, holder + facts.definition.clipInstance, facts.spots, facts.windows);
  for (std::string& problem : exitProblems(facts)) check.fail(std::move(problem));
}

}  // namespace kestrove
