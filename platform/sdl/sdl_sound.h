#pragma once
// Sound through SDL_mixer: each asset is loaded once, each play starts a new instance on a
// free channel (plays may overlap). The mixer sums in float and a limiter ends the mix, so
// overlapping sounds never clip. Without an audio device the game goes on in silence,
// after one line on standard error.
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/mix_limiter.h"
#include "platform/services/sound.h"

namespace kestrove {

class SdlSound : public Sound {
 public:
  // Linkage name -> absolute file (Library::sounds).
  explicit SdlSound(const std::map<std::string, std::string, std::less<>>& assets);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void play(std::string_view linkage) override;
  void stopAll() override;
  bool hasDevice() const { return open_; }

 private:
  static void limit(void* self, Uint8* stream, int bytes);

  bool open_ = false;
  int channels_ = 0;
  int speakers_ = 2;  // the mix's channels: mono, stereo, ...
  std::optional<MixLimiter> limiter_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
};

}  // namespace kestrove
