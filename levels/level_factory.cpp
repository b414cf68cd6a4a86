#include "levels/level_factory.h"

#include <memory>

#include "engine/level_engine.h"

namespace kestrove {

LevelFactory makeLevelFactory(LevelCatalog levels) {
  return [levels = std::move(levels)](int level, Shell& shell,
                                      ClipPtr levelClip) -> std::shared_ptr<LevelController> {
    auto it = levels.find(level);
    if (it == levels.end()) return nullptr;
    return std::make_shared<LevelEngine>(shell, std::move(levelClip),
                                         it->second->engineDefinition());
  };
}

}  // namespace kestrove
