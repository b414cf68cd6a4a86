#pragma once
// What the pointer hovers over: the hand cursor shows over a clip that shows as a button,
// and over anything inside one.
#include "platform/display/clip.h"

namespace kestrove {

bool wantsHandCursor(const Clip* hit);

}  // namespace kestrove
