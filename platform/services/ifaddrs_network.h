#pragma once
// Network information from the operating system: the interface list from getifaddrs (one
// entry per interface, in the order the system lists them; active when up, running and not
// loopback) and change notices from a netlink route socket (links and addresses), which
// poll() drains without blocking. The frontend may also wait on notifyFd().
#include <functional>
#include <vector>

#include "platform/services/network.h"

namespace kestrove {

class IfaddrsNetwork : public NetworkInfo {
 public:
  IfaddrsNetwork();
  ~IfaddrsNetwork() override;
  IfaddrsNetwork(const IfaddrsNetwork&) = delete;
  IfaddrsNetwork& operator=(const IfaddrsNetwork&) = delete;

  bool isSupported() const override { return true; }
  std::vector<NetworkInterface> interfaces() const override;
  void setChangeListener(std::function<void()> listener) override;
  // Calls the listener once if any change notice arrived since the last poll.
  void poll() override;

  // Readable while a change notice waits; -1 when the notices are not available.
  int notifyFd() const { return fd_; }

 private:
  int fd_ = -1;
  std::function<void()> listener_;
};

}  // namespace kestrove
