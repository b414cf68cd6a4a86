#pragma once
// The network service on the page: the browser's own online state (navigator.onLine) as one
// interface, with its online and offline events as the change notices (delivered by the
// page's loop through notifyChanged, inside Runtime::run).
#include <functional>
#include <utility>
#include <vector>

#include "platform/services/network.h"

extern "C" int kst_online();

namespace kestrove {

class BrowserNetwork : public NetworkInfo {
 public:
  bool isSupported() const override { return true; }
  std::vector<NetworkInterface> interfaces() const override {
    return {{"browser", kst_online() != 0}};
  }
  void setChangeListener(std::function<void()> listener) override {
    listener_ = std::move(listener);
  }
  void poll() override {}
  void notifyChanged() {
    if (listener_) listener_();
  }

 private:
  std::function<void()> listener_;
};

}  // namespace kestrove
