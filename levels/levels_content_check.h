#pragma once
// The levels' part of `kestrove --check-content`: each level's clip checked against its
// engine tables (chrome, spots, panel, windows, use-rule targets) and its spot and window
// rows (close-up labels, tap and drop zones, dials, tokens, pick-ups, the door), all from the
// level's facts; and the level played on its facts, so that its exit door can be reached in
// every order of play.
#include "levels/level_facts.h"
#include "platform/content/content_check.h"

namespace kestrove {

void checkLevelContent(ContentCheck& check, const LevelFacts& facts);

}  // namespace kestrove
