#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kestrove {

struct NetworkInterface {
  std::string name;
  bool active = false;  // up, running and not loopback
};

class NetworkInfo {
 public:
  virtual ~NetworkInfo() = default;
  virtual bool isSupported() const = 0;
  virtual std::vector<NetworkInterface> interfaces() const = 0;
  // Called when the network configuration changes (from poll() in the frontend's loop).
  virtual void setChangeListener(std::function<void()> listener) = 0;
  // Checks for change notices without blocking; calls the listener if there were any.
  virtual void poll() = 0;
};

}  // namespace kestrove
