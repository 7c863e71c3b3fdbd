#pragma once
// The high-resolution counter behind the game's clock. A driver may supply its own
// counter in place of the real one.

#include <cstdint>

// A monotonic count and its counts per second.
int64_t ReadClockCounter();
int64_t ReadClockFrequency();

// Sleeps until the counter reads `counter` (at once when it already does, and never
// longer than a second). A driver's own counter never waits.
void WaitForClockCounter(int64_t counter);

// From now on the counter reads `counter` at `frequency` counts per second, until the
// next call or UseRealClock().
void SetManualClock(int64_t counter, int64_t frequency);
void UseRealClock();

// The real counter and its frequency, whatever a driver supplies: what a timedemo
// measures with and a played demo keeps its pace by.
int64_t ReadRealClockCounter();
int64_t ReadRealClockFrequency();
// Sleeps until the real counter reads `counter` (at once when it already does, and
// never longer than a second).
void WaitForRealClockCounter(int64_t counter);
