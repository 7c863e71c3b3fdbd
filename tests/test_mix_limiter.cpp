// The limiter at the end of the mix, on made-up signals: a sound below the ceiling
// passes at its own level (only delayed), the headroom's gain comes back exactly, any
// pile-up stays under the ceiling, and the gain comes down smoothly ahead of a peak and
// goes back up slowly after it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/mix_limiter.h"

namespace {

constexpr int kRateHz = 44100;
constexpr int kChannels = 2;
constexpr double kTwoPi = 6.283185307179586;

// Interleaved stereo: the same value on both channels.
std::vector<float> Stereo(const std::vector<float>& mono) {
  std::vector<float> out;
  for (float v : mono) {
    out.push_back(v);
    out.push_back(v);
  }
  return out;
}

std::vector<float> Sine(double hz, float amplitude, int frames) {
  std::vector<float> out(frames);
  for (int i = 0; i < frames; ++i) {
    out[i] = amplitude * static_cast<float>(std::sin(kTwoPi * hz * i / kRateHz));
  }
  return out;
}

class MixLimiterTest : public ::testing::Test {
 protected:
  void SetUp() override { limiter = std::make_unique<MixLimiter>(); }
  // Runs the signal through in blocks as the mixer hands them over.
  std::vector<float> Limit(std::vector<float> samples, float inputGain, int blockFrames = 1024) {
    ResetMixLimiter(*limiter, kRateHz, kChannels, inputGain);
    int frames = static_cast<int>(samples.size()) / kChannels;
    for (int f = 0; f < frames; f += blockFrames) {
      int n = frames - f < blockFrames ? frames - f : blockFrames;
      LimitMix(*limiter, samples.data() + static_cast<size_t>(f) * kChannels, n);
    }
    return samples;
  }
  int Delay() const { return limiter->window - 1; }

  std::unique_ptr<MixLimiter> limiter;
};

TEST_F(MixLimiterTest, ASoundBelowTheCeilingPassesAtItsOwnLevel) {
  struct Case {
    float amplitude;
    float inputGain;  // the mixer's headroom comes back as the limiter's input gain
  };
  const Case cases[] = {{0.7f, 1.0f}, {0.88f, 1.0f}, {0.88f / 8.0f, 8.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amplitude << " x " << c.inputGain);
    std::vector<float> in = Stereo(Sine(440.0, c.amplitude, 4410));
    std::vector<float> out = Limit(in, c.inputGain, 333);
    EXPECT_GT(Delay(), 0);
    for (size_t i = 0; i + Delay() * kChannels < in.size(); ++i) {
      ASSERT_NEAR(out[i + Delay() * kChannels], in[i] * c.inputGain, 1e-6f) << i;
    }
  }
}

TEST_F(MixLimiterTest, NoPileUpOfSoundsPassesTheCeiling) {
  const int frames = kRateHz;
  std::vector<float> mix(frames, 0.0f);
  // Twelve sounds at full level starting at different moments, as a wave of arrivals.
  for (int s = 0; s < 12; ++s) {
    std::vector<float> sound = Sine(200.0 + 37.0 * s, 1.0f, frames);
    for (int i = s * 1500; i < frames; ++i) mix[i] += sound[i];
  }
  for (float inputGain : {1.0f, 8.0f}) {
    SCOPED_TRACE(inputGain);
    std::vector<float> in = Stereo(mix);
    if (inputGain != 1.0f) {
      for (float& v : in) v /= inputGain;
    }
    std::vector<float> out = Limit(in, inputGain);
    float peak = 0.0f;
    for (float v : out) peak = std::fmax(peak, std::fabs(v));
    EXPECT_LE(peak, kLimiterCeiling * 1.0001f);
    EXPECT_GT(peak, kLimiterCeiling * 0.9f) << "the pile-up is turned down, not silenced";
  }
}

// A steady quiet tone that turns loud at once: the gain starts falling a window before
// the loud part reaches the output, in steps no bigger than a window's share of the
// fall, so the loud part comes out at the ceiling with no step; after it the gain
// climbs back over tens of milliseconds.
TEST_F(MixLimiterTest, TheGainRampsDownAheadOfAPeakAndRecoversSlowly) {
  const int quiet = 4410, loud = 4410, after = kRateHz / 2;
  std::vector<float> level;
  level.insert(level.end(), quiet, 0.1f);
  level.insert(level.end(), loud, 4.0f);
  level.insert(level.end(), after, 0.1f);
  std::vector<float> out = Limit(Stereo(level), 1.0f);
  std::vector<float> gain(level.size(), 1.0f);
  for (size_t k = 0; k + Delay() < level.size(); ++k) {
    gain[k] = out[(k + Delay()) * kChannels] / level[k];
  }
  const float fall = 1.0f - kLimiterCeiling / 4.0f;
  const int window = limiter->window;
  EXPECT_FLOAT_EQ(gain[quiet - window - 1], 1.0f) << "untouched until the peak is a window away";
  EXPECT_LT(gain[quiet - 1], 0.5f) << "already down when the peak arrives";
  for (int k = quiet - window; k < quiet + loud; ++k) {
    ASSERT_LE(std::fabs(gain[k] - gain[k - 1]), fall / window * 1.01f) << k;
    ASSERT_LE(level[k] * gain[k], kLimiterCeiling * 1.0001f) << k;
  }
  EXPECT_NEAR(gain[quiet + loud / 2], kLimiterCeiling / 4.0f, 1e-4f);
  // Back up: not at once, and most of the way within a quarter of a second.
  EXPECT_LT(gain[quiet + loud + window + 10], 0.5f);
  EXPECT_GT(gain[quiet + loud + kRateHz / 4], 0.9f);
}

}  // namespace
