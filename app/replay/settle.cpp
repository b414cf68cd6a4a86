/*
 * Runs virtual time forward until the runtime has no busy reasons or the limit is reached, and
 * returns the reasons that remain; settleOrFail turns those into a StepFailure.
 */
#include "app/replay/settle.h"

#include <algorithm>

#include "app/replay/query.h"
#include "app/replay/step_failure.h"

namespace kestrove::replay {

std::vector<std::string> settle(Runtime& runtime, double limitMs) {
  const double deadline = runtime.nowMs() + limitMs;
  for (;;) {
    std::vector<std::string> busy = runtime.busyReasons();
    if (busy.empty() || runtime.nowMs() >= deadline) return busy;
    // With only delays pending, nothing changes between now and the next due one: jump there.
    const auto wake = runtime.nextWakeMs();
    const double before = runtime.nowMs();
    // With a limit of 200 ms and a wake 500 ms away, this stops at the deadline.
    if (wake && *wake > before + runtime.frameMs()) runtime.advanceTo(std::min(*wake, deadline));
    // Ticks when no jump moved the clock.
    if (runtime.nowMs() == before) runtime.tick();
  }
}

void settleOrFail(Runtime& runtime, double limitMs) {
  const std::vector<std::string> busy = settle(runtime, limitMs);
  if (busy.empty()) return;
  std::string reasons;
  for (const auto& r : busy) reasons += (reasons.empty() ? "" : ", ") + r;
  throw StepFailure("still busy after " + formatNumber(limitMs) + " ms: " + reasons);
}

}  // namespace kestrove::replay
