/*
 * Works out the next frame of a lock piece and judges answers in plain integers. The only state
 * kept is the pair of counts in an order attempt.
 */
#include "puzzles/lock_rules.h"

#include <charconv>

namespace kestrove {

// With wrap 11, frame 9 steps to 10, and frame 10 steps back to 1 instead of showing 11.
int advanceDial(int frame, int wrap) {
  const int next = frame + 1;
  return next >= wrap ? 1 : next;
}

int dialWrap(const DialLock& lock, int dial) {
  if (lock.wrap.empty()) return 2;  // a dial with one value never moves
  if (lock.wrap.size() == 1) return lock.wrap.front();
  return lock.wrap.at(static_cast<size_t>(dial - 1));
}

int advanceCycle(int frame, int totalFrames) { return frame >= totalFrames ? 1 : frame + 1; }

std::optional<int> elementNumber(std::string_view instanceName) {
  if (instanceName.size() < 2) return std::nullopt;
  const std::string_view digits = instanceName.substr(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole rest of the name must be a number of 1 or more, so "c0" and "c1x" give no element.
  if (error != std::errc{} || end != digits.data() + digits.size() || value < 1) {
    return std::nullopt;
  }
  return value;
}

bool answerMatches(const std::vector<int>& frames, const std::vector<int>& answer, bool gateOpen) {
  return gateOpen && frames == answer;
}

bool OrderAttempt::tap(int num, bool gateOpen) {
  // Wrong taps count too. With three required, one wrong tap leaves at most two correct at the
  // third click, and the attempt can't succeed any more.
  ++clicks_;
  // Past the end of the sequence there is no entry, so such a tap never counts.
  const bool inSequence = clicks_ <= static_cast<int>(lock_.sequence.size());
  if (inSequence && lock_.sequence[static_cast<size_t>(clicks_ - 1)] == num && gateOpen) {
    ++correct_;
  }
  return correct_ == lock_.required && clicks_ == lock_.required;
}

}  // namespace kestrove
