#pragma once
// The browser for tests and the replay runner: opens nothing, records what was asked. It
// accepts and refuses exactly the URLs the real browser does.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/browser.h"
#include "platform/services/web_url.h"

namespace kestrove {

class RecordingBrowser : public Browser {
 public:
  bool open(std::string_view url) override {
    if (webUrlProblem(url)) {
      refused_.emplace_back(url);
      return false;
    }
    opened_.emplace_back(url);
    return true;
  }

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

}  // namespace kestrove
