// Sound through SDL_mixer, on SDL's dummy audio driver (no sound card needed) and with no
// audio device at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "platform/sdl/sdl_sound.h"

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

}  // namespace
}  // namespace kestrove
