#pragma once
// What the game says to a player who cannot see the stage: where they are ("Close-up: the
// wall safe") and what just happened ("Took the small key"), in the game's own words. The
// browser page reads each line into a live region for a screen reader; the window has no
// reader to speak to and says nothing.
#include <string>

namespace kestrove {

class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void announce(const std::string& line) = 0;
};

class SilentAnnouncer : public Announcer {
 public:
  void announce(const std::string& /*line*/) override {}
};

}  // namespace kestrove
