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
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "sound: no audio device (%s); the game plays silently\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(kFirstChannels);
  // The limiter needs the sum as it is, above full scale: only a float mix keeps it.
  int rate = 0, speakers = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &speakers) && format == AUDIO_F32SYS && speakers > 0) {
    speakers_ = speakers;
    limiter_.emplace(rate);
    Mix_SetPostMix(&SdlSound::limit, this);
  }
  for (const auto& [linkage, file] : assets) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
      chunks_.emplace(linkage, chunk);
    } else {
      std::fprintf(stderr, "sound: cannot load \"%s\" from %s: %s\n", linkage.c_str(), file.c_str(),
                   Mix_GetError());
    }
  }
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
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
  channels_ = Mix_AllocateChannels(channels_ + kMoreChannels);
  Mix_PlayChannel(-1, it->second, 0);
}

// On the audio thread, after the mixer has summed every channel.
void SdlSound::limit(void* self, Uint8* stream, int bytes) {
  auto& sound = *static_cast<SdlSound*>(self);
  const auto frames =
      static_cast<std::size_t>(bytes) / sizeof(float) / static_cast<std::size_t>(sound.speakers_);
  sound.limiter_->process(reinterpret_cast<float*>(stream), frames, sound.speakers_);
}

void SdlSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace kestrove
