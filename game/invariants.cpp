/*
 * Checks a game's state against the rules its pool, effects, counters and player must keep,
 * without changing the game. The checks run in order and stop at the first broken rule, whose
 * description goes to the caller's buffer.
 */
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
  // std::less orders any two pointers, while a plain < between pointers into different objects has
  // no specified result. A link to a free slot, or to one past slotsUsed, still passes.
  std::less<const Sprite*> before;
  return !before(sprite, &game.pool.sprites[0]) &&
         before(sprite, &game.pool.sprites[0] + kPoolSize);
}

// Describes what broke and returns false.
bool Broken(char (&reason)[kInvariantReasonSize], const char* format, ...)
    __attribute__((format(printf, 2, 3)));
bool Broken(char (&reason)[kInvariantReasonSize], const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The reference parameter keeps the array's size, so sizeof is the whole buffer and a longer
  // message is cut, still terminated.
  vsnprintf(reason, sizeof reason, format, args);
  va_end(args);
  return false;
}

}  // namespace

bool CheckInvariants(const Game& game, char (&reason)[kInvariantReasonSize]) {
  reason[0] = '\0';
  // Comes first because the loop and the top-slot check below index the pool by slotsUsed.
  if (game.pool.slotsUsed < 0 || game.pool.slotsUsed > kPoolSize) {
    return Broken(reason, "spriteSlotsUsed %d is outside 0..%d", game.pool.slotsUsed, kPoolSize);
  }
  int32_t active = 0;
  for (int32_t slot = 0; slot < game.pool.slotsUsed; ++slot) {
    if (game.pool.sprites[slot].active) ++active;
  }
  // With slotsUsed 5 and slots 0, 1 and 4 active, liveSprites must be 3.
  if (active != game.pool.liveSprites) {
    return Broken(reason, "liveSprites is %d but %d slots below spriteSlotsUsed are active",
                  game.pool.liveSprites, active);
  }
  // Free slots may lie between live ones, but not at the top: when the last sprite goes, slotsUsed
  // has to drop past any free slots under it. An empty pool skips this, as it would read slot -1.
  if (game.pool.slotsUsed > 0 && !game.pool.sprites[game.pool.slotsUsed - 1].active) {
    return Broken(reason, "the top used slot %d is not live", game.pool.slotsUsed - 1);
  }
  if (!LinkInPool(game, game.player.ship)) return Broken(reason, "player points outside the pool");
  if (!LinkInPool(game, game.player.shield))
    return Broken(reason, "shield points outside the pool");
  if (game.effects.sparks.Count() < 0 || game.effects.sparks.Count() > kSparkCapacity) {
    return Broken(reason, "sparkCount %d is outside 0..%d", game.effects.sparks.Count(),
                  kSparkCapacity);
  }
  if (game.effects.sparks.BurstCount() < 0 || game.effects.sparks.BurstCount() > kBurstCapacity) {
    return Broken(reason, "burstCount %d is outside 0..%d", game.effects.sparks.BurstCount(),
                  kBurstCapacity);
  }
  if (game.effects.texts.Count() < 0 || game.effects.texts.Count() > kPopupCapacity) {
    return Broken(reason, "popupCount %d is outside 0..%d", game.effects.texts.Count(),
                  kPopupCapacity);
  }
  // The same index picks the count and its rule, so counts and kLiveCountRules must stay in the
  // same order for the message to name the right one.
  for (int32_t kind = 0; kind < kLiveCountKinds; ++kind) {
    int32_t count = game.director.counts[kind];
    if (count < 0) return Broken(reason, "%s is %d, below 0", kLiveCountRules[kind].name, count);
  }
  if (game.player.lives < 0) return Broken(reason, "lives is %d, below 0", game.player.lives);
  if (game.player.shieldEnergy < 0 || game.player.shieldEnergy > kFullShieldEnergy) {
    return Broken(reason, "shieldEnergy %d is outside 0..%d", game.player.shieldEnergy,
                  kFullShieldEnergy);
  }
  if (game.player.scoreMultiplier < 1) {
    return Broken(reason, "scoreMultiplier %d is below 1", game.player.scoreMultiplier);
  }
  return true;
}
