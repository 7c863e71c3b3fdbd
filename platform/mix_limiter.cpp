#include "platform/mix_limiter.h"

#include <cmath>

namespace {

constexpr double kAttackSeconds = 0.003;
constexpr double kReleaseSeconds = 0.08;  // the time constant of the way back up

// The gain that brings a frame whose loudest channel is `peak` to the ceiling.
float RequiredGain(float peak) {
  return peak > kLimiterCeiling ? kLimiterCeiling / peak : 1.0f;
}

float Lowest(const float* values, int count) {
  float lowest = values[0];
  for (int i = 1; i < count; ++i) lowest = values[i] < lowest ? values[i] : lowest;
  return lowest;
}

}  // namespace

void ResetMixLimiter(MixLimiter& limiter, int rateHz, int channels, float inputGain) {
  limiter = MixLimiter{};
  limiter.channels =
      channels < 1 ? 1 : (channels > kLimiterMaxChannels ? kLimiterMaxChannels : channels);
  long window = rateHz > 0 ? std::lround(kAttackSeconds * rateHz) : 1;
  limiter.window =
      static_cast<int>(window < 1 ? 1 : (window > kLimiterWindowMax ? kLimiterWindowMax : window));
  limiter.inputGain = inputGain;
  limiter.releaseRate =
      rateHz > 0 ? static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * rateHz))) : 1.0f;
  for (int i = 0; i < limiter.window; ++i) {
    limiter.required[i] = 1.0f;
    limiter.envelope[i] = 1.0f;
  }
  limiter.envelopeSum = limiter.window;
  limiter.released = 1.0f;
}

// Each frame goes into the delay ring with the gain it needs. The look-ahead gain is
// the lowest need of the frames in the ring (the frame leaving it now among them); it
// falls at once and rises back slowly. The gain applied to the leaving frame is the
// average of the last `window` look-ahead gains: every one of them is at most that
// frame's need, so the frame stays at the ceiling, and the average ramps the gain
// down over the window instead of stepping it.
void LimitMix(MixLimiter& limiter, float* samples, int frames) {
  const int channels = limiter.channels;
  const int window = limiter.window;
  for (int f = 0; f < frames; ++f) {
    float* frame = samples + static_cast<long>(f) * channels;
    const int slot = limiter.position;
    float peak = 0.0f;
    for (int c = 0; c < channels; ++c) {
      float value = frame[c] * limiter.inputGain;
      limiter.delayed[slot][c] = value;
      peak = std::fmax(peak, std::fabs(value));
    }
    limiter.required[slot] = RequiredGain(peak);
    float lookAhead = Lowest(limiter.required, window);
    if (lookAhead < limiter.released) {
      limiter.released = lookAhead;
    } else {
      limiter.released += (lookAhead - limiter.released) * limiter.releaseRate;
    }
    limiter.envelopeSum += static_cast<double>(limiter.released) - limiter.envelope[slot];
    limiter.envelope[slot] = limiter.released;
    auto gain = static_cast<float>(limiter.envelopeSum / window);
    const int oldest = slot + 1 < window ? slot + 1 : 0;
    for (int c = 0; c < channels; ++c) frame[c] = limiter.delayed[oldest][c] * gain;
    limiter.position = oldest;
  }
}
