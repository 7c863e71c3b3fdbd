#pragma once
// The fingerprint of the game's simulation, which a recording names beside the game's
// version, so that a replay knows it meets the very game that recorded it: a 64-bit
// hash of the class table, the tuning numbers the simulation's files share and the
// outcome of a short game played headless through the null imports by a fixed hand.
// Any change to how the game plays that the hand meets changes it.

#include <cstdint>

// Worked out on the first call (a few milliseconds of play), then kept.
uint64_t SimulationFingerprint();

// "recorded by vorplen 1.0.0; this is 1.1.0: the game has changed since" when a
// recording of version `version` and fingerprint `fingerprint` was not made by this
// game; false (out untouched) when it was.
bool RecordedByAnotherGame(const char* version, uint64_t fingerprint, char* out, int outSize);
