#pragma once
// The levels' part of `kestrove --check-content`: each built level's clip checked against
// its engine tables (chrome, spots, panel, windows, use-rule targets) and its spot and
// window rows (close-up labels, tap and drop zones, dials, tokens, pick-ups, the door).
#include "platform/content/content_check.h"

namespace kestrove {

void checkLevelContent(ContentCheck& check, int level);

}  // namespace kestrove
