#pragma once
// The simulation's sounds: every sound the game makes goes through PlaySfx, which
// notes it for the script driver and the tests and hands it to the sound bank through
// the imports.

#include "game/resource_ids.h"

void PlaySfx(SoundId id);

// The ids asked for by PlaySfx since the last call, oldest first; returns how many
// were written (at most capacity).
int TakeSoundLog(int32_t* out, int capacity);
// Forgets every id noted so far.
void ClearSoundLog();
