#pragma once
// Helpers shared by the world tests: stepping only the sprites a test made, finding
// sprites by class, and reading the sounds the game asked for.

#include <algorithm>
#include <vector>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "game/sounds.h"

namespace world_queries {

// One tick of every live sprite's move, in pool order, with no compaction and no
// director, so only the sprites a test made take part.
inline void StepWorld(Game& game) {
  for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
    if (game.pool.sprites[i].active) UpdateSprite(game, game.pool.sprites[i]);
  }
}

inline std::vector<Sprite*> LiveOfClass(Game& game, int32_t classId) {
  std::vector<Sprite*> found;
  for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
    Sprite& sprite = game.pool.sprites[i];
    if (sprite.active && sprite.classId == classId) found.push_back(&sprite);
  }
  return found;
}

inline int CountOfClass(Game& game, int32_t classId) {
  return static_cast<int>(LiveOfClass(game, classId).size());
}

// Every sound asked for since the last call, oldest first.
inline std::vector<int32_t> TakeSounds(Game& game) {
  std::vector<int32_t> sounds;
  int32_t chunk[64];
  int taken = 0;
  while ((taken = game.sounds.Take(chunk, 64)) > 0) {
    sounds.insert(sounds.end(), chunk, chunk + taken);
  }
  return sounds;
}

}  // namespace world_queries
