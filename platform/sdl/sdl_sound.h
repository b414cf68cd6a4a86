#pragma once
// Sound through SDL_mixer: each asset is loaded once, each play starts a new instance on a
// free channel (plays may overlap). The mixer sums in float and a limiter ends the mix, so
// overlapping sounds never clip. Once nothing has played for a few seconds the audio device
// is closed, so that a still screen costs nothing (even a paused SDL device keeps its thread
// waking forty times a second); the next play opens it again before it starts. Without an
// audio device the game goes on in silence, after one line on standard error.
#include <SDL_mixer.h>

#include <chrono>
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
  using Clock = std::chrono::steady_clock;
  // How long the device stays open once nothing plays: taps in a row never wait for it.
  static constexpr std::chrono::milliseconds kQuietBeforeClosing{3000};

  // Linkage name -> absolute file (Library::sounds).
  explicit SdlSound(const std::map<std::string, std::string, std::less<>>& assets);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void play(std::string_view linkage) override;
  void stopAll() override;
  bool hasDevice() const { return usable_; }
  // Called now and then from the game's loop: closes the device once nothing has played
  // since kQuietBeforeClosing before `now`.
  void rest(Clock::time_point now = Clock::now());
  bool deviceOpen() const { return open_; }

 private:
  bool openDevice();  // false, after its line on standard error, when there is none
  void closeDevice();
  static void limit(void* self, Uint8* stream, int bytes);

  std::map<std::string, std::string, std::less<>> assets_;
  bool started_ = false;  // the audio system is up and the chunks are loaded
  bool usable_ = false;   // and a device can still be opened: the game has sound
  bool open_ = false;
  std::optional<Clock::time_point> quietSince_;  // nothing has played since then
  int channels_ = 0;
  int speakers_ = 2;  // the mix's channels: mono, stereo, ...
  int rate_ = 0;
  Uint16 format_ = 0;
  std::optional<MixLimiter> limiter_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
};

}  // namespace kestrove
