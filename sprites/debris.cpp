// Explosion debris that drifts on where something blew up, and the gong shake that
// jostles the whole world after the biggest explosions.

#include <cstdint>

#include "game/game.h"
#include "game/random.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

namespace {

constexpr int32_t kExplosionTicksPerFrame = 2;
constexpr int32_t kShockwaveTicksPerFrame = 1;
constexpr int32_t kShockwaveLifeSteps = 40;

constexpr int32_t kGongShakeTicks = 200;
constexpr float kGongShakeAmplitude = 1.0f;
constexpr float kGongShakeDecay = 0.99f;

// The shake's offsets in world units; each axis sums to zero over the eight.
struct ShakeOffset {
  float x, y;
};
constexpr int32_t kShakeOffsetCount = 8;
constexpr ShakeOffset kShakeOffsets[kShakeOffsetCount] = {
    {-2.0f, -4.0f}, {3.0f, 0.0f},  {0.0f, -1.0f}, {-4.0f, 2.0f},
    {0.0f, -2.0f},  {-1.0f, 3.0f}, {2.0f, 2.0f},  {2.0f, 0.0f},
};

}  // namespace

// Debris at a sprite, carried on with its velocity, at a random angle; it grows and
// fades by the given factors at each animation step.
Sprite* SpawnDebris(Game& game, Sprite& parent, int32_t classId, float scaleFactor,
                    float fadeFactor) {
  Sprite* debris = SpawnSprite(game, classId, parent.x, parent.y, 0.0f, 0.0f, 0);
  if (debris == nullptr) return nullptr;
  debris->frame = 0;
  debris->vx = parent.vx;
  debris->vy = parent.vy;
  debris->ticksPerFrame = classId == Explosion ? kExplosionTicksPerFrame : kShockwaveTicksPerFrame;
  debris->tickCounter = 0;
  debris->angle = static_cast<float>(game.random.Scaled(kFullTurnDegrees));
  debris->scaleFactor = scaleFactor;
  debris->fadeFactor = fadeFactor;
  return debris;
}

// An explosion plays its frames twice over.
void LaunchExplosion(Game&, Sprite& sprite) {
  sprite.ticksPerFrame = kExplosionTicksPerFrame;
  sprite.timer = 2 * sprite.spriteClass->frameCount;
}

void LaunchShockwave(Game&, Sprite& sprite) {
  sprite.timer = kShockwaveLifeSteps;
}

void MoveDebris(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  if (!AnimationStepDue(sprite)) return;
  sprite.timer -= 1;
  if (sprite.timer <= 0) {
    KillSprite(game, sprite);
    return;
  }
  sprite.halfSize *= sprite.scaleFactor;
  sprite.alpha *= sprite.fadeFactor;
  int32_t frameCount = sprite.spriteClass->frameCount;
  if (frameCount > 0) SetFrame(sprite, (sprite.frame + 1) % frameCount);
}

Sprite* SpawnGongShake(Game& game) {
  return SpawnSprite(game, GongShake, 0.0f, 0.0f, 0.0f, 0.0f, 0);
}

void LaunchGongShake(Game& game, Sprite& sprite) {
  PlaySfx(game, SND_ChineseGong);
  sprite.timer = kGongShakeTicks;
  sprite.scaleFactor = kGongShakeAmplitude;
  sprite.fadeFactor = kGongShakeDecay;
}

// Every used slot, dead ones and the shake itself included, takes the next offset of
// the table, scaled by the shrinking amplitude; neighbouring slots get different ones.
void MoveGongShake(Game& game, Sprite& sprite) {
  sprite.timer -= 1;
  if (sprite.timer <= 0) {
    KillSprite(game, sprite);
    return;
  }
  int32_t k = sprite.timer % kShakeOffsetCount;
  float amplitude = sprite.scaleFactor;
  for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
    game.pool.sprites[i].x += kShakeOffsets[k].x * amplitude;
    game.pool.sprites[i].y += kShakeOffsets[k].y * amplitude;
    k = (k + 1) % kShakeOffsetCount;
  }
  sprite.scaleFactor *= sprite.fadeFactor;
}
