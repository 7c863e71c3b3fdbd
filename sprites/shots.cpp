// Shots of both sides: the player's stars and puffs and the enemies' stars. They fly
// straight, spin with the clock, fade out over their last ticks and strike the first
// thing they touch.

#include <cmath>
#include <cstdint>

#include "game/game.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"
#include "sprites/player_side.h"

namespace {

constexpr float kSpinDegreesPerSecond = 360.0f;
constexpr int32_t kFadeTicks = 10;
constexpr float kFadePerTick = 0.1f;
constexpr float kShotHitScale = 0.33f;
constexpr float kPlayerShotBlue = 0.85f;
constexpr float kEnemyShotGreenBlue = 0.85f;

// The puff's frames bounce between its first and last.
constexpr int32_t kPuffRising = 0;
constexpr int32_t kPuffFalling = 1;
constexpr int32_t kPuffFrameCount = 3;

}  // namespace

// Spawns a shot with its life and the groups it strikes; with the puff power-up the
// player's shots are puffs. Null when the pool is full.
Sprite* FireShot(Game& game, int32_t classId, float x, float y, float vx, float vy, int32_t timer,
                 int32_t hitMask) {
  if (classId == PlayerShot &&
      (static_cast<uint32_t>(game.player.powerBits) & kPowerPuffShots) != 0) {
    classId = PuffShot;
  }
  Sprite* shot = SpawnSprite(game, classId, x, y, vx, vy, 0);
  if (shot == nullptr) return nullptr;
  shot->hitMask = hitMask;
  shot->state = 0;
  shot->tickCounter = 0;
  shot->timer = timer;
  return shot;
}

void MoveShot(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  // Taken within one turn first, so that the spin keeps its steps however long the
  // clock has run.
  sprite.angle =
      static_cast<float>(std::fmod(game.clock.now * kSpinDegreesPerSecond, kFullTurnDegrees));
  sprite.timer -= 1;
  if (sprite.timer <= 0) {
    KillSprite(game, sprite);
    return;
  }
  int32_t fade = sprite.timer < kFadeTicks ? sprite.timer : kFadeTicks;
  sprite.alpha = static_cast<float>(fade) * kFadePerTick;
  ScanShotContacts(game, sprite);
}

void MovePuffShot(Game& game, Sprite& sprite) {
  if (sprite.state == kPuffRising) {
    sprite.frame += 1;
    if (sprite.frame >= kPuffFrameCount) {
      sprite.frame = kPuffFrameCount - 1;
      sprite.state = kPuffFalling;
    }
  } else {
    sprite.frame -= 1;
    if (sprite.frame < 0) {
      sprite.frame = 0;
      sprite.state = kPuffRising;
    }
  }
  SetFrame(sprite, sprite.frame);
  MoveShot(game, sprite);
}

void LaunchPlayerShot(Game&, Sprite& sprite) {
  sprite.hitScale = kShotHitScale;
  sprite.blue = kPlayerShotBlue;
}

void LaunchEnemyShot(Game&, Sprite& sprite) {
  sprite.hitScale = kShotHitScale;
  sprite.green = sprite.blue = kEnemyShotGreenBlue;
}
