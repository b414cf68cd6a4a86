#pragma once
// The shell as a fixture level's engine sees it: the real runtime, sound and input lock, and
// no advert, rating, hint or level hand-off behind the engine's requests. Harnesses that
// need to see those requests override them.
#include <string_view>

#include "engine/shell_link.h"

namespace kestrove {

class FakeShell : public Shell {
 public:
  FakeShell(Runtime& runtime, const Services& services) : runtime_(runtime), services_(services) {}
  Runtime& runtime() override { return runtime_; }
  const Services& services() override { return services_; }
  ShellFlags& flags() override { return flags_; }
  ClipPtr GAME_MC() override { return runtime_.mainTimeline(); }
  void playSound(std::string_view linkage) override { services_.sound.play(linkage); }
  void Main_DisabledFunc() override { runtime_.setInputLocked(true); }
  void Main_EnabledFunc() override { runtime_.setInputLocked(false); }
  void rateBtnFun() override {}
  void Level_next() override {}
  void HINT_CHECK_FUN() override {}
  void preloadInterstitialAd() override {}
  void destroyAd() override {}
  void banner_new() override {}
  void InterstitialAdFun() override {}
  void releaseLevelController(int) override {}

 private:
  Runtime& runtime_;
  const Services& services_;
  ShellFlags flags_;
};

}  // namespace kestrove
