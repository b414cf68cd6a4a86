#pragma once
// The browser service on the page: an http or https URL opens in a new tab, without a
// handle back to the game's page; anything else is refused with a log line.
#include "platform/services/browser.h"

namespace kestrove {

class TabBrowser : public Browser {
 public:
  bool open(std::string_view url) override;
};

}  // namespace kestrove
