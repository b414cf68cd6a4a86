#include "platform/display/frame_pacer.h"

#include <algorithm>

namespace kestrove {

FramePacer::FramePacer(Runtime& runtime) : runtime_(runtime), offsetMs_(runtime.nowMs()) {}

bool FramePacer::step(double wallMs) {
  double target = wallMs + offsetMs_;
  // Queued input does not count here: it is handled at the present by the next tick.
  if (const auto due = runtime_.nextScheduledMs(); due && target - *due > kMaxCatchUpMs) {
    offsetMs_ -= target - *due - kMaxCatchUpMs;
    target = *due + kMaxCatchUpMs;
  }
  return runtime_.stepTo(target);
}

std::optional<double> FramePacer::waitMs(double wallMs) const {
  const auto next = runtime_.nextWakeMs();
  if (!next) return std::nullopt;
  return std::max(0.0, *next - (wallMs + offsetMs_));
}

}  // namespace kestrove
