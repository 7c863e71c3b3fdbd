#pragma once
// The master volume: eight steps from silent to full, each about 4 dB quieter than
// the next, so that the steps sound even.

#include <cstdint>

constexpr float kVolumeStepDecibels = 4.0f;
// How long "Volume N" stands on the status line.
constexpr double kVolumeMessageSeconds = 2.0;

// The gain of a step: 0 for step 0, 1 for the highest, and 4 dB less for each step
// below it.
float VolumeGain(int32_t step);
