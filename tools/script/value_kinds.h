#pragma once
// What a number a script gives the game stands for, and so the values `set`, `sprite`,
// `spawn` and `call` take for it: those the game itself can reach, never one that would
// overflow a count, the clock or a conversion as the game goes on with it (a tick
// schedule a lifetime ahead, a counter at its end, a sprite far outside the world,
// moving faster than the world is wide, a window of two thousand million pixels).

#include <cstdint>

#include "game/game.h"
#include "replay/script_text.h"

enum class ValueKind {
  Count,        // a count, a timer, a score, a level: what the game counts up or down
  AnyInteger,   // odds and bits the game only reads: the whole of the value's type
  Seconds,      // a reading of the game clock, in seconds
  PositionX,    // world units across: the world and one world's width either side
  PositionY,    // world units up: the world and one world's height either side
  SpeedX,       // world units a tick across: at most the world's width
  SpeedY,       // world units a tick up: at most the world's height
  WorldEdge,    // the world's size, in world units
  ViewExtent,   // how much of the world the view shows, in world units
  WindowEdge,   // pixels of a window's edge
  AttractPage,  // one of the attract screen's pages
  Real,         // any other number: finite and not too large
};

constexpr int64_t kLargestCount = 1000000000;
constexpr double kLargestReal = 1.0e6;
constexpr double kLargestWorldEdge = 65536.0;

// The range of values of a kind in this game (whose world size bounds positions and
// speeds).
struct ValueRange {
  double lowest;
  double highest;
  const char* what;  // "the counts the game reaches", "the world across", ...
};
ValueRange RangeOf(const Game& game, ValueKind kind);

// A whole number of the kind, within [lowest, highest] as well (the type's own range).
bool ReadWholeValue(const Game& game, const char* text, ValueKind kind, int64_t lowest,
                    int64_t highest, int64_t* value, ScriptError& error);
// A finite number of the kind.
bool ReadRealValue(const Game& game, const char* text, ValueKind kind, double* value,
                   ScriptError& error);
