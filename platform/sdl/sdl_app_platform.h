#pragma once
// The desktop host of the app: the screen saver is held off while the game is in front,
// and quitting ends the window's loop (the frontend checks quitRequested after every
// callback).
#include "platform/services/app_platform.h"

namespace kestrove {

class SdlAppPlatform : public AppPlatform {
 public:
  void keepScreenAwake() override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

}  // namespace kestrove
