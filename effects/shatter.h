#pragma once
// The pixel shatter: a sprite's picture, captured alone through the imports, becomes
// one spark per lit pixel.

#include <cstdint>

#include "game/imports.h"

constexpr int kShatterSpeedCount = 5;

// The last capture: an edge x edge grid of RGBA pixels, lowest row first.
extern uint8_t shatterPixels[kShatterGridMax * kShatterGridMax * kShatterBytesPerPixel];
extern const float shatterSpeeds[kShatterSpeedCount];
