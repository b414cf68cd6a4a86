#pragma once
// The host for tests and the replay runner: remembers that the game asked to keep the
// screen awake or to quit.
#include "platform/services/app_platform.h"

namespace kestrove {

class RecordingAppPlatform : public AppPlatform {
 public:
  void keepScreenAwake() override { ++keepAwakeRequests_; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

  int keepAwakeRequests() const { return keepAwakeRequests_; }
  void reset() { *this = RecordingAppPlatform(); }

 private:
  int keepAwakeRequests_ = 0;
  bool quit_ = false;
};

}  // namespace kestrove
