// Sound through SDL_mixer, on SDL's dummy audio driver (no sound card needed), on its disk
// driver (the mix written to a file, as the speakers would get it) and with no audio device
// at all; and the limiter that ends the mix.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/mix_limiter.h"
#include "platform/sdl/sdl_sound.h"
#include "tests/services/temp_dir.h"

namespace kestrove {
namespace {

using Assets = std::map<std::string, std::string, std::less<>>;

const Assets& gameSounds() {
  static const Assets assets = {{"Button", KESTROVE_SOURCE_DIR "/content/sounds/button.wav"}};
  return assets;
}

TEST(SdlSound, PlaysOverlappingInstancesAndStopsThemAll) {
  // Set before the SdlSound is made, because SDL reads the variable when it starts its audio; the
  // final 1 overwrites a value already in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSound sound(gameSounds());
  ASSERT_TRUE(sound.hasDevice());
  sound.play("Button");
  sound.play("Button");
  // Channel -1 asks SDL_mixer for the number of all channels now playing.
  EXPECT_EQ(Mix_Playing(-1), 2) << "each play is a new instance";
  sound.play("NoSuchSound");
  EXPECT_EQ(Mix_Playing(-1), 2) << "unknown names are ignored";
  for (int i = 0; i < 30; ++i) sound.play("Button");
  // The 2 already playing and these 30 make 32, well above the 8 channels SDL_mixer starts with.
  EXPECT_EQ(Mix_Playing(-1), 32) << "more channels are found when all are busy";
  sound.stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlSound, WithoutAnAudioDeviceTheGameGoesOnInSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The capture starts before the constructor and ends after the inner block, so output from play,
  // stopAll and the destructor counts too.
  testing::internal::CaptureStderr();
  {
    SdlSound sound(gameSounds());
    EXPECT_FALSE(sound.hasDevice());
    sound.play("Button");
    sound.stopAll();
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("sound: no audio device"), std::string::npos) << log;
  // The first newline must be the log's last character. An empty log would also pass here, as both
  // sides wrap to the same value; the check above rules that out.
  EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line: " << log;
}

TEST(SdlSound, AMissingFileIsReportedAndTheOtherSoundsStillPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Assets assets = gameSounds();
  assets["Gone"] = "/nonexistent/gone.wav";
  // Only the constructor runs under the capture, so the missing file must be reported on loading,
  // not at the first play.
  testing::internal::CaptureStderr();
  SdlSound sound(assets);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("\"Gone\""), std::string::npos) << log;
  sound.play("Gone");
  sound.play("Button");
  EXPECT_EQ(Mix_Playing(-1), 1);
}

float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  return peak;
}

TEST(MixLimiter, KeepsEverySampleUnderTheCeilingAndLetsQuietSoundsThrough) {
  const int rate = 44100;
  MixLimiter limiter(rate);
  // Stereo: a quiet tone, then four loud ones summed (peak 2.4), then quiet again.
  std::vector<float> mix;
  auto tone = [&](float amplitude, int frames) {
    for (int i = 0; i < frames; ++i) {
      const float v = amplitude * std::sin(2 * 3.14159265f * 440 * float(i) / rate);
      mix.push_back(v);
      mix.push_back(-v);
    }
  };
  tone(0.3f, 4410);
  tone(2.4f, 4410);
  tone(0.3f, rate);
  std::vector<float> out = mix;
  limiter.process(out.data(), out.size() / 2, 2);
  EXPECT_LE(peakOf(out), MixLimiter::kCeiling);
  for (size_t i = 0; i < 2 * 4410; ++i) ASSERT_EQ(out[i], mix[i]) << "untouched below the ceiling";
  EXPECT_GT(peakOf(std::vector<float>(out.begin() + 2 * 4410, out.begin() + 4 * 4410)), 0.8f)
      << "the loud part is turned down, not silenced";
  EXPECT_NEAR(limiter.gain(), 1.0f, 0.01f) << "back to full gain a second later";
}

// The disk driver writes the mix the speakers would get; four drops at once sum to about
// twice full scale before the limiter.
TEST(SdlSound, OverlappingSoundsNeverClipInTheMix) {
  const test::TempDir dir;  // a folder of its own: builds may run their tests side by side
  const auto file = dir.path() / "kestrove_mix.f32";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  const Assets assets = {{"Place", KESTROVE_SOURCE_DIR "/content/sounds/place.wav"},
                         {"Button", KESTROVE_SOURCE_DIR "/content/sounds/button.wav"}};
  {
    SdlSound sound(assets);
    ASSERT_TRUE(sound.hasDevice());
    for (int i = 0; i < 4; ++i) sound.play("Place");
    sound.play("Button");
    while (Mix_Playing(-1) > 0) SDL_Delay(10);
  }  // closing the device writes out its last buffer
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples(std::filesystem::file_size(file) / sizeof(float));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(float)));
  std::filesystem::remove(file);
  const float peak = peakOf(samples);
  EXPECT_LE(peak, MixLimiter::kCeiling);
  EXPECT_GT(peak, 0.8f) << "the mix is loud, only limited";
}

// The samples the disk driver has written so far, and the file emptied for the next open.
std::vector<float> takeMix(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<float> mix(std::filesystem::file_size(file) / sizeof(float));
  in.read(reinterpret_cast<char*>(mix.data()),
          static_cast<std::streamsize>(mix.size() * sizeof(float)));
  std::filesystem::remove(file);
  return mix;
}

// The device closes once nothing has played for a while and opens again for the next play;
// each sound reaches the speakers whole, sample for sample.
TEST(SdlSound, TheDeviceClosesWhenQuietAndEachSoundStillPlaysWhole) {
  const test::TempDir dir;  // a folder of its own: builds may run their tests side by side
  const auto file = dir.path() / "kestrove_quiet.f32";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  const Assets assets = {{"Door", KESTROVE_SOURCE_DIR "/content/sounds/door.wav"}};
  SdlSound sound(assets);
  ASSERT_TRUE(sound.hasDevice());
  // The same file loaded again comes out as the mixer plays it (float, stereo, 44.1 kHz).
  Mix_Chunk* chunk = Mix_LoadWAV(assets.at("Door").c_str());
  ASSERT_NE(chunk, nullptr);
  const std::vector<float> door(
      reinterpret_cast<float*>(chunk->abuf),
      reinterpret_cast<float*>(chunk->abuf) + chunk->alen / sizeof(float));
  Mix_FreeChunk(chunk);
  const auto sounding = [](float v) { return v != 0; };
  const auto doorSounds =
      door.begin() + (std::find_if(door.begin(), door.end(), sounding) - door.begin());

  // Quiet from the start.
  const auto start = SdlSound::Clock::now();
  sound.rest(start);
  EXPECT_TRUE(sound.deviceOpen()) << "not quiet for long yet";
  sound.rest(start + 2 * SdlSound::kQuietBeforeClosing);
  EXPECT_FALSE(sound.deviceOpen()) << "closed after a quiet while";
  std::filesystem::remove(file);
  for (int round = 0; round < 2; ++round) {
    sound.play("Door");
    EXPECT_TRUE(sound.deviceOpen()) << "open again from the play on";
    while (Mix_Playing(-1) > 0) SDL_Delay(10);
    const auto quiet = SdlSound::Clock::now();
    sound.rest(quiet + SdlSound::kQuietBeforeClosing / 2);
    EXPECT_TRUE(sound.deviceOpen()) << "kept open a while after a play";
    sound.rest(quiet + 2 * SdlSound::kQuietBeforeClosing);
    ASSERT_FALSE(sound.deviceOpen());
    const std::vector<float> mix = takeMix(file);
    const auto from = std::find_if(mix.begin(), mix.end(), sounding);
    ASSERT_GE(mix.end() - from, door.end() - doorSounds) << "play " << round;
    EXPECT_TRUE(std::equal(doorSounds, door.end(), from)) << "play " << round;
  }
}

}  // namespace
}  // namespace kestrove
