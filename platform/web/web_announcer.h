#pragma once
// The announcer on the page: each line goes to the page's live region, which a screen
// reader reads out (page.js).
#include <string>

#include "platform/services/announcer.h"

extern "C" void kst_announce(const char* line);

namespace kestrove {

class LiveRegionAnnouncer : public Announcer {
 public:
  void announce(const std::string& line) override { kst_announce(line.c_str()); }
};

}  // namespace kestrove
