// Pick-ups: their lifetimes, what collecting one does, and a shot that spoils one.

#include <cstdint>
#include <limits>

#include "effects/floating_texts.h"
#include "game/game.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"
#include "sprites/player_side.h"

namespace {

// What each kind does: a score multiplier, a power-up bit, a refilled shield, and the
// floating text it shows (none when null).
struct PickupEffect {
  int32_t multiplier;  // 0: none
  uint32_t powerBit;   // 0: none
  bool refillsShield;
  const char* text;
};

constexpr PickupEffect kPickupEffects[] = {
    {2, 0, false, "x 2"},
    {3, 0, false, "x 3"},
    {5, 0, false, "x 5"},
    {0, kPowerSpreadShot, false, nullptr},
    {0, kPowerRapidFire, false, nullptr},
    {0, 0, true, "+ Shields"},
    {0, kPowerPuffShots, false, nullptr},
};
constexpr int32_t kPickupKindCount = sizeof kPickupEffects / sizeof kPickupEffects[0];

// Multipliers add up within a level; the first one replaces the plain 1. The sum
// saturates rather than overflowing.
int32_t RaisedMultiplier(int32_t current, int32_t by) {
  if (current == 1) return by;
  int64_t sum = static_cast<int64_t>(current) + by;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(sum);
}

// Counts the lifetime down; the pick-up goes when it runs out.
void CountDownLife(Game& game, Sprite& sprite) {
  sprite.timer -= 1;
  if (sprite.timer > 0) return;
  KillSprite(game, sprite);
  CountOut(game, sprite);
}

}  // namespace

// The ship takes what the pick-up's kind gives, and the pick-up goes.
void CollectPickup(Game& game, Sprite& pickup) {
  int32_t kind = pickup.state;
  if (kind >= 0 && kind < kPickupKindCount) {
    const PickupEffect& effect = kPickupEffects[kind];
    if (effect.multiplier != 0) {
      game.player.scoreMultiplier =
          RaisedMultiplier(game.player.scoreMultiplier, effect.multiplier);
    }
    game.player.powerBits |= static_cast<int32_t>(effect.powerBit);
    if (effect.refillsShield) game.player.shieldEnergy = kFullShieldEnergy;
    if (effect.text != nullptr) AddPopup(game, pickup.x, pickup.y, effect.text, kPopupBig);
  }
  KillSprite(game, pickup);
  PlaySpriteSfx(game, pickup, SND_YummyConsume);
  CountOut(game, pickup);
}

void MovePickup(Game& game, Sprite& sprite) {
  CountDownLife(game, sprite);
}

void MovePuffPickup(Game& game, Sprite& sprite) {
  Animate(sprite);
  CountDownLife(game, sprite);
}

// A shot spoils the pick-up; the ship collects it.
void HitPickup(Game& game, Sprite& sprite, bool byShot) {
  if (byShot) {
    Explode(game, sprite, kArmouredBlastTicks, kShatterPointSize);
  } else {
    CollectPickup(game, sprite);
  }
}
