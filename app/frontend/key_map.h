#pragma once
// The desktop's keys for the phone's hardware keys.
#include <SDL.h>

#include <optional>

#include "platform/services/app_platform.h"

namespace kestrove {

// Escape, Backspace and AC Back: Back. Menu (Application) and F1: Menu. F3 and AC Search:
// Search. Any other key: nothing.
std::optional<HardwareKey> hardwareKeyFor(SDL_Keycode key);

}  // namespace kestrove
