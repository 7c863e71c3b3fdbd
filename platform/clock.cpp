/*
 * Serves time from SDL's performance counter, or from fixed numbers while the manual switch is on;
 * the real-clock functions ignore that switch.
 */
#include "platform/clock.h"

#include <SDL.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr int64_t kLongestWaitSeconds = 1;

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

void WaitForClockCounter(int64_t counter) {
  if (manualClock) return;
  WaitForRealClockCounter(counter);
}

int64_t ReadRealClockCounter() {
  return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t ReadRealClockFrequency() {
  return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

void WaitForRealClockCounter(int64_t counter) {
  auto frequency = static_cast<int64_t>(SDL_GetPerformanceFrequency());
  int64_t counts = counter - static_cast<int64_t>(SDL_GetPerformanceCounter());
  if (counts <= 0 || frequency <= 0) return;
  if (counts > kLongestWaitSeconds * frequency) counts = kLongestWaitSeconds * frequency;
  // The nanosecond field must stay below one second, so whole seconds are split off: 250 counts at
  // 1000 per second give 0 s and 250000000 ns, a capped wait 1 s and 0 ns.
  timespec wait = {static_cast<time_t>(counts / frequency),
                   static_cast<long>(counts % frequency * kNanosecondsPerSecond / frequency)};
  // A signal ends the sleep early with EINTR; sleeping on for what is left keeps the wait whole.
  timespec left = {};
  while (nanosleep(&wait, &left) != 0 && errno == EINTR) wait = left;
}

void SetManualClock(int64_t counter, int64_t frequency) {
  manualClock = true;
  manualCounter = counter;
  // Zero or less becomes 1, so a caller can divide by the frequency.
  manualFrequency = frequency > 0 ? frequency : 1;
}

void UseRealClock() {
  manualClock = false;
}
