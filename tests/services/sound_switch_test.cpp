// The player's sound switch: where a run starts (the kept choice, the settings, --mute),
// that M is kept for the next run, and that nothing is heard while it is off.
#include "platform/services/sound_switch.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/services/doubles/counting_sound.h"
#include "platform/services/doubles/memory_storage.h"

namespace kestrove {
namespace {

TEST(SoundSwitch, StartsFromTheKeptChoiceElseTheSettingsAndMuteOverridesBoth) {
  struct Case {
    std::optional<bool> kept;
    bool settings, muteThisRun, startsMuted;
  };
  const Case cases[] = {
      {std::nullopt, false, false, false}, {std::nullopt, true, false, true},
      {false, true, false, false},         {true, false, false, true},
      {false, false, true, true},          {std::nullopt, false, true, true},
  };
  for (const auto& c : cases) {
    MemoryStorage storage;
    if (c.kept) storage.write(SoundSwitch::kRecord, {{"muted", StoredValue{*c.kept}}});
    CountingSound out;
    SoundSwitch sound(out, storage, c.settings, c.muteThisRun);
    EXPECT_EQ(sound.muted(), c.startsMuted) << c.settings << c.muteThisRun;
    EXPECT_EQ(storage.writes(), c.kept ? 1 : 0) << "starting writes nothing";
  }
}

TEST(SoundSwitch, OffDropsPlaysAndSilencesWhatSoundsAndTheChoiceIsKept) {
  MemoryStorage storage;
  CountingSound out;
  {
    SoundSwitch sound(out, storage, false, false);
    sound.play("Button");
    sound.toggle();
    EXPECT_TRUE(sound.muted());
    EXPECT_EQ(out.stopAlls(), 1);
    sound.play("Take");
    EXPECT_EQ(out.played(), std::vector<std::string>{"Button"});
  }
  SoundSwitch nextRun(out, storage, false, false);
  EXPECT_TRUE(nextRun.muted());
  nextRun.toggle();
  nextRun.play("Take");
  EXPECT_EQ(out.count("Take"), 1);
  EXPECT_FALSE(SoundSwitch(out, storage, true, false).muted()) << "the player's choice wins";
  // --mute is for one run: the choice kept stays "on" until M says otherwise.
  SoundSwitch muted(out, storage, false, true);
  EXPECT_FALSE(SoundSwitch(out, storage, false, false).muted());
}

TEST(SoundSwitch, AKeptChoiceOfAnotherShapeIsReportedAndTheSettingsDecide) {
  MemoryStorage storage;
  storage.write(SoundSwitch::kRecord, {{"muted", StoredValue{int32_t{1}}}});
  CountingSound out;
  testing::internal::CaptureStderr();
  SoundSwitch sound(out, storage, true, false);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(sound.muted());
  EXPECT_NE(log.find("Kestrove_sound: no true or false \"muted\" field"), std::string::npos) << log;
}

}  // namespace
}  // namespace kestrove
