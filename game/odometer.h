#pragma once
// The odometer roll of the score display: from which score to which, since when and
// for how long. The HUD turns its six digits to the roll's reading as it draws them.

#include <cstdint>

struct ScoreRoll {
  bool active;
  int32_t fromScore;
  int32_t toScore;
  double startTime;  // seconds of the game clock
  float duration;    // seconds
};

extern ScoreRoll scoreRoll;

// No roll running.
void ResetScoreRoll();
// While the game is paused: the roll's clock moves on with the game's, so it stands.
void HoldScoreRoll(double seconds);
