#include "replay/carried_state.h"

#include <cstring>
#include <limits>

#include "game/game.h"
#include "game/keys.h"

namespace {

// The longest wait between volleys: the cooldown is never set above it.
constexpr int64_t kLongestFireCooldown = 1000;
constexpr int64_t kEveryControlBit = kControlFire | kControlLeft | kControlRight | kControlThrust |
                                     kControlShield | kControlStop | kControlPause;
constexpr int64_t kNewGameScore = -1;

}  // namespace

const CarriedValue kCarriedValues[kCarriedValueCount] = {
    // The ship lost with a volley still cooling keeps the wait into the next game.
    {"fireCooldown", 0, kLongestFireCooldown,
     [](const Game& game) -> int64_t { return game.player.fireCooldown; },
     [](Game& game, int64_t value) { game.player.fireCooldown = static_cast<int32_t>(value); }},
    // The milestones are judged from the last game's score at the first tick.
    {"lastSeenScore", kNewGameScore, std::numeric_limits<int32_t>::max(),
     [](const Game& game) -> int64_t { return game.player.lastSeenScore; },
     [](Game& game, int64_t value) { game.player.lastSeenScore = static_cast<int32_t>(value); }},
    // A control let go outside play stays held into the next game.
    {"controlBits", 0, kEveryControlBit,
     [](const Game& game) -> int64_t { return game.player.controlBits; },
     [](Game& game, int64_t value) { game.player.controlBits = static_cast<uint32_t>(value); }},
};

const CarriedValue* FindCarriedValue(const char* name) {
  for (const CarriedValue& value : kCarriedValues) {
    if (std::strcmp(value.name, name) == 0) return &value;
  }
  return nullptr;
}
