// What touches what: the shots' and the teapot's scans of the pool, a shot striking,
// the teapot's body contacts, explosions and points.

#include <cstdint>

#include "game/game.h"
#include "game/game_local.h"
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
bool Touchable(const Sprite& other, const Sprite& target, uint32_t groups) {
  if (!target.active || !BoxesOverlap(other, target) || !target.visible) return false;
  if (target.spriteClass == nullptr || (target.spriteClass->groups & groups) == 0) return false;
  return CirclesTouch(other, target);
}

bool HasTrait(const Sprite& sprite, uint32_t trait) {
  return sprite.spriteClass != nullptr && (sprite.spriteClass->traits & trait) != 0;
}

void Hit(Sprite& target, bool byShot) {
  if (target.spriteClass != nullptr && target.spriteClass->hit != nullptr) {
    target.spriteClass->hit(target, byShot);
  }
}

}  // namespace

// A puff bursts into sparks, a star just goes; a target without a hit function
// absorbs the shot.
void ShotHits(Game& game, Sprite& shot, Sprite& target) {
  if (HasTrait(shot, kTraitBurstsOnHit)) {
    game.Explode(shot, kSmallBlastTicks, kShatterPointSize);
  } else {
    game.KillSprite(shot);
  }
  Hit(target, true);
}

// With the shield up the ship rams without harm; pick-ups are collected either way.
// True when the ship was lost.
bool TeapotTouches(Sprite& teapot, Sprite& other) {
  bool shielded = (static_cast<uint32_t>(teapot.state) & kControlShield) != 0;
  if (shielded || HasTrait(other, kTraitCollectedByShip)) {
    Hit(other, false);
    return false;
  }
  HitTeapot(teapot, false);
  return true;
}

// The lowest slot the shot touches takes the hit; slots spawned meanwhile are not
// looked at.
void Game::ScanShotContacts(Sprite& shot) {
  int32_t used = spriteSlotsUsed;
  uint32_t mask = static_cast<uint32_t>(shot.hitMask);
  for (int32_t i = 0; i < used; ++i) {
    Sprite& target = sprites[i];
    if (!Touchable(shot, target, mask)) continue;
    ShotHits(*this, shot, target);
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

// The sprite's picture bursts into sparks (when it has one), the sprite goes, and the
// explosion sounds by its size.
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

// The shield and the toaster shrug shots off.
void HitInvulnerable(Sprite& sprite, bool byShot) {
  (void)sprite;
  if (byShot) PlaySfx(SND_DudBullet);
}
