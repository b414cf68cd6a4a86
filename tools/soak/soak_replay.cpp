/*
 * Feeds replay lines to the game and turns parse errors and exceptions into a `Failure` value,
 * with the runner's own output thrown away. `replayEvents` builds a new `SoakRun` for each list
 * and stops at the first failing line, and `shrink` calls it again for every shorter list it
 * tries.
 */
#include "tools/soak/soak_replay.h"

#include <ostream>
#include <streambuf>

#include "app/replay/script.h"
#include "app/replay/step_failure.h"

namespace kestrove::soak {
namespace {

// With no buffer set, characters arrive at `overflow`; handing `c` back reports success, so the
// stream stays good.
struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};
NullBuffer nullBuffer;

}  // namespace

SoakRun::SoakRun(const GameContent& content)
    : session_({content, std::nullopt, false}),
      discard_(std::make_unique<std::ostream>(&nullBuffer)) {
  replay::RunnerSettings settings;
  settings.summary = false;
  runner_ = std::make_unique<replay::Runner>(session_, *discard_, *discard_, settings);
  runner_->begin();
}

SoakRun::~SoakRun() = default;

std::optional<Failure> SoakRun::run(const std::string& line) {
  const replay::Script script = replay::parseScript(line, "soak");
  if (!script.ok()) return Failure{line, "does not parse: " + script.errors.front().message};
  for (const replay::Command& command : script.commands) {
    try {
      runner_->step(command);
    } catch (const replay::StepFailure& e) {
      return Failure{line, e.what()};
    } catch (const std::exception& e) {
      return Failure{line, std::string("the game failed: ") + e.what()};
    }
  }
  return std::nullopt;
}

std::optional<Failure> replayEvents(const GameContent& content, const std::vector<Event>& events) {
  SoakRun run(content);
  for (const Event& event : events) {
    for (const std::string& line : event.lines) {
      if (auto failure = run.run(line)) return failure;
    }
  }
  return std::nullopt;
}

// `failure` must come from the last event, which is set aside here and put back at the end. The
// deadline is checked only between replays, so one under way still finishes.
std::vector<Event> shrink(const GameContent& content, std::vector<Event> events,
                          const Failure& failure, std::chrono::steady_clock::time_point deadline) {
  if (events.empty()) return events;
  const Event last = events.back();
  events.pop_back();
  const auto failsTheSameWay = [&](const std::vector<Event>& kept) {
    std::vector<Event> candidate = kept;
    candidate.push_back(last);
    // Line and message must both match; a run that passes gives nullopt, which never equals a
    // failure.
    return replayEvents(content, candidate) == failure;
  };
  // Leave out one chunk at a time, halving the chunks when none can go.
  size_t chunks = 2;
  while (!events.empty() && std::chrono::steady_clock::now() < deadline) {
    // Rounded up, so `size` is at least 1 and `start` advances: 5 events in 2 chunks go as 3 and
    // 2.
    const size_t size = (events.size() + chunks - 1) / chunks;
    bool shrunk = false;
    for (size_t start = 0; start < events.size(); start += size) {
      if (std::chrono::steady_clock::now() >= deadline) break;
      std::vector<Event> kept(events.begin(), events.begin() + static_cast<long>(start));
      const size_t end = std::min(events.size(), start + size);
      kept.insert(kept.end(), events.begin() + static_cast<long>(end), events.end());
      if (failsTheSameWay(kept)) {
        events = std::move(kept);
        // One chunk fewer keeps the size about the same: 8 events in 4 chunks become 6 in 3, still
        // 2 each.
        chunks = std::max<size_t>(chunks - 1, 2);
        shrunk = true;
        break;
      }
    }
    if (shrunk) continue;
    if (size == 1) break;
    chunks = std::min(events.size(), chunks * 2);
  }
  events.push_back(last);
  return events;
}

}  // namespace kestrove::soak
