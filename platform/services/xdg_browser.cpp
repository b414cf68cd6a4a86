/*
 * Starts the opener program as a child process and returns without waiting for it. Each open first
 * collects children that have finished, then asks browserTarget about the URL, and spawns the
 * program only when no problem came back. The pids in children_ are what a later open or the
 * destructor collects.
 */
#include "platform/services/xdg_browser.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "platform/services/browser_target.h"

extern char** environ;

namespace kestrove {

XdgOpenBrowser::XdgOpenBrowser(std::string program, std::optional<std::filesystem::path> contentDir)
    : program_(std::move(program)), contentDir_(std::move(contentDir)) {}

XdgOpenBrowser::~XdgOpenBrowser() { reapFinished(); }

void XdgOpenBrowser::reapFinished() {
  // waitpid gives 0 while the child still runs, so just that pid stays; a reaped child and a
  // failed call (-1) both leave the list.
  std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool XdgOpenBrowser::open(std::string_view url) {
  reapFinished();
  const BrowserTarget target = browserTarget(url, contentDir_);
  if (!target.problem.empty()) {
    std::cerr << "browser: not opening a URL: " << target.problem << '\n';
    return false;
  }
  std::string program = program_;
  std::string argument = target.url;
  char* argv[] = {program.data(), argument.data(), nullptr};

  // The opener starts with default signal handling and reads nothing from our input.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  sigdelset(&all, SIGKILL);  // these two cannot be given handlers
  sigdelset(&all, SIGSTOP);
  // Blocked and ignored signals are inherited across exec, so both are reset for the child.
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  // The error comes back as the return value, not in errno, so strerror is given rc.
  const int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    std::cerr << "browser: cannot start " << program_ << ": " << std::strerror(rc) << '\n';
    return false;
  }
  children_.push_back(pid);
  return true;
}

}  // namespace kestrove
