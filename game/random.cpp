#include "game/random.h"

// A linear congruential generator whose top 15 bits are the draw: small, fast and the
// same on every machine, so a seed replays the same game.
namespace {
uint32_t randomState = 1;
}

void SeedRandom(uint32_t seed) {
  randomState = seed;
}

uint32_t RandomState() {
  return randomState;
}

int32_t RandomDraw() {
  randomState = randomState * 1103515245u + 12345u;
  return static_cast<int32_t>((randomState >> 16) & 0x7fffu);
}

float RandomFraction() {
  return static_cast<float>(RandomDraw()) / static_cast<float>(kRandomMax);
}

int32_t RandomScaled(int32_t n) {
  return static_cast<int32_t>(RandomFraction() * static_cast<float>(n));
}
