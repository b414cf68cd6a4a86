#include "levels/level_factory.h"

#include <memory>

#include "levels/level1.h"

namespace kestrove {

LevelFactory makeLevelFactory() {
  return [](int level, Shell& shell, ClipPtr levelClip) -> std::shared_ptr<LevelController> {
    if (level == 1) return std::make_shared<Level1>(shell, std::move(levelClip));
    return nullptr;
  };
}

}  // namespace kestrove
