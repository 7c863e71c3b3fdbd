#pragma once
// Small helpers for the enemy tests: stepping the world without the director,
// finding sprites by class, and reading the sounds asked for.

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "game/random.h"

namespace enemy_world {

// One tick of every live sprite's move, in pool order, with no compaction and no
// director, so only the sprites a test made take part.
inline void StepWorld(Game& game) {
  for (int32_t i = 0; i < game.spriteSlotsUsed; ++i) {
    if (game.sprites[i].active) game.UpdateSprite(game.sprites[i]);
  }
}

inline std::vector<Sprite*> LiveOfClass(Game& game, int32_t classId) {
  std::vector<Sprite*> found;
  for (int32_t i = 0; i < game.spriteSlotsUsed; ++i) {
    Sprite& sprite = game.sprites[i];
    if (sprite.active && sprite.classId == classId) found.push_back(&sprite);
  }
  return found;
}

inline int CountOfClass(Game& game, int32_t classId) {
  return static_cast<int>(LiveOfClass(game, classId).size());
}

inline std::vector<int32_t> TakeSounds() {
  std::vector<int32_t> sounds;
  int32_t chunk[64];
  int taken = 0;
  while ((taken = TakeSoundLog(chunk, 64)) > 0) sounds.insert(sounds.end(), chunk, chunk + taken);
  return sounds;
}

inline bool Heard(const std::vector<int32_t>& sounds, SoundId id) {
  return std::find(sounds.begin(), sounds.end(), static_cast<int32_t>(id)) != sounds.end();
}

inline float Speed(const Sprite& sprite) { return std::hypot(sprite.vx, sprite.vy); }

// Makes the sprite's next tick the end of its animation period.
inline void DueNextTick(Sprite& sprite) { sprite.tickCounter = sprite.ticksPerFrame - 1; }

// Seeds the random source so that its next draw is the maximum, 32767; false if no
// seed in a generous range does that.
inline bool SeedForMaximumDraw() {
  constexpr uint32_t kSeedsTried = 1u << 24;
  for (uint32_t seed = 1; seed < kSeedsTried; ++seed) {
    SeedRandom(seed);
    if (RandomDraw() == kRandomMax) {
      SeedRandom(seed);
      return true;
    }
  }
  return false;
}

}  // namespace enemy_world
