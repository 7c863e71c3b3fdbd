#pragma once
// Small helpers for the enemy tests: stepping the world without the director,
// finding sprites by class, and reading the sounds asked for.

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "game/random.h"
#include "tests/support/world_queries.h"

namespace enemy_world {

using world_queries::CountOfClass;
using world_queries::LiveOfClass;
using world_queries::StepWorld;
using world_queries::TakeSounds;

inline bool Heard(const std::vector<int32_t>& sounds, SoundId id) {
  return std::find(sounds.begin(), sounds.end(), static_cast<int32_t>(id)) != sounds.end();
}

inline float Speed(const Sprite& sprite) {
  return std::hypot(sprite.vx, sprite.vy);
}

// Makes the sprite's next tick the end of its animation period.
inline void DueNextTick(Sprite& sprite) {
  sprite.tickCounter = sprite.ticksPerFrame - 1;
}

// Seeds the random source so that its next draw is the maximum, 32767; false if no
// seed in a generous range does that.
inline bool SeedForMaximumDraw(RandomSource& random) {
  constexpr uint32_t kSeedsTried = 1u << 24;
  for (uint32_t seed = 1; seed < kSeedsTried; ++seed) {
    random.Seed(seed);
    if (random.Draw() == kRandomMax) {
      random.Seed(seed);
      return true;
    }
  }
  return false;
}

}  // namespace enemy_world
