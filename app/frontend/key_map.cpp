/*
 * Translates SDL key codes through one switch; a key outside it, such as F11, gives nullopt, so
 * the caller can tell it apart.
 */
#include "app/frontend/key_map.h"

namespace kestrove {

std::optional<HardwareKey> hardwareKeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return HardwareKey::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION:
    case SDLK_F1:
      return HardwareKey::Menu;
    case SDLK_F3:
    case SDLK_AC_SEARCH:
      return HardwareKey::Search;
    default:
      return std::nullopt;
  }
}

}  // namespace kestrove
