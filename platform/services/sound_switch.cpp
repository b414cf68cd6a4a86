#include "platform/services/sound_switch.h"

#include <iostream>
#include <optional>
#include <variant>

namespace kestrove {
namespace {

constexpr const char* kMuted = "muted";

// The kept choice, if the player made one. A record of another shape is no choice: it is
// reported and the settings decide.
std::optional<bool> keptChoice(Storage& storage) {
  const StoredRecord record = storage.read(SoundSwitch::kRecord);
  if (record.empty()) return std::nullopt;
  const auto it = record.find(kMuted);
  if (it != record.end()) {
    if (const bool* muted = std::get_if<bool>(&it->second.v)) return *muted;
  }
  std::cerr << SoundSwitch::kRecord << ": no true or false \"" << kMuted
            << "\" field; sound starts as the settings say\n";
  return std::nullopt;
}

}  // namespace

SoundSwitch::SoundSwitch(Sound& out, Storage& storage, bool mutedBySettings, bool mutedForThisRun)
    : out_(out), storage_(storage) {
  muted_ = mutedForThisRun || keptChoice(storage).value_or(mutedBySettings);
}

void SoundSwitch::play(std::string_view linkage) {
  if (!muted_) out_.play(linkage);
}

void SoundSwitch::toggle() {
  muted_ = !muted_;
  if (muted_) out_.stopAll();
  storage_.write(kRecord, {{kMuted, StoredValue{muted_}}});
}

}  // namespace kestrove
