#pragma once
// Helpers for the flying and fighting tests: a ship in play without the director,
// stepping only the sprites a test made, finding sprites and reading the sounds.

#include <algorithm>
#include <vector>

#include "assets/sound_bank.h"
#include "game/game.h"

namespace fight_world {

// A teapot at (x, y) with its hidden shield, full energy and no power-ups, in play.
inline Sprite* MakeShip(Game& game, float x = 0.0f, float y = 0.0f) {
  game.mode = GameMode::Play;
  Sprite* ship = game.SpawnSprite(Teapot, x, y, 0.0f, 0.0f, 0);
  game.player = ship;
  game.shield = game.SpawnSprite(Shield, x, y, 0.0f, 0.0f, 0);
  if (game.shield != nullptr) game.shield->visible = false;
  game.shieldEnergy = 100;
  game.powerBits = 0;
  game.fireCooldown = 0;
  game.controlBits = 0;
  return ship;
}

// One tick of every live sprite's move in pool order: no compaction, no director.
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

inline int TimesHeard(const std::vector<int32_t>& sounds, SoundId id) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), static_cast<int32_t>(id)));
}

// Fills the pool to its last slot with still, untouchable sprites.
inline void FillPool(Game& game) {
  while (game.spriteSlotsUsed < kPoolSize) {
    game.SpawnSpriteWithoutLaunch(ScoreDigit, 0.0f, 0.0f, 0.0f, 0.0f, 0);
  }
}

}  // namespace fight_world
