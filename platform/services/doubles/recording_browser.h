#pragma once
// The browser for tests and the replay runner: opens nothing, records what was asked. It
// accepts and refuses exactly the addresses the real browser does, and records them as the
// game asked for them (a content page by its relative name).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/browser.h"
#include "platform/services/browser_target.h"

namespace kestrove {

class RecordingBrowser : public Browser {
 public:
  explicit RecordingBrowser(std::optional<std::filesystem::path> contentDir = std::nullopt)
      : contentDir_(std::move(contentDir)) {}

  bool open(std::string_view url) override {
    if (!browserTarget(url, contentDir_).problem.empty()) {
      refused_.emplace_back(url);
      return false;
    }
    opened_.emplace_back(url);
    return true;
  }

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  std::optional<std::filesystem::path> contentDir_;
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

}  // namespace kestrove
