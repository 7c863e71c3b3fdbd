#include "game/invariants.h"

#include <cstdarg>
#include <cstdio>
#include <functional>

#include "effects/floating_texts.h"
#include "effects/sparks.h"
#include "game/game.h"
#include "game/tuning.h"

namespace {

// A link into the pool: none, or one of its records.
bool LinkInPool(const Game& game, const Sprite* sprite) {
  if (sprite == nullptr) return true;
  std::less<const Sprite*> before;
  return !before(sprite, &game.sprites[0]) && before(sprite, &game.sprites[0] + kPoolSize);
}

// Describes what broke and returns false.
bool Broken(char (&reason)[kInvariantReasonSize], const char* format, ...)
    __attribute__((format(printf, 2, 3)));
bool Broken(char (&reason)[kInvariantReasonSize], const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(reason, sizeof reason, format, args);
  va_end(args);
  return false;
}

}  // namespace

bool CheckInvariants(const Game& game, char (&reason)[kInvariantReasonSize]) {
  reason[0] = '\0';
  if (game.spriteSlotsUsed < 0 || game.spriteSlotsUsed > kPoolSize) {
    return Broken(reason, "spriteSlotsUsed %d is outside 0..%d", game.spriteSlotsUsed, kPoolSize);
  }
  int32_t active = 0;
  for (int32_t slot = 0; slot < game.spriteSlotsUsed; ++slot) {
    if (game.sprites[slot].active) ++active;
  }
  if (active != game.liveSprites) {
    return Broken(reason, "liveSprites is %d but %d slots below spriteSlotsUsed are active",
                  game.liveSprites, active);
  }
  if (game.spriteSlotsUsed > 0 && !game.sprites[game.spriteSlotsUsed - 1].active) {
    return Broken(reason, "the top used slot %d is not live", game.spriteSlotsUsed - 1);
  }
  if (!LinkInPool(game, game.player)) return Broken(reason, "player points outside the pool");
  if (!LinkInPool(game, game.shield)) return Broken(reason, "shield points outside the pool");
  if (game.sparkCount < 0 || game.sparkCount > kSparkCapacity) {
    return Broken(reason, "sparkCount %d is outside 0..%d", game.sparkCount, kSparkCapacity);
  }
  if (game.burstCount < 0 || game.burstCount > kBurstCapacity) {
    return Broken(reason, "burstCount %d is outside 0..%d", game.burstCount, kBurstCapacity);
  }
  if (game.popupCount < 0 || game.popupCount > kPopupCapacity) {
    return Broken(reason, "popupCount %d is outside 0..%d", game.popupCount, kPopupCapacity);
  }
  struct Count {
    const char* name;
    int32_t value;
  };
  const Count counts[] = {
      {"drifterCount", game.drifterCount},
      {"class19Count", game.class19Count},
      {"class23Count", game.class23Count},
      {"pickupCount", game.pickupCount},
      {"lives", game.lives},
  };
  for (const Count& count : counts) {
    if (count.value < 0) return Broken(reason, "%s is %d, below 0", count.name, count.value);
  }
  if (game.shieldEnergy < 0 || game.shieldEnergy > kFullShieldEnergy) {
    return Broken(reason, "shieldEnergy %d is outside 0..%d", game.shieldEnergy, kFullShieldEnergy);
  }
  if (game.scoreMultiplier < 1) {
    return Broken(reason, "scoreMultiplier %d is below 1", game.scoreMultiplier);
  }
  return true;
}
