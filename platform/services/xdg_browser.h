#pragma once
// The system browser: `xdg-open URL`, started directly with an argument vector (never
// through a shell), so a URL is always exactly one argument. Only http(s) URLs that
// web_url.h accepts and pages inside the content folder (content_page.h) are opened;
// anything else is refused with one line on standard error. The game does not wait for the
// browser: finished openers are reaped on the next open and at exit.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/browser.h"

namespace kestrove {

class XdgOpenBrowser : public Browser {
 public:
  // `contentDir`: the folder whose pages (the walkthroughs) may be opened.
  explicit XdgOpenBrowser(std::string program = "xdg-open",
                          std::optional<std::filesystem::path> contentDir = std::nullopt);
  ~XdgOpenBrowser() override;
  XdgOpenBrowser(const XdgOpenBrowser&) = delete;
  XdgOpenBrowser& operator=(const XdgOpenBrowser&) = delete;

  bool open(std::string_view url) override;

 private:
  void reapFinished();

  std::string program_;  // looked up on PATH
  std::optional<std::filesystem::path> contentDir_;
  std::vector<pid_t> children_;
};

}  // namespace kestrove
