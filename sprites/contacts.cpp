// What touches what: the shots' and the teapot's scans of the pool, a shot striking,
// the teapot's body contacts, explosions, points and the fragments of split enemies.

#include <cstdint>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "game/keys.h"
#include "game/random.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

namespace {

constexpr int32_t kPuffShatterTicks = 25;
constexpr float kShatterPointSize = 2.0f;
constexpr int32_t kQuietExplosionMaxTicks = 25;  // longer bursts sound like the ship

constexpr int32_t kFragmentBaseSpeed = 2;
constexpr int32_t kFragmentSpeedSpread = -3;   // RandomScaled of it adds 0..2 (3 at most)
constexpr int32_t kFragmentPeriodSpread = -2;  // ticksPerFrame 1 or 2 (3 at most)
constexpr int32_t kFullTurnDegrees = 360;

// Boxes on the raw stored positions, all comparisons strict: nothing touches across
// the world's seam.
bool BoxesOverlap(const Sprite& a, const Sprite& b) {
  return b.x - b.halfSize < a.x + a.halfSize && b.y - b.halfSize < a.y + a.halfSize &&
         a.x - a.halfSize < b.x + b.halfSize && a.y - a.halfSize < b.y + b.halfSize;
}

// A live, visible sprite of the given groups that the other touches.
bool Touchable(const Sprite& other, const Sprite& target, uint32_t groups) {
  if (!target.active || !BoxesOverlap(other, target) || !target.visible) return false;
  if (target.spriteClass == nullptr || (target.spriteClass->groups & groups) == 0) return false;
  return CirclesTouch(other, target);
}

// A heading brought back into 0..31.
int32_t WrapHeading(int32_t heading) {
  int32_t h = heading % kDirectionCount;
  return h < 0 ? h + kDirectionCount : h;
}

}  // namespace

// The lowest slot the shot touches takes the hit; slots spawned meanwhile are not
// looked at.
void Game::ScanShotContacts(Sprite& shot) {
  int32_t used = spriteSlotsUsed;
  uint32_t mask = static_cast<uint32_t>(shot.hitMask);
  for (int32_t i = 0; i < used; ++i) {
    Sprite& target = sprites[i];
    if (!Touchable(shot, target, mask)) continue;
    ShotHits(shot, target);
    return;
  }
}

// Everything the teapot touches this tick, until the ship is lost.
bool Game::ScanTeapotContacts(Sprite& teapot) {
  for (int32_t i = 0; i < spriteSlotsUsed; ++i) {
    Sprite& other = sprites[i];
    if (!Touchable(teapot, other, kGroupTeapotBody)) continue;
    if (TeapotTouches(teapot, other)) return true;
  }
  return false;
}

// A puff bursts into sparks, a star just goes; a target without a hit function
// absorbs the shot.
void Game::ShotHits(Sprite& shot, Sprite& target) {
  if (shot.classId == PuffShot) {
    Explode(shot, kPuffShatterTicks, kShatterPointSize);
  } else {
    KillSprite(shot);
  }
  if (target.spriteClass != nullptr && target.spriteClass->hit != nullptr) {
    target.spriteClass->hit(target, true);
  }
}

// With the shield up the ship rams without harm; pick-ups are collected either way.
bool Game::TeapotTouches(Sprite& teapot, Sprite& other) {
  bool shielded = (static_cast<uint32_t>(teapot.state) & kControlShield) != 0;
  if (shielded || other.classId == Pickup || other.classId == PuffPickup) {
    if (other.spriteClass != nullptr && other.spriteClass->hit != nullptr) {
      other.spriteClass->hit(other, false);
    }
    return false;
  }
  HitTeapot(teapot, false);
  return true;
}

void Game::Explode(Sprite& sprite, int32_t lifeTicks, float pointSize) {
  if (sprite.spriteClass != nullptr && sprite.spriteClass->frameCount >= 1) {
    ShatterSprite(sprite, lifeTicks, pointSize);
  }
  KillSprite(sprite);
  PlaySfx(lifeTicks > kQuietExplosionMaxTicks ? SND_ShipExplodes : SND_Explosion);
}

void Game::AwardPoints(Sprite& sprite) {
  AddScorePopup(sprite);
  AddScore(sprite.spriteClass != nullptr ? sprite.spriteClass->points : 0);
}

// One fragment flies off along the parent's heading turned by the offset, at a new
// drifter speed, and counts as a drifter.
void Game::SpawnFragment(Sprite& parent, int32_t classId, int32_t headingOffset) {
  Sprite* fragment = SpawnSprite(classId, parent.x, parent.y, parent.vx, parent.vy, 0);
  if (fragment == nullptr) return;
  int32_t frameCount = fragment->spriteClass->frameCount;
  int32_t frame = parent.frame;
  if (classId == SmallFace) {
    frame = 0;
    fragment->angle = static_cast<float>(RandomScaled(kFullTurnDegrees));
  } else if (classId == Teacup || frame >= frameCount) {
    frame = RandomFrameOf(*fragment);
  }
  fragment->timer = parent.timer;
  fragment->heading = WrapHeading(parent.heading + headingOffset);
  int32_t levelSpeed = RandomScaled(level);
  int32_t spreadSpeed = RandomScaled(kFragmentSpeedSpread);
  float speed = static_cast<float>(kFragmentBaseSpeed + levelSpeed - spreadSpeed);
  const Direction& dir = directionTable[fragment->heading];
  fragment->vx = speed * dir.sin;
  fragment->vy = speed * dir.cos;
  fragment->ticksPerFrame = 1 - RandomScaled(kFragmentPeriodSpread);
  fragment->tickCounter = 0;
  SetFrame(*fragment, frame);
  drifterCount += 1;
}
