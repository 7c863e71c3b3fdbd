#pragma once
// What the ship, its shots and the pick-ups share: the power-up bits of powerBits and
// the life of a shot.

#include <cstdint>

constexpr uint32_t kPowerSpreadShot = 1;   // three shots a volley
constexpr uint32_t kPowerRapidFire = 2;    // a volley every second tick
constexpr uint32_t kPowerStartShield = 4;  // a new ship's first ticks
constexpr uint32_t kPowerPuffShots = 8;    // player shots are puffs

constexpr int32_t kShotLifeTicks = 35;
