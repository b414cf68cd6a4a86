#pragma once
// The player's sound on and off (the M key): plays pass to the platform's sound while it is
// on and are dropped while it is off; turning it off also silences what still sounds. The
// choice is kept in the game's own storage, beside the save records (the record
// "Kestrove_sound", field "muted"), so the next run starts as the player left it; a player
// who never chose starts as the operator's settings say. `--mute` starts one run muted
// without changing the kept choice; pressing M then is a choice like any other.
#include <string_view>

#include "platform/services/sound.h"
#include "platform/services/storage.h"

namespace kestrove {

class SoundSwitch : public Sound {
 public:
  static constexpr const char* kRecord = "Kestrove_sound";

  SoundSwitch(Sound& out, Storage& storage, bool mutedBySettings, bool mutedForThisRun);

  void play(std::string_view linkage) override;
  void stopAll() override { out_.stopAll(); }

  bool muted() const { return muted_; }
  void toggle();  // and keep the choice

 private:
  Sound& out_;
  Storage& storage_;
  bool muted_;
};

}  // namespace kestrove
