#pragma once
// What a player's finger does on a running fixture, one frame tick after each pointer event,
// and the pick-up a harness does in the player's stead.
#include "engine/level_engine.h"
#include "platform/display/clip.h"
#include "platform/display/runtime.h"

namespace kestrove {

// Taps the clip where a tap reaches it: its centre first, then a 5x5 grid over its bounds.
// A child drawn on top still counts (taps bubble up), another clip on top does not.
// False: no part of it takes the tap (hidden, detached or covered); nothing is pressed.
bool tapClip(Runtime& runtime, const ClipPtr& clip);
void tapAt(Runtime& runtime, Point p);
// Ticks until nothing plays, tweens or waits; throws if that takes more than `maxTicks`.
void settleWithin(Runtime& runtime, int maxTicks);
// Item n taken and in the inventory, newest first and laid out, as a pick-up leaves it.
void giveItem(LevelEngine& engine, int item);

}  // namespace kestrove
