#pragma once
// How a window runs the virtual clock against the wall clock: at most one tick per frame
// it draws, so every tick that runs is drawn and no animation frame is lost. After an idle
// spell (nothing due in between, however long) the clock resumes at the present, so input
// that ended the spell is handled now. Only after a stall (the process stopped while
// something was due) does the game's clock fall behind the wall clock, by all but a short
// catch-up, instead of racing through the missed frames.
#include <cstdint>
#include <optional>

#include "platform/display/runtime.h"

namespace kestrove {

class FramePacer {
 public:
  // The wall clock's 0 is the runtime's present.
  explicit FramePacer(Runtime& runtime);

  // Runs the tick due by wall time `wallMs`, if any; true if one ran (then draw the frame).
  bool step(double wallMs);
  // Wall milliseconds until the next tick with something to do (0: due now); none if idle.
  std::optional<double> waitMs(double wallMs) const;

  // After a stall the game catches up at most this much.
  static constexpr double kMaxCatchUpMs = 250;

 private:
  Runtime& runtime_;
  double offsetMs_;  // virtual time = wall time + offset
};

}  // namespace kestrove
