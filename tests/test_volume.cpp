// The master volume: eight steps about 4 dB apart, measured on the sound itself as
// SDL's disk audio driver writes the mix to a file.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/volume.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kRateHz = 44100;
constexpr int kChannels = 8;

TEST(Volume, StepsAreFourDecibelsApartFromSilenceToFull) {
  EXPECT_EQ(VolumeGain(0), 0.0f);
  EXPECT_EQ(VolumeGain(7), 1.0f);
  for (int step = 1; step < 7; ++step) {
    SCOPED_TRACE(step);
    EXPECT_NEAR(20.0 * std::log10(VolumeGain(step)), -4.0 * (7 - step), 1e-3);
  }
  EXPECT_EQ(VolumeGain(-1), 0.0f);
  EXPECT_EQ(VolumeGain(8), 1.0f);
}

// The energy of everything the mixer wrote while the firing sound played once at the
// given volume step (the layer mixes in floats, and the driver writes them as they are;
// silence adds nothing).
double EnergyOfOneShot(const std::string& file, int step) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  EXPECT_TRUE(OpenAudio(kRateHz, kChannels));
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  EXPECT_TRUE(FindRawResource("SND_Firing", &bytes, &size));
  AudioSample* sample = LoadSample(0, bytes, size);
  EXPECT_NE(sample, nullptr);
  SetMasterVolume(VolumeGain(step));
  EXPECT_GE(PlaySample(sample), 0);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (SlotPlaybacks(0) > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The mixer's last buffers reach the file.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  CloseAudio();
  std::ifstream in(file, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  double energy = 0.0;
  for (size_t i = 0; i + sizeof(float) <= raw.size(); i += sizeof(float)) {
    float value = 0.0f;
    std::memcpy(&value, &raw[i], sizeof value);
    energy += static_cast<double>(value) * value;
  }
  return energy;
}

TEST(Volume, TheMixMeasuresEightSixteenAndTwentyFourDecibelsBelowFull) {
  ScratchFolder scratch;
  double full = EnergyOfOneShot(scratch.Join("7.raw"), 7);
  ASSERT_GT(full, 0.0) << "the full-volume sound was heard";
  for (int step : {5, 3, 1}) {
    SCOPED_TRACE(step);
    double energy = EnergyOfOneShot(scratch.Join(std::to_string(step) + ".raw"), step);
    double belowFull = 10.0 * std::log10(full / energy);  // as the ratio of the two RMS
    EXPECT_NEAR(belowFull, 4.0 * (7 - step), 0.5);
  }
  EXPECT_EQ(EnergyOfOneShot(scratch.Join("0.raw"), 0), 0.0) << "step 0 writes silence";
  SetMasterVolume(1.0f);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
