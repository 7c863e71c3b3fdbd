#pragma once
// The score display: six odometer digits, and the roll that carries them from the old
// score to the new one over two seconds and rings the bell when they come to rest.

#include <cstdint>

#include "sprites/sprite.h"

class Game;

constexpr int kScoreDigitCount = 6;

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
  // Left (hundred-thousands) to right, in HUD units.
  const Sprite (&Digits() const)[kScoreDigitCount] { return digits; }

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

  Sprite digits[kScoreDigitCount];
  ScoreRoll roll = {};
};
