/*
 * Opens the audio device, loads the sounds into memory and plays them on mixer channels. A flag
 * set once the device is open guards playing, stopping and clean-up, so without a device they do
 * nothing.
 */
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <cstdio>

namespace kestrove {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMoreChannels = 8;
constexpr int kMaxChannels = 64;  // beyond this a play is dropped rather than grow forever
}  // namespace

SdlSound::SdlSound(const std::map<std::string, std::string, std::less<>>& assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio device (%s); the game plays silently\n", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "sound: no audio device (%s); the game plays silently\n", Mix_GetError());
    // The destructor skips its clean-up when open_ is false, so the subsystem is given back here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(kFirstChannels);
  for (const auto& [linkage, file] : assets) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
      chunks_.emplace(linkage, chunk);
    } else {
      // A sound that fails to load stays out of the map, and playing it later does nothing.
      std::fprintf(stderr, "sound: cannot load \"%s\" from %s: %s\n", linkage.c_str(), file.c_str(),
                   Mix_GetError());
    }
  }
}

SdlSound::~SdlSound() {
  if (!open_) return;
  // Playing channels still read the chunks, so they are halted before the chunks are freed, and
  // the mixer closes last.
  Mix_HaltChannel(-1);
  for (auto& [linkage, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::play(std::string_view linkage) {
  if (!open_) return;
  const auto it = chunks_.find(linkage);
  if (it == chunks_.end()) return;
  if (Mix_PlayChannel(-1, it->second, 0) >= 0) return;
  // Every channel busy: add a few and try once more.
  if (channels_ >= kMaxChannels) return;
  // Grows from 16 to 24, 32 and so on up to 64.
  channels_ = Mix_AllocateChannels(channels_ + kMoreChannels);
  Mix_PlayChannel(-1, it->second, 0);
}

void SdlSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace kestrove
