// What touches what: the shots' and the teapot's scans of the pool, a shot striking,
// the teapot's body contacts, explosions and points.

#include <cstdint>

#include "game/game.h"
#include "game/keys.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

namespace {

// Explosions longer than a small blast sound like the ship going.
constexpr int32_t kQuietExplosionMaxTicks = kSmallBlastTicks;

// Boxes on the raw stored positions, all comparisons strict: nothing touches across
// the world's seam.
bool BoxesOverlap(const Sprite& a, const Sprite& b) {
  return b.x - b.halfSize < a.x + a.halfSize && b.y - b.halfSize < a.y + a.halfSize &&
         a.x - a.halfSize < b.x + b.halfSize && a.y - a.halfSize < b.y + b.halfSize;
}

// A live, visible sprite of the given groups that the other touches.
bool Touchable(const Game& game, const Sprite& other, const Sprite& target, uint32_t groups) {
  if (!target.active || !BoxesOverlap(other, target) || !target.visible) return false;
  if (target.spriteClass == nullptr || (target.spriteClass->groups & groups) == 0) return false;
  return CirclesTouch(game, other, target);
}

bool HasTrait(const Sprite& sprite, uint32_t trait) {
  return sprite.spriteClass != nullptr && (sprite.spriteClass->traits & trait) != 0;
}

void Hit(Game& game, Sprite& target, bool byShot) {
  if (target.spriteClass != nullptr && target.spriteClass->hit != nullptr) {
    target.spriteClass->hit(game, target, byShot);
  }
}

}  // namespace

// A puff bursts into sparks, a star just goes; a target without a hit function
// absorbs the shot.
void ShotHits(Game& game, Sprite& shot, Sprite& target) {
  if (HasTrait(shot, kTraitBurstsOnHit)) {
    Explode(game, shot, kSmallBlastTicks, kShatterPointSize);
  } else {
    KillSprite(game, shot);
  }
  Hit(game, target, true);
}

// With the shield up the ship rams without harm; pick-ups are collected either way.
// True when the ship was lost.
bool TeapotTouches(Game& game, Sprite& teapot, Sprite& other) {
  bool shielded = (static_cast<uint32_t>(teapot.state) & kControlShield) != 0;
  if (shielded || HasTrait(other, kTraitCollectedByShip)) {
    Hit(game, other, false);
    return false;
  }
  HitTeapot(game, teapot, false);
  return true;
}

// The lowest slot the shot touches takes the hit; slots spawned meanwhile are not
// looked at.
void ScanShotContacts(Game& game, Sprite& shot) {
  int32_t used = game.pool.slotsUsed;
  uint32_t mask = static_cast<uint32_t>(shot.hitMask);
  for (int32_t i = 0; i < used; ++i) {
    Sprite& target = game.pool.sprites[i];
    if (!Touchable(game, shot, target, mask)) continue;
    ShotHits(game, shot, target);
    return;
  }
}

// Everything the teapot touches this tick, until the ship is lost.
bool ScanTeapotContacts(Game& game, Sprite& teapot) {
  for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
    Sprite& other = game.pool.sprites[i];
    if (!Touchable(game, teapot, other, kGroupTeapotBody)) continue;
    if (TeapotTouches(game, teapot, other)) return true;
  }
  return false;
}

// The sprite's picture bursts into sparks (when it has one), the sprite goes, and the
// explosion sounds by its size.
void Explode(Game& game, Sprite& sprite, int32_t lifeTicks, float pointSize) {
  if (sprite.spriteClass != nullptr && sprite.spriteClass->frameCount >= 1) {
    ShatterSprite(game, sprite, lifeTicks, pointSize);
  }
  KillSprite(game, sprite);
  PlaySpriteSfx(game, sprite,
                lifeTicks > kQuietExplosionMaxTicks ? SND_ShipExplodes : SND_Explosion);
}

void AwardPoints(Game& game, Sprite& sprite) {
  AddScorePopup(game, sprite);
  AddScore(game, sprite.spriteClass != nullptr ? sprite.spriteClass->points : 0);
}

// The shield and the toaster shrug shots off.
void HitInvulnerable(Game& game, Sprite& sprite, bool byShot) {
  if (byShot) PlaySpriteSfx(game, sprite, SND_DudBullet);
}
