#pragma once
// The simulation's sounds: every sound the game makes goes through PlaySfx, which
// notes it in the Game's sound log (for the script driver and the tests) and hands it
// to the sound bank through the imports.

#include <cstdint>

#include "game/resource_ids.h"

class Game;

void PlaySfx(Game& game, SoundId id);

// The ids PlaySfx was asked for, oldest first; when full the oldest give way.
class SoundLog {
 public:
  void Note(int32_t id);
  // The ids noted since the last call, oldest first; returns how many were written (at
  // most capacity).
  int Take(int32_t* out, int capacity);
  // Forgets every id noted so far.
  void Clear();

 private:
  static constexpr int kCapacity = 256;
  int32_t ids[kCapacity] = {};
  int start = 0;
  int count = 0;
};
