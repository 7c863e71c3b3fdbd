#pragma once
// The wave director's part of the Game: the live counts it keeps the waves by, and the
// current level's parameters (game/director.cpp sets them at each level).

#include <cstdint>

#include "sprites/sprite.h"

struct Director {
  int32_t counts[kLiveCountKinds] = {};  // sprites alive of each counted kind
  int32_t drifterCap = 0;                // the director keeps the drifters below this
  int32_t swarmChance = 0;               // one in this many ticks brings an aiming enemy
  int32_t pickupChance = 0;              // one in this many ticks brings a pick-up
  int32_t specialChance = 0;             // one in this many ticks may bring a toaster or mixer
};
