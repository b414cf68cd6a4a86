#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include <cstdio>

namespace kestrove {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMoreChannels = 8;
constexpr int kMaxChannels = 64;  // beyond this a play is dropped rather than grow forever
}  // namespace

SdlSound::SdlSound(const std::map<std::string, std::string, std::less<>>& assets)
    : assets_(assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio device (%s); the game plays silently\n", SDL_GetError());
    return;
  }
  if (!openDevice()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  usable_ = started_ = true;
  channels_ = Mix_AllocateChannels(kFirstChannels);
  for (const auto& [linkage, file] : assets_) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
      chunks_.emplace(linkage, chunk);
    } else {
      std::fprintf(stderr, "sound: cannot load \"%s\" from %s: %s\n", linkage.c_str(), file.c_str(),
                   Mix_GetError());
    }
  }
  quietSince_ = Clock::now();
}

SdlSound::~SdlSound() {
  if (!started_) return;
  closeDevice();
  for (auto& [linkage, chunk] : chunks_) Mix_FreeChunk(chunk);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::openDevice() {
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "sound: no audio device (%s); the game plays silently\n", Mix_GetError());
    return false;
  }
  int rate = 0, speakers = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &speakers);
  if (started_ && (rate != rate_ || format != format_ || speakers != speakers_)) {
    // The chunks were converted for the first device; a different one would play them wrong.
    std::fprintf(stderr, "sound: the audio device came back changed; the game plays silently\n");
    Mix_CloseAudio();
    return false;
  }
  open_ = true;
  rate_ = rate;
  format_ = format;
  speakers_ = speakers;
  if (channels_ > 0) Mix_AllocateChannels(channels_);
  // The limiter needs the sum as it is, above full scale: only a float mix keeps it.
  if (format == AUDIO_F32SYS && speakers > 0) {
    if (!limiter_) limiter_.emplace(rate);
    Mix_SetPostMix(&SdlSound::limit, this);
  }
  return true;
}

void SdlSound::closeDevice() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  open_ = false;
}

void SdlSound::play(std::string_view linkage) {
  if (!usable_) return;
  const auto it = chunks_.find(linkage);
  if (it == chunks_.end()) return;
  if (!open_ && !openDevice()) {
    usable_ = false;  // said once; from now on the game is silent
    return;
  }
  quietSince_.reset();
  if (Mix_PlayChannel(-1, it->second, 0) >= 0) return;
  // Every channel busy: add a few and try once more.
  if (channels_ >= kMaxChannels) return;
  channels_ = Mix_AllocateChannels(channels_ + kMoreChannels);
  Mix_PlayChannel(-1, it->second, 0);
}

void SdlSound::rest(Clock::time_point now) {
  if (!open_) return;
  if (Mix_Playing(-1) > 0) {
    quietSince_.reset();
    return;
  }
  if (!quietSince_) quietSince_ = now;
  if (now - *quietSince_ >= kQuietBeforeClosing) closeDevice();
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
