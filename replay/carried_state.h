#pragma once
// What a game inherits from the game before it in the same run of the program: a new
// game starts as a fresh one would but for these values, which a game's recording
// (replay/recorder.h: BeginGameRecording) carries as `carry NAME VALUE` lines, so that
// its replay starts where the game did.

#include <cstdint>

class Game;

struct CarriedValue {
  const char* name;
  int64_t lowest;  // the range the game itself can leave it in
  int64_t highest;
  int64_t (*read)(const Game& game);
  void (*write)(Game& game, int64_t value);
};

constexpr int kCarriedValueCount = 3;
extern const CarriedValue kCarriedValues[kCarriedValueCount];

// The value of that name, or null.
const CarriedValue* FindCarriedValue(const char* name);
