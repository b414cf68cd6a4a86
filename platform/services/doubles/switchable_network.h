#pragma once
// Network information for tests and the replay runner: one switch between online (an
// active "eth0") and offline (every interface down), and whether the platform offers
// network information at all. Flipping the switch sends the change notice at once, so
// call it inside Runtime::run, as every platform notice is delivered.
#include <functional>
#include <utility>
#include <vector>

#include "platform/services/network.h"

namespace kestrove {

class SwitchableNetwork : public NetworkInfo {
 public:
  explicit SwitchableNetwork(bool online = true) : online_(online) {}

  bool isSupported() const override { return supported_; }
  std::vector<NetworkInterface> interfaces() const override {
    if (!supported_) return {};
    return {{"lo", false}, {"eth0", online_}};
  }
  void setChangeListener(std::function<void()> listener) override {
    listener_ = std::move(listener);
  }
  void poll() override {}

  bool online() const { return online_; }
  // Sets the switch and sends the change notice (also when the state stays the same, as a
  // real configuration change that keeps the connection does).
  void setOnline(bool online) {
    online_ = online;
    notify();
  }
  void setSupported(bool supported) { supported_ = supported; }
  void notify() {
    ++notices_;
    if (listener_) listener_();
  }
  int notices() const { return notices_; }
  bool hasListener() const { return static_cast<bool>(listener_); }

 private:
  bool online_;
  bool supported_ = true;
  int notices_ = 0;
  std::function<void()> listener_;
};

}  // namespace kestrove
