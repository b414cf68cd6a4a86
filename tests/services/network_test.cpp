// Network information: the interface list of this machine, change notices from the kernel
// (in a network namespace of our own, so the machine's network is never touched), and the
// switchable double.
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <set>
#include <sstream>

#include "platform/services/doubles/switchable_network.h"
#include "platform/services/ifaddrs_network.h"

namespace kestrove {
namespace {

// An interface may carry several addresses, say one IPv4 and one IPv6, yet must come out as a
// single entry. The set catches a repeat, because insert reports false for a name it already
// holds.
TEST(IfaddrsNetwork, ListsEachInterfaceOfThisMachineOnce) {
  IfaddrsNetwork network;
  EXPECT_TRUE(network.isSupported());
  const std::vector<NetworkInterface> list = network.interfaces();
  std::set<std::string> names;
  std::cout << "interfaces here:";
  for (const NetworkInterface& i : list) {
    std::cout << ' ' << i.name << (i.active ? " (active)" : " (inactive)");
    EXPECT_TRUE(names.insert(i.name).second) << i.name << " listed twice";
    if (i.name == "lo") {
      EXPECT_FALSE(i.active) << "loopback never counts as a connection";
    }
  }
  std::cout << '\n';
  // The kernel's own name list serves as the yardstick, so an interface left out fails the test as
  // surely as one listed twice. The array ends at the entry whose index is 0.
  std::set<std::string> system;
  if (struct if_nameindex* all = if_nameindex()) {
    for (struct if_nameindex* i = all; i->if_index != 0; ++i) system.insert(i->if_name);
    if_freenameindex(all);
  }
  EXPECT_EQ(names, system);
}

// Reads the flags first and alters only IFF_UP, because SIOCSIFFLAGS replaces the whole set. The
// socket carries no traffic; it is just a handle for the ioctl calls. False means that the socket
// or one of the calls failed.
bool setLoopbackUp(bool up) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool ok = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  if (ok) {
    request.ifr_flags =
        static_cast<short>(up ? (request.ifr_flags | IFF_UP) : (request.ifr_flags & ~IFF_UP));
    ok = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  }
  if (fd >= 0) ::close(fd);
  return ok;
}

// Runs in a child in a fresh network namespace; returns what went wrong, "" if nothing.
std::string checkChangeNotices() {
  IfaddrsNetwork network;
  if (network.notifyFd() < 0) return "no netlink socket";
  int notices = 0;
  network.setChangeListener([&] { ++notices; });
  std::ostringstream problems;
  network.poll();
  if (notices != 0) problems << "a notice without a change; ";
  if (!setLoopbackUp(true)) return "cannot bring lo up";
  network.poll();
  // Bringing lo up can make the kernel send several messages, for the link and for its addresses;
  // one poll must fold them into one call of the listener.
  if (notices != 1) problems << notices << " notices after lo came up (one expected); ";
  network.poll();
  if (notices != 1) problems << "the notice came again without a change; ";
  const auto list = network.interfaces();
  // A new network namespace holds nothing but lo, and lo stays inactive here even though it has
  // just been brought up.
  if (list.size() != 1 || list[0].name != "lo" || list[0].active) {
    problems << "the namespace should list only an inactive lo; ";
  }
  setLoopbackUp(false);
  network.poll();
  if (notices != 2) problems << "no notice after lo went down; ";
  return problems.str();
}

// The fork keeps unshare away from the test process, which would otherwise lose sight of the
// machine's interfaces for the tests after it. The child sends its findings through the pipe.
TEST(IfaddrsNetwork, NoticesConfigurationChangesOncePerPoll) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    // Exit status 77 tells the parent to skip, not fail. _exit leaves out the exit handlers and
    // buffered output the child inherited.
    if (::unshare(CLONE_NEWNET) != 0) ::_exit(77);
    const std::string problems = checkChangeNotices();
    (void)!::write(fds[1], problems.data(), problems.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string problems;
  char buffer[512];
  // Reading ends when the child exits, as the parent has closed its own copy of the write end.
  // Waiting for the child first could hang if its text filled the pipe.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) problems.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
    GTEST_SKIP() << "no network namespace here (needs CAP_SYS_ADMIN)";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(problems, "");
}

TEST(SwitchableNetwork, FlipsAndSendsItsNotice) {
  SwitchableNetwork network;
  std::vector<bool> seen;
  auto connected = [&] {
    for (const NetworkInterface& i : network.interfaces()) {
      if (i.active) return true;
    }
    return false;
  };
  network.setChangeListener([&] { seen.push_back(connected()); });
  EXPECT_TRUE(connected());  // starts online
  network.setOnline(false);
  network.setOnline(false);
  network.setOnline(true);
  // The second setOnline(false) changes nothing but still sends a notice. Each value is read
  // inside the listener, so the new state must be in place before the notice goes out.
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(network.notices(), 3);

  network.setSupported(false);
  EXPECT_FALSE(network.isSupported());
  EXPECT_TRUE(network.interfaces().empty());
}

}  // namespace
}  // namespace kestrove
