#pragma once
// The limiter at the end of the mix. The mixer adds the channels at a fraction of their
// level, so that its sum never meets the limits of its format; the limiter brings the
// sum back to the sounds' own level and, where sounds coincide, turns the gain down
// smoothly just before a peak would pass the ceiling (a few milliseconds of attack,
// the signal delayed by as much to see it coming) and back up slowly after it. A
// sound on its own passes at its own level; no combination reaches full scale. Plain
// arithmetic on interleaved float frames, run on the sound device's thread.

#include <cstdint>

constexpr int kLimiterMaxChannels = 8;
// The attack at the highest rate the layer expects (192 kHz), in frames.
constexpr int kLimiterWindowMax = 576;
// The highest level the mix leaves the limiter at: 1 dB below full scale.
constexpr float kLimiterCeiling = 0.891f;

struct MixLimiter {
  int channels;
  int window;         // frames of attack: the look-ahead and the gain's ramp
  float inputGain;    // what the mix is multiplied by first
  float releaseRate;  // the part of the way back to full gain taken each frame
  int position;       // the ring slot of the newest frame
  float delayed[kLimiterWindowMax][kLimiterMaxChannels];  // the last `window` frames
  float required[kLimiterWindowMax];  // the gain each of them needs to stay at the ceiling
  float envelope[kLimiterWindowMax];  // the look-ahead gain of each, released slowly
  double envelopeSum;                 // of the envelope ring, for its running average
  float released;                     // the newest envelope value
};

// A limiter for a mix of `channels` interleaved channels at rateHz, at full gain.
void ResetMixLimiter(MixLimiter& limiter, int rateHz, int channels, float inputGain);
// Limits `frames` frames in place; they come out `window - 1` frames later.
void LimitMix(MixLimiter& limiter, float* samples, int frames);
