#pragma once
// The simulation's sounds: every sound the game makes goes through PlaySfx or
// PlaySpriteSfx, which note it in the Game's sound log (for the script driver and the
// tests) and hand it to the sound bank through the imports.

#include <cstdint>

#include "game/resource_ids.h"

class Game;
struct Sprite;

// The farthest a sound is panned toward one ear: the other ear still hears it, 12 dB
// down.
constexpr float kWidestPan = 0.75f;

// A sound of the game itself (a jingle, the bell) or of the ship: in the middle.
void PlaySfx(Game& game, SoundId id);
// A sound of a sprite, panned (with stereo on) by where the sprite stands across the
// view from the ship. The ship's own sprites sound in the middle.
void PlaySpriteSfx(Game& game, const Sprite& sprite, SoundId id);
// The pan of a sound of the sprite: 0 in the middle of the view, -kWidestPan at its left
// edge and beyond, kWidestPan at its right edge and beyond; 0 with stereo off.
float SpritePan(const Game& game, const Sprite& sprite);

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
