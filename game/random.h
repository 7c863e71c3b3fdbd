#pragma once
// The one random source of the game: a 15-bit generator (draws 0..32767).

#include <cstdint>

constexpr int32_t kRandomMax = 32767;

void SeedRandom(uint32_t seed);
// A draw 0..32767.
int32_t RandomDraw();
// A draw divided by 32767: 0 and 1 both occur.
float RandomFraction();
// RandomFraction() * n truncated toward zero: 0..n-1, and n only on the maximum draw.
int32_t RandomScaled(int32_t n);
