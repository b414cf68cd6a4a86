#include "platform/sdl/sdl_app_platform.h"

#include <SDL.h>

namespace kestrove {

// Asked anew at every activation: another program may have let the saver back in.
void SdlAppPlatform::keepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace kestrove
