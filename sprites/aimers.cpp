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

int32_t EnemyHitPoints(int32_t base) {
  return std::min(theGame->level / 2 + base, kMaxHitPoints);
}

// The next frame of the class, back to 0 after the last.
int32_t NextFrame(const Sprite& sprite) {
  int32_t frame = sprite.frame + 1;
  return frame >= sprite.spriteClass->frameCount ? 0 : frame;
}

// Cruise at 8; from level 1 sometimes dash at 16.
float GunnerSpeed() {
  int32_t level = theGame->level;
  if (level == 0) return kCruiseSpeed;
  int32_t odds = level == 1 ? kDashOddsLevel1 : kDashOddsLater;
  return RandomScaled(odds) == 0 ? kDashSpeed : kCruiseSpeed;
}

// Once per animation cycle the gunner turns to the ship; in range it fires at the
// chosen speed and then drifts on at a quarter to a half of it.
void DecideGunnerCourse(Sprite& sprite, const GunnerTraits& traits) {
  Game& game = *theGame;
  Vec2 toShip{0.0f, 0.0f};
  float distance = game.DistanceToCamera(sprite, &toShip);
  if (distance <= 0.0f) return;
  float speed = GunnerSpeed();
  if (distance < game.viewRadius) {
    game.FireShot(EnemyShot, sprite.x, sprite.y + traits.muzzleHeight, toShip.x * speed,
                  toShip.y * speed, kEnemyShotLifeTicks, kEnemyShotMask);
    PlaySfx(traits.fireSound);
    speed = speed * (1.0f + RandomFraction()) * kDriftAfterShotFactor;
  }
  sprite.vx = toShip.x * speed;
  sprite.vy = toShip.y * speed;
}

void MoveGunner(Sprite& sprite, const GunnerTraits& traits) {
  MoveAndWrap(sprite);
  if (!AnimationStepDue(sprite)) return;
  sprite.frame += 1;
  if (sprite.frame < sprite.spriteClass->frameCount) {
    SetFrame(sprite, sprite.frame);
    return;
  }
  sprite.frame = 0;
  DecideGunnerCourse(sprite, traits);
  SetFrame(sprite, sprite.frame);
}

// Steers toward the ship at the given speed unless exactly on it; returns the
// distance to the ship.
float SteerTowardShip(Sprite& sprite, float speed, Vec2& toShip) {
  float distance = theGame->DistanceToCamera(sprite, &toShip);
  if (distance > 0.0f) {
    sprite.vx = toShip.x * speed;
    sprite.vy = toShip.y * speed;
  }
  return distance;
}

// The end of a self-destructing enemy: shockwave, shatter and a gong shake. The
// sprite is gone afterwards and must not be touched.
void BlowUp(Sprite& sprite, float shockwaveGrowth) {
  Game& game = *theGame;
  game.SpawnDebris(sprite, Shockwave, shockwaveGrowth, kShockwaveFade);
  game.Explode(sprite, kBigBlastTicks, kShatterPointSize);
  game.SpawnGongShake();
}

// Counts the lifetime down; true on the tick it runs out.
bool LifetimeOver(Sprite& sprite) {
  sprite.timer -= 1;
  return sprite.timer <= 0;
}

}  // namespace

// The common start of every aiming enemy: hit points by level, a random frame, a
// slow drift along an off-axis heading, the animation period, the debut sound.
void LaunchEnemy(Sprite& sprite) {
  Game& game = *theGame;
  sprite.hitPoints = EnemyHitPoints(kEnemyBaseHitPoints);
  sprite.hitsTaken = 0;
  sprite.frame = RandomScaled(sprite.spriteClass->frameCount);
  SetFrame(sprite, sprite.frame);
  sprite.heading = RandomOffAxisHeading();
  SetHeadingVelocity(sprite, sprite.heading, 1.0f);
  sprite.tickCounter = 0;
  sprite.ticksPerFrame = game.level <= kEarlyLevelMax ? kEarlyTicksPerFrame : kLateTicksPerFrame;
  PlaySfx(SND_BadGuyDebut);
}

void MoveSaucer(Sprite& sprite) {
  MoveGunner(sprite, kSaucerTraits);
}

void MovePercolator(Sprite& sprite) {
  MoveGunner(sprite, kPercolatorTraits);
}

void LaunchSugarCube(Sprite& sprite) {
  LaunchEnemy(sprite);
  sprite.hitPoints = EnemyHitPoints(kSugarCubeBaseHitPoints);
  sprite.timer = kSugarCubeLifeTicks;
}

// Creeps toward the ship, re-aiming on odd frames, fires one fast shot per cycle
// (on frame 9) while in range, and blows up when its time is over.
void MoveSugarCube(Sprite& sprite) {
  MoveAndWrap(sprite);
  if (LifetimeOver(sprite)) {
    BlowUp(sprite, kSugarCubeShockwaveGrowth);
    return;
  }
  if (!AnimationStepDue(sprite)) return;
  sprite.frame = NextFrame(sprite);
  if (sprite.frame % 2 == 1) {
    Vec2 toShip{0.0f, 0.0f};
    float distance = SteerTowardShip(sprite, kSugarCubeCreepSpeed, toShip);
    if (distance > 0.0f && distance < theGame->viewRadius &&
        sprite.frame == kSugarCubeFiringFrame) {
      theGame->FireShot(EnemyShot, sprite.x, sprite.y, toShip.x * kSugarCubeShotSpeed,
                        toShip.y * kSugarCubeShotSpeed, kEnemyShotLifeTicks, kEnemyShotMask);
      PlaySfx(SND_EnemyFire2);
    }
  }
  SetFrame(sprite, sprite.frame);
}

// Each croissant gets its own size, 24 to 48 across.
void LaunchCroissant(Sprite& sprite) {
  LaunchEnemy(sprite);
  sprite.halfSize = (1.0f + RandomFraction()) * kCroissantMinHalfSize;
  sprite.hitPoints = EnemyHitPoints(kEnemyBaseHitPoints);
  sprite.timer = kCroissantLifeTicks;
}

// Chases the ship; when its time is over it explodes near the ship, or quietly
// vanishes far from it.
void MoveCroissant(Sprite& sprite) {
  MoveAndWrap(sprite);
  if (LifetimeOver(sprite)) {
    float distance = theGame->DistanceToCamera(sprite, nullptr);
    if (distance > 0.0f && distance < theGame->viewRadius) {
      BlowUp(sprite, kCroissantShockwaveGrowth);
    } else {
      theGame->KillSprite(sprite);
    }
    return;
  }
  if (!AnimationStepDue(sprite)) return;
  sprite.frame = NextFrame(sprite);
  if (sprite.frame % 2 == 1) {
    Vec2 toShip{0.0f, 0.0f};
    SteerTowardShip(sprite, kCroissantChaseSpeed, toShip);
  }
  SetFrame(sprite, sprite.frame);
}

// Shots wear it down until its last hit point goes; ramming destroys it at once, for
// no points and without debris.
void HitArmoured(Sprite& sprite, bool byShot) {
  Game& game = *theGame;
  if (!byShot) {
    game.Explode(sprite, kArmouredBlastTicks, kShatterPointSize);
    return;
  }
  sprite.hitsTaken += 1;
  if (sprite.hitsTaken < sprite.hitPoints) return;
  game.AwardPoints(sprite);
  game.SpawnDebris(sprite, Explosion, 1.0f, 1.0f);
  game.Explode(sprite, kArmouredBlastTicks, kShatterPointSize);
}
