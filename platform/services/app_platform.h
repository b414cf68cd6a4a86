#pragma once
// What the app asks of its host: keep the screen awake, quit. The host's notices
// (activate, deactivate, keys) reach the game through AppNotices, which the shell fills
// in and the frontend or the replay runner calls (each inside Runtime::run).
#include <functional>

namespace kestrove {

enum class HardwareKey { Back, Menu, Search };

class AppPlatform {
 public:
  virtual ~AppPlatform() = default;
  virtual void keepScreenAwake() = 0;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
};

struct AppNotices {
  std::function<void()> activate;        // the app came to the front
  std::function<void()> stageActivate;   // the stage got focus again (sent after activate)
  std::function<void()> deactivate;      // the app went to the background
  std::function<void(HardwareKey)> key;  // a hardware key; its default action is suppressed
};

}  // namespace kestrove
