#pragma once
// The last stage of the desktop mix: a peak limiter on the float samples the mixer has
// summed, so that sounds that overlap (a click over a drop over a door) are turned down
// together for a moment instead of clipping. A sample that would pass the ceiling sets the
// gain at once; the gain then recovers smoothly, never faster than the release allows and
// never above what keeps the next sample under the ceiling.
#include <cstddef>

namespace kestrove {

class MixLimiter {
 public:
  static constexpr float kCeiling = 0.89f;  // -1 dBFS
  explicit MixLimiter(int rate, float releaseMs = 120);

  // `frames` frames of `channels` interleaved samples, in place.
  void process(float* samples, std::size_t frames, int channels);
  float gain() const { return gain_; }

 private:
  float release_;  // the share of the way back to 1 the gain makes each frame
  float gain_ = 1;
};

}  // namespace kestrove
