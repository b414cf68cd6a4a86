#pragma once
// The rules of the tap-to-advance locks, free of clips: the lock faces (lock_faces.h) read
// the pieces' frames, ask these rules, and show the result. Frames are 1-based values.
#include <optional>
#include <string_view>
#include <vector>

#include "puzzles/spot_table.h"

namespace kestrove {

// Digit dial: the next frame after `frame`; arriving at the wrap frame shows frame 1, so
// the values are 1..wrap-1.
int advanceDial(int frame, int wrap);
// The wrap frame of dial `dial` (1-based): its own entry, or the one shared by all dials.
int dialWrap(const DialLock& lock, int dial);

// Click-cycle element: the next frame, after the last frame comes frame 1.
int advanceCycle(int frame, int totalFrames);
// The element number of `c<k>`, read by dropping the first character ("c14" -> 14).
std::optional<int> elementNumber(std::string_view instanceName);

// Every piece shows its answer frame, and the gate is open. Sizes must agree.
bool answerMatches(const std::vector<int>& frames, const std::vector<int>& answer, bool gateOpen);

// One attempt at an order-click puzzle: counts taps and the ones that matched while the
// gate was open. A fresh attempt starts each time the lock face is shown.
class OrderAttempt {
 public:
  explicit OrderAttempt(const OrderClick& lock) : lock_(lock) {}
  void start() { clicks_ = correct_ = 0; }
  // Counts a tap on button `num`; true when this tap completes the puzzle.
  bool tap(int num, bool gateOpen);
  int clicks() const { return clicks_; }
  int correct() const { return correct_; }

 private:
  OrderClick lock_;
  int clicks_ = 0;
  int correct_ = 0;
};

}  // namespace kestrove
