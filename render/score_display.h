#pragma once
// The odometer roll of the score display.

#include <cstdint>

struct ScoreRoll {
  bool active;
  int32_t fromScore;
  int32_t toScore;
  float startTime;
  float duration;
};

extern ScoreRoll scoreRoll;
