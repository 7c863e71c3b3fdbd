#pragma once
// The one random source of the game: a 15-bit generator (draws 0..32767), a part of the
// Game. Only the simulation draws on it (the drawing's stars have a source of their
// own), so a seed and the same input give the same game however it is drawn.

#include <cstdint>

constexpr int32_t kRandomMax = 32767;

class RandomSource {
 public:
  RandomSource() = default;
  explicit RandomSource(uint32_t seed) : state(seed) {}
  void Seed(uint32_t seed) { state = seed; }
  // The generator's state: Seed of it carries on with the very same draws.
  uint32_t State() const { return state; }
  // A draw 0..32767.
  int32_t Draw();
  // A draw divided by 32767: 0 and 1 both occur.
  float Fraction();
  // Fraction() * n truncated toward zero: 0..n-1, and n only on the maximum draw.
  int32_t Scaled(int32_t n);

 private:
  uint32_t state = 1;
};
