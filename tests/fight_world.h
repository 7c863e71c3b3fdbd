#pragma once
// Helpers for the flying and fighting tests: a ship in play without the director,
// stepping only the sprites a test made, finding sprites and reading the sounds.

#include <algorithm>
#include <vector>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "tests/support/world_queries.h"

namespace fight_world {

// A teapot at (x, y) with its hidden shield, full energy and no power-ups, in play.
inline Sprite* MakeShip(Game& game, float x = 0.0f, float y = 0.0f) {
  game.screen.mode = GameMode::Play;
  Sprite* ship = SpawnSprite(game, Teapot, x, y, 0.0f, 0.0f, 0);
  game.player.ship = ship;
  game.player.shield = SpawnSprite(game, Shield, x, y, 0.0f, 0.0f, 0);
  if (game.player.shield != nullptr) game.player.shield->visible = false;
  game.player.shieldEnergy = 100;
  game.player.powerBits = 0;
  game.player.fireCooldown = 0;
  game.player.controlBits = 0;
  return ship;
}

using world_queries::CountOfClass;
using world_queries::LiveOfClass;
using world_queries::StepWorld;
using world_queries::TakeSounds;

inline int TimesHeard(const std::vector<int32_t>& sounds, SoundId id) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), static_cast<int32_t>(id)));
}

// Fills the pool to its last slot with still, untouchable sprites.
inline void FillPool(Game& game) {
  while (game.pool.slotsUsed < kPoolSize) {
    SpawnSpriteWithoutLaunch(game, ScoreDigit, 0.0f, 0.0f, 0.0f, 0.0f, 0);
  }
}

}  // namespace fight_world
