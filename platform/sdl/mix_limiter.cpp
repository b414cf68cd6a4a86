#include "platform/sdl/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace kestrove {

MixLimiter::MixLimiter(int rate, float releaseMs)
    : release_(1 - std::exp(-1000.0f / (releaseMs * static_cast<float>(rate)))) {}

void MixLimiter::process(float* samples, std::size_t frames, int channels) {
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<std::size_t>(channels);
    float peak = 0;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c]));
    const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
    gain_ = std::min(allowed, gain_ + (1 - gain_) * release_);
    // The clamp only takes off what rounding the division may have left above the ceiling.
    for (int c = 0; c < channels; ++c) frame[c] = std::clamp(frame[c] * gain_, -kCeiling, kCeiling);
  }
}

}  // namespace kestrove
