// The enemies that aim at the ship: the common enemy launch, the saucer and the
// percolator (one behaviour, two muzzles), the creeping sugar cube and the chasing
// croissant, and the armour that the aiming enemies wear. The ship is the camera point.

#include <algorithm>

#include "game/game.h"
#include "game/random.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

namespace {

constexpr int32_t kMaxHitPoints = 255;
constexpr int32_t kEnemyBaseHitPoints = 2;
constexpr int32_t kSugarCubeBaseHitPoints = 4;
constexpr int32_t kEarlyTicksPerFrame = 3;
constexpr int32_t kLateTicksPerFrame = 2;

constexpr float kCruiseSpeed = 8.0f;
constexpr float kDashSpeed = 16.0f;
constexpr int32_t kDashOddsLevel1 = 3;  // one in three at level 1
constexpr int32_t kDashOddsLater = 2;   // one in two from level 2
constexpr float kDriftAfterShotFactor = 0.25f;

constexpr int32_t kEnemyShotLifeTicks = 35;
constexpr int32_t kEnemyShotMask = kGroupEnemyShots;

constexpr int32_t kSugarCubeLifeTicks = 780;
constexpr float kSugarCubeCreepSpeed = 4.0f;
constexpr float kSugarCubeShotSpeed = 16.0f;
constexpr int32_t kSugarCubeFiringFrame = 9;

constexpr int32_t kCroissantLifeTicks = 400;
constexpr float kCroissantChaseSpeed = 8.0f;
constexpr float kCroissantMinHalfSize = 12.0f;

constexpr float kSugarCubeShockwaveGrowth = 1.0f;
constexpr float kCroissantShockwaveGrowth = 1.05f;

// What tells a saucer from a percolator.
struct GunnerTraits {
  float muzzleHeight;  // where the shot leaves, above the centre
  SoundId fireSound;
};
constexpr GunnerTraits kSaucerTraits = {-12.0f, SND_EnemyFires};
constexpr GunnerTraits kPercolatorTraits = {20.0f, SND_EnemyFire2};

int32_t EnemyHitPoints(const Game& game, int32_t base) {
  return std::min(game.player.level / 2 + base, kMaxHitPoints);
}

// The next frame of the class, back to 0 after the last.
int32_t NextFrame(const Sprite& sprite) {
  int32_t frame = sprite.frame + 1;
  return frame >= sprite.spriteClass->frameCount ? 0 : frame;
}

// Cruise at 8; from level 1 sometimes dash at 16.
float GunnerSpeed(Game& game) {
  int32_t level = game.player.level;
  if (level == 0) return kCruiseSpeed;
  int32_t odds = level == 1 ? kDashOddsLevel1 : kDashOddsLater;
  return game.random.Scaled(odds) == 0 ? kDashSpeed : kCruiseSpeed;
}

// Once per animation cycle the gunner turns to the ship; in range it fires at the
// chosen speed and then drifts on at a quarter to a half of it.
void DecideGunnerCourse(Game& game, Sprite& sprite, const GunnerTraits& traits) {
  Vec2 toShip{0.0f, 0.0f};
  float distance = DistanceToCamera(game, sprite, &toShip);
  if (distance <= 0.0f) return;
  float speed = GunnerSpeed(game);
  if (distance < game.view.viewRadius) {
    FireShot(game, EnemyShot, sprite.x, sprite.y + traits.muzzleHeight, toShip.x * speed,
             toShip.y * speed, kEnemyShotLifeTicks, kEnemyShotMask);
    PlaySpriteSfx(game, sprite, traits.fireSound);
    speed = speed * (1.0f + game.random.Fraction()) * kDriftAfterShotFactor;
  }
  sprite.vx = toShip.x * speed;
  sprite.vy = toShip.y * speed;
}

void MoveGunner(Game& game, Sprite& sprite, const GunnerTraits& traits) {
  MoveAndWrap(game, sprite);
  if (!AnimationStepDue(sprite)) return;
  sprite.frame += 1;
  if (sprite.frame < sprite.spriteClass->frameCount) {
    SetFrame(sprite, sprite.frame);
    return;
  }
  sprite.frame = 0;
  DecideGunnerCourse(game, sprite, traits);
  SetFrame(sprite, sprite.frame);
}

// Steers toward the ship at the given speed unless exactly on it; returns the
// distance to the ship.
float SteerTowardShip(const Game& game, Sprite& sprite, float speed, Vec2& toShip) {
  float distance = DistanceToCamera(game, sprite, &toShip);
  if (distance > 0.0f) {
    sprite.vx = toShip.x * speed;
    sprite.vy = toShip.y * speed;
  }
  return distance;
}

// The end of a self-destructing enemy: shockwave, shatter and a gong shake. The
// sprite is gone afterwards and must not be touched.
void BlowUp(Game& game, Sprite& sprite, float shockwaveGrowth) {
  SpawnDebris(game, sprite, Shockwave, shockwaveGrowth, kShockwaveFade);
  Explode(game, sprite, kBigBlastTicks, kShatterPointSize);
  SpawnGongShake(game);
}

// Counts the lifetime down; true on the tick it runs out.
bool LifetimeOver(Sprite& sprite) {
  sprite.timer -= 1;
  return sprite.timer <= 0;
}

}  // namespace

// The common start of every aiming enemy: hit points by level, a random frame, a
// slow drift along an off-axis heading, the animation period, the debut sound.
void LaunchEnemy(Game& game, Sprite& sprite) {
  sprite.hitPoints = EnemyHitPoints(game, kEnemyBaseHitPoints);
  sprite.hitsTaken = 0;
  sprite.frame = game.random.Scaled(sprite.spriteClass->frameCount);
  SetFrame(sprite, sprite.frame);
  sprite.heading = RandomOffAxisHeading(game.random);
  SetHeadingVelocity(game, sprite, sprite.heading, 1.0f);
  sprite.tickCounter = 0;
  sprite.ticksPerFrame =
      game.player.level <= kEarlyLevelMax ? kEarlyTicksPerFrame : kLateTicksPerFrame;
  PlaySpriteSfx(game, sprite, SND_BadGuyDebut);
}

void MoveSaucer(Game& game, Sprite& sprite) {
  MoveGunner(game, sprite, kSaucerTraits);
}

void MovePercolator(Game& game, Sprite& sprite) {
  MoveGunner(game, sprite, kPercolatorTraits);
}

void LaunchSugarCube(Game& game, Sprite& sprite) {
  LaunchEnemy(game, sprite);
  sprite.hitPoints = EnemyHitPoints(game, kSugarCubeBaseHitPoints);
  sprite.timer = kSugarCubeLifeTicks;
}

// Creeps toward the ship, re-aiming on odd frames, fires one fast shot per cycle
// (on frame 9) while in range, and blows up when its time is over.
void MoveSugarCube(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  if (LifetimeOver(sprite)) {
    BlowUp(game, sprite, kSugarCubeShockwaveGrowth);
    return;
  }
  if (!AnimationStepDue(sprite)) return;
  sprite.frame = NextFrame(sprite);
  if (sprite.frame % 2 == 1) {
    Vec2 toShip{0.0f, 0.0f};
    float distance = SteerTowardShip(game, sprite, kSugarCubeCreepSpeed, toShip);
    if (distance > 0.0f && distance < game.view.viewRadius &&
        sprite.frame == kSugarCubeFiringFrame) {
      FireShot(game, EnemyShot, sprite.x, sprite.y, toShip.x * kSugarCubeShotSpeed,
               toShip.y * kSugarCubeShotSpeed, kEnemyShotLifeTicks, kEnemyShotMask);
      PlaySpriteSfx(game, sprite, SND_EnemyFire2);
    }
  }
  SetFrame(sprite, sprite.frame);
}

// Each croissant gets its own size, 24 to 48 across.
void LaunchCroissant(Game& game, Sprite& sprite) {
  LaunchEnemy(game, sprite);
  sprite.halfSize = (1.0f + game.random.Fraction()) * kCroissantMinHalfSize;
  sprite.hitPoints = EnemyHitPoints(game, kEnemyBaseHitPoints);
  sprite.timer = kCroissantLifeTicks;
}

// Chases the ship; when its time is over it explodes near the ship, or quietly
// vanishes far from it.
void MoveCroissant(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  if (LifetimeOver(sprite)) {
    float distance = DistanceToCamera(game, sprite, nullptr);
    if (distance > 0.0f && distance < game.view.viewRadius) {
      BlowUp(game, sprite, kCroissantShockwaveGrowth);
    } else {
      KillSprite(game, sprite);
    }
    return;
  }
  if (!AnimationStepDue(sprite)) return;
  sprite.frame = NextFrame(sprite);
  if (sprite.frame % 2 == 1) {
    Vec2 toShip{0.0f, 0.0f};
    SteerTowardShip(game, sprite, kCroissantChaseSpeed, toShip);
  }
  SetFrame(sprite, sprite.frame);
}

// Shots wear it down until its last hit point goes; ramming destroys it at once, for
// no points and without debris.
void HitArmoured(Game& game, Sprite& sprite, bool byShot) {
  if (!byShot) {
    Explode(game, sprite, kArmouredBlastTicks, kShatterPointSize);
    return;
  }
  sprite.hitsTaken += 1;
  if (sprite.hitsTaken < sprite.hitPoints) return;
  AwardPoints(game, sprite);
  SpawnDebris(game, sprite, Explosion, 1.0f, 1.0f);
  Explode(game, sprite, kArmouredBlastTicks, kShatterPointSize);
}
