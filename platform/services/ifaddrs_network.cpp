/*
 * Reads the interface list from the system on request and learns of changes from a netlink route
 * socket. The two are independent: without the socket, interfaces() still answers and poll() does
 * nothing. poll() empties the socket first and then tells the listener, which gets no details and
 * has to call interfaces() for the new state.
 */
#include "platform/services/ifaddrs_network.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace kestrove {

IfaddrsNetwork::IfaddrsNetwork() {
  // Non-blocking mode lets poll() read until nothing is left; on a blocking socket its last recv
  // would wait for the next change.
  fd_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd_ >= 0) {
    sockaddr_nl addr{};
    addr.nl_family = AF_NETLINK;
    addr.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  if (fd_ < 0) {
    std::cerr << "network: no change notices (netlink: " << std::strerror(errno)
              << "); the interface list is still read\n";
  }
}

IfaddrsNetwork::~IfaddrsNetwork() {
  if (fd_ >= 0) ::close(fd_);
}

std::vector<NetworkInterface> IfaddrsNetwork::interfaces() const {
  ifaddrs* list = nullptr;
  // A failed read looks the same to the caller as a system with no interfaces.
  if (::getifaddrs(&list) != 0) return {};
  std::vector<NetworkInterface> result;
  // getifaddrs lists an interface once per address family; keep its first place.
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name) continue;
    const bool active = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
                        !(entry->ifa_flags & IFF_LOOPBACK);
    auto known = std::find_if(result.begin(), result.end(),
                              [&](const NetworkInterface& i) { return i.name == entry->ifa_name; });
    if (known == result.end()) {
      result.push_back({entry->ifa_name, active});
    } else {
      // One active entry is enough: if the IPv4 entry of "eth0" is active, a later inactive one
      // does not undo it.
      known->active = known->active || active;
    }
  }
  ::freeifaddrs(list);
  return result;
}

void IfaddrsNetwork::setChangeListener(std::function<void()> listener) {
  listener_ = std::move(listener);
}

void IfaddrsNetwork::poll() {
  if (fd_ < 0) return;
  bool changed = false;
  alignas(nlmsghdr) char buffer[8192];
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    // The messages are not parsed, only their arrival matters, so one cut off at the buffer's size
    // still counts.
    if (n > 0) {
      changed = true;
      continue;
    }
    // ENOBUFS: notices were dropped while we were away; something did change.
    if (n < 0 && errno == ENOBUFS) {
      changed = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // An empty queue (EAGAIN) ends the loop here, as do errors other than the two handled above.
    break;
  }
  // Called after the drain, so a link change followed by two address changes gives one call, not
  // three.
  if (changed && listener_) listener_();
}

}  // namespace kestrove
