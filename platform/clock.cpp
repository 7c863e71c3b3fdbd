#include "platform/clock.h"

#include <SDL.h>

namespace {

bool manualClock = false;
int64_t manualCounter = 0;
int64_t manualFrequency = 1;

}  // namespace

int64_t ReadClockCounter() {
  if (manualClock) return manualCounter;
  return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t ReadClockFrequency() {
  if (manualClock) return manualFrequency;
  return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

void SetManualClock(int64_t counter, int64_t frequency) {
  manualClock = true;
  manualCounter = counter;
  manualFrequency = frequency > 0 ? frequency : 1;
}

void UseRealClock() { manualClock = false; }
