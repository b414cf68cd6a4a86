#pragma once
// Running the soak's lines on the game, and shrinking a failing run: the same lines always
// run the same way (virtual time, a fresh save folder each time), so a failure can be
// replayed with fewer events until none can be left out.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/replay/runner.h"
#include "tools/soak/soak_events.h"

namespace kestrove::soak {

struct Failure {
  std::string line;     // the line that failed, as written
  std::string message;  // what failed
  bool operator==(const Failure&) const = default;
};

// One run of the game under the replay runner, fed a line at a time.
class SoakRun {
 public:
  explicit SoakRun(const GameContent& content);
  ~SoakRun();
  // Runs one line; its failure, if it fails (a line that does not parse is one too).
  std::optional<Failure> run(const std::string& line);
  replay::ReplaySession& session() { return session_; }
  double virtualMs() const { return runner_->virtualMs(); }

 private:
  replay::ReplaySession session_;
  std::unique_ptr<std::ostream> discard_;
  std::unique_ptr<replay::Runner> runner_;
};

// The first failure of `events` run from the start, if any.
std::optional<Failure> replayEvents(const GameContent& content, const std::vector<Event>& events);

// Leaves out events (never the last, where the failure is) while the run still ends in the
// same failure, until no single chunk can go or `deadline` passes.
std::vector<Event> shrink(const GameContent& content, std::vector<Event> events,
                          const Failure& failure, std::chrono::steady_clock::time_point deadline);

}  // namespace kestrove::soak
