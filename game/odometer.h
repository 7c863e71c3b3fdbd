#pragma once
// The score display: odometer digits (six, and one more for each place a larger score
// needs), and the roll that carries them from the old score to the new one over two
// seconds and rings the bell when they come to rest.

#include <cstdint>
#include <span>

#include "sprites/sprite.h"

class Game;

constexpr int kScoreDigitCount = 6;  // the digits every score shows, leading zeros too
constexpr int kScoreDigitMost = 10;  // enough for any score a 32-bit count holds

struct ScoreRoll {
  bool active;
  int32_t fromScore;
  int32_t toScore;
  double startTime;  // seconds of the game clock
  float duration;    // seconds
};

// The digits are made, placed and turned only by the operations of game/odometer.cpp.
class Odometer {
 public:
  Odometer();
  // The digits shown, left (the highest place) to right (the units), in HUD units.
  std::span<const Sprite> Digits() const {
    return {digits + (kScoreDigitMost - shown), static_cast<size_t>(shown)};
  }

  // Starts a roll from fromScore toward toScore, or stretches the running one to end
  // two seconds from now at the new target (it keeps its start and its starting score).
  void RollTo(double now, int32_t fromScore, int32_t toScore);
  // The roll has come to rest.
  void Stop() { roll.active = false; }
  // While the game is paused: the roll's clock moves on with the game's, so it stands.
  void Hold(double seconds) { roll.startTime += seconds; }
  const ScoreRoll& Roll() const { return roll; }

 private:
  friend void CreateScoreDigits(Game& game);
  friend void PlaceScoreDigits(Game& game);
  friend void UpdateScoreDisplay(Game& game);

  Sprite digits[kScoreDigitMost];  // by place, the highest first: the units are the last
  int32_t shown = kScoreDigitCount;
  ScoreRoll roll = {};
};
