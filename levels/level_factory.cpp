/*
 * Turns a level number into an engine configured by that level's facts, taken from a ready catalog
 * or asked of a shelf at each call. Both routes end in engineOf, where no facts means no
 * controller.
 */
#include "levels/level_factory.h"

#include <memory>

#include "engine/level_engine.h"

namespace kestrove {

namespace {

std::shared_ptr<LevelController> engineOf(const LevelFacts* facts, Shell& shell,
                                          ClipPtr levelClip) {
  if (!facts) return nullptr;
  return std::make_shared<LevelEngine>(shell, std::move(levelClip), facts->engineDefinition());
}

}  // namespace

LevelFactory makeLevelFactory(LevelCatalog levels) {
  return [levels = std::move(levels)](int level, Shell& shell, ClipPtr levelClip) {
    auto it = levels.find(level);
    return engineOf(it == levels.end() ? nullptr : it->second.get(), shell, std::move(levelClip));
  };
}

LevelFactory makeLevelFactory(std::shared_ptr<LevelShelf> shelf) {
  return [shelf = std::move(shelf)](int level, Shell& shell, ClipPtr levelClip) {
    // The raw pointer is needed only during this call, since engineDefinition() returns by value.
    return engineOf(shelf->facts(level).get(), shell, std::move(levelClip));
  };
}

}  // namespace kestrove
