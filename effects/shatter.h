#pragma once
// The pixel shatter: a sprite rendered alone, read back, one spark per lit pixel.

#include <cstdint>

constexpr int kShatterGridMax = 64;
constexpr int kShatterSpeedCount = 5;

extern uint8_t shatterPixels[kShatterGridMax * kShatterGridMax * 4];
extern const float shatterSpeeds[kShatterSpeedCount];
