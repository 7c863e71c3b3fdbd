#pragma once
// The pixel shatter: a sprite's picture, captured alone through the imports, becomes
// one spark per lit pixel.

#include <cstdint>

#include "game/imports.h"

class Game;
struct Sprite;

constexpr int kShatterSpeedCount = 5;
extern const float shatterSpeeds[kShatterSpeedCount];

// The sprite's picture bursts into sparks that live lifeTicks ticks, drawn pointSize
// pixels across.
void ShatterSprite(Game& game, Sprite& sprite, int32_t lifeTicks, float pointSize);

// The last capture: an edge x edge grid of RGBA pixels, lowest row first. Only the
// shatter writes it.
class ShatterGrid {
 public:
  const uint8_t* Pixels() const { return pixels; }

 private:
  friend void ShatterSprite(Game& game, Sprite& sprite, int32_t lifeTicks, float pointSize);
  uint8_t pixels[kShatterGridMax * kShatterGridMax * kShatterBytesPerPixel] = {};
};
