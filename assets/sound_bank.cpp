// Scaffolding: to be written by its owner.
#include "assets/sound_bank.h"

const SoundResource soundResources[kSoundCount] = {};
void LoadSounds() {}
void PlaySfx(SoundId id) { (void)id; }
void CloseSounds() {}
int TakeSoundLog(int32_t* out, int capacity) { (void)out; (void)capacity; return 0; }
