/*
 * Passes load, play and stop requests on to the page's script functions, which know each sound by
 * its linkage name.
 */
#include "platform/web/web_sound.h"

extern "C" {
void kst_sound_load(const char* linkage, const char* file);
void kst_sound_play(const char* linkage);
void kst_sound_stop_all();
}

namespace kestrove {

void WebAudioSound::load() {
  for (const auto& [linkage, file] : files_) kst_sound_load(linkage.c_str(), file.c_str());
}

void WebAudioSound::play(std::string_view linkage) {
  // A string_view need not end in a null character, so the C call gets a copy that does.
  const std::string name(linkage);
  kst_sound_play(name.c_str());
}

void WebAudioSound::stopAll() { kst_sound_stop_all(); }

}  // namespace kestrove
