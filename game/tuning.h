#pragma once
// Tuning numbers that several parts of the game share. Numbers that one file alone
// uses are named in that file.

#include <cstdint>

// The shield's energy when full; a new ship and the shield pick-up bring it there.
constexpr int32_t kFullShieldEnergy = 100;

// How long the sparks of an explosion live, in ticks, by the size of the blast.
constexpr int32_t kSmallBlastTicks = 25;     // drifters, puffs
constexpr int32_t kArmouredBlastTicks = 40;  // armoured enemies, pick-ups
constexpr int32_t kBigBlastTicks = 65;       // the ship, and the enemies that blow themselves up
// The point size of the sparks, in pixels.
constexpr float kShatterPointSize = 2.0f;
// How a shockwave fades at each of its steps.
constexpr float kShockwaveFade = 0.93f;

// Levels up to this one are the early ones: enemies animate more slowly there.
constexpr int32_t kEarlyLevelMax = 1;

constexpr int32_t kFullTurnDegrees = 360;
