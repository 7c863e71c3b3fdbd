#pragma once
// The one random source of the game: a 15-bit generator (draws 0..32767).

#include <cstdint>

constexpr int32_t kRandomMax = 32767;

void SeedRandom(uint32_t seed);
// The generator's state: SeedRandom of it carries on with the very same draws.
uint32_t RandomState();
// A draw 0..32767.
int32_t RandomDraw();
// A draw divided by 32767: 0 and 1 both occur.
float RandomFraction();
// RandomFraction() * n truncated toward zero: 0..n-1, and n only on the maximum draw.
int32_t RandomScaled(int32_t n);
