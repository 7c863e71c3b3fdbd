#pragma once
// The sprite pool, a part of the Game: 1000 records, of which slots 0..slotsUsed-1 are
// in use and the live ones active (sprites/pool.cpp spawns, kills and compacts them).

#include <cstdint>

#include "sprites/sprite.h"

constexpr int kPoolSize = 1000;

struct SpritePool {
  SpritePool();
  Sprite sprites[kPoolSize];
  int32_t slotsUsed = 0;    // slots in use, live or dead ("maxsprites" on the debug lines)
  int32_t liveSprites = 0;  // live sprites spawned through the pool
};
