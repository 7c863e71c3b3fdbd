// Pick-ups: their lifetimes and what collecting one does.

#include <cstdint>
#include <limits>

#include "assets/sound_bank.h"
#include "game/game.h"
#include "render/popups.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"
#include "sprites/player_side.h"

namespace {

constexpr int32_t kFullShieldEnergy = 100;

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
void CountDownLife(Sprite& sprite) {
  sprite.timer -= 1;
  if (sprite.timer > 0) return;
  theGame->KillSprite(sprite);
  theGame->pickupCount -= 1;
}

}  // namespace

void Game::CollectPickup(Sprite& pickup) {
  int32_t kind = pickup.state;
  if (kind >= 0 && kind < kPickupKindCount) {
    const PickupEffect& effect = kPickupEffects[kind];
    if (effect.multiplier != 0) scoreMultiplier = RaisedMultiplier(scoreMultiplier, effect.multiplier);
    powerBits |= static_cast<int32_t>(effect.powerBit);
    if (effect.refillsShield) shieldEnergy = kFullShieldEnergy;
    if (effect.text != nullptr) AddPopup(pickup.x, pickup.y, effect.text, kPopupBig);
  }
  KillSprite(pickup);
  PlaySfx(SND_YummyConsume);
  pickupCount -= 1;
}

void MovePickup(Sprite& sprite) { CountDownLife(sprite); }

void MovePuffPickup(Sprite& sprite) {
  Animate(sprite);
  CountDownLife(sprite);
}
