#pragma once
// The clip contract of a level's spot and window tables, for `kestrove --check-content`:
// from each row's form it derives every clip, child and label the script will name (spot
// clips with "a1" on frame 1 and "a2" on frame 2, room-view clips, doors, close-up labels,
// `clickmc` and `hitMc` where the form taps or takes items, each with something to tap,
// pick-ups, dials, tokens and
// buttons with the frames the locks step through, state labels in timeline order, and each
// animation an item starts on the frame right after its rest label) and records each one
// that is missing.
#include <string_view>

#include "platform/content/content_check.h"
#include "puzzles/spot_table.h"

namespace kestrove {

// `levelClip` is the level clip's path from the main timeline in ContentCheck's path form
// ("parent@a2/child": the child on the parent's frame "a2"), e.g. "StartGameMc@1/MainGameMc1".
void checkSpotContent(ContentCheck& check, std::string_view levelClip, const SpotTable& spots,
                      const WindowTable& windows);

}  // namespace kestrove
