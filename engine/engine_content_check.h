#pragma once
// The engine's part of `kestrove --check-content`: every clip, child and label the level
// controller names in a level's clip (the play page, the chrome of the room views, each
// view's spot clips, the panel's item clips and slots, the drag image's frames, the close-up
// windows, the final page), and the targets of the level's use rules.
#include "engine/level_definition.h"
#include "platform/content/content_check.h"

namespace kestrove {

void checkLevelChrome(ContentCheck& check, const LevelDefinition& level);

}  // namespace kestrove
