#pragma once
// The app's host on the page: the screen kept awake through the Wake Lock API where there
// is one, and quitting as a closing page in place of the game (a page cannot close its own
// tab), after which the page's loop stops.
#include "platform/services/app_platform.h"

namespace kestrove {

class PageHost : public AppPlatform {
 public:
  void keepScreenAwake() override;
  void quit() override;
  bool quitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

}  // namespace kestrove
