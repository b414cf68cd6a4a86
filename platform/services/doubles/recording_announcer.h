#pragma once
// The announcer for tests and the replay runner: keeps every line, in order.
#include <string>
#include <vector>

#include "platform/services/announcer.h"

namespace kestrove {

class RecordingAnnouncer : public Announcer {
 public:
  void announce(const std::string& line) override { lines_.push_back(line); }
  const std::vector<std::string>& lines() const { return lines_; }
  std::string last() const { return lines_.empty() ? "" : lines_.back(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace kestrove
