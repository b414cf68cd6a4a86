#include "platform/sdl/sound_file_check.h"

#include <SDL.h>

namespace kestrove {

// SDL reads a WAV file without any of its subsystems started.
std::optional<std::string> soundFileProblem(const std::string& path) {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &samples, &bytes)) {
    return "not a WAV file SDL can read (" + std::string(SDL_GetError()) + ")";
  }
  SDL_FreeWAV(samples);
  if (bytes == 0) return "it holds no sound";
  return std::nullopt;
}

}  // namespace kestrove
