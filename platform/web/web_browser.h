#pragma once
// The browser service on the page: an http or https URL opens in a new tab, without a
// handle back to the game's page, and so does a page of the content folder (a walkthrough),
// as the page's own content/ address; anything else is refused with a log line.
#include <filesystem>
#include <utility>

#include "platform/services/browser.h"

namespace kestrove {

class TabBrowser : public Browser {
 public:
  // `contentDir`: the game's content folder in the page's file system, which holds the
  // pages that may be opened (the page lays them out under content/ beside it).
  explicit TabBrowser(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}
  bool open(std::string_view url) override;

 private:
  std::filesystem::path contentDir_;
};

}  // namespace kestrove
