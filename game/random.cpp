#include "game/random.h"

// A linear congruential generator whose top 15 bits are the draw: small, fast and the
// same on every machine, so a seed replays the same game.

int32_t RandomSource::Draw() {
  state = state * 1103515245u + 12345u;
  return static_cast<int32_t>((state >> 16) & 0x7fffu);
}

float RandomSource::Fraction() {
  return static_cast<float>(Draw()) / static_cast<float>(kRandomMax);
}

int32_t RandomSource::Scaled(int32_t n) {
  return static_cast<int32_t>(Fraction() * static_cast<float>(n));
}
