#pragma once
// Sound on the page through Web Audio: each asset decoded once from the content folder,
// each play a new source, so plays overlap. Browsers keep audio silent until the player
// first touches the page; the page unlocks it then, and plays asked for before are dropped.
// Since nothing can sound before that touch, the page writes the sounds' files after the
// first frame and then calls load(); plays asked for before are dropped too.
#include <map>
#include <string>

#include "platform/services/sound.h"

namespace kestrove {

class WebAudioSound : public Sound {
 public:
  // Linkage name -> file in the content folder, as the library lists them.
  explicit WebAudioSound(const std::map<std::string, std::string, std::less<>>& files)
      : files_(files) {}
  // The files are in the content folder now: read and decode them.
  void load();
  void play(std::string_view linkage) override;
  void stopAll() override;

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace kestrove
