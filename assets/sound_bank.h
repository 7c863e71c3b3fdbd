#pragma once
// The game's 26 sound samples, decoded from their compiled-in Ogg Vorbis resources at
// start-up, on worker threads while the window comes up, and played fire-and-forget. The simulation
// asks for them through PlaySfx (game/sounds.h); the shell's imports hand those requests to
// PlayBankSound.

#include <cstdint>

#include "game/resource_ids.h"

// Whether LoadSounds may open a sound device (it may unless told otherwise). Without
// one every sound is silent and the game plays on as usual.
void AllowSoundDevice(bool allowed);
// Opens the mixer and starts decoding the bank on worker threads; returns at once.
void StartLoadingSounds();
// Waits for the decoders and puts every decoded sound into the mixer. The shell calls
// it once the first frame is up; a sound played earlier calls it first, so no sound is
// ever played before it is ready.
void FinishLoadingSounds();
// Both: opens the mixer and decodes the whole bank before it returns.
void LoadSounds();
// One playback of a decoded sound, panned as the imports' playSound says; silence when
// it is not loaded.
void PlayBankSound(SoundId id, float pan);
// Closes the mixer; the bank forgets every sample.
void CloseSounds();
