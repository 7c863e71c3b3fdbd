#pragma once
// The game's 26 sound samples, decoded from their compiled-in Ogg Vorbis resources at
// start-up and played fire-and-forget.

#include <cstdint>

enum SoundId : int32_t {
  SND_Startup = 0,
  SND_ShipDebut = 1,
  SND_Thrust = 2,
  SND_Shield = 3,
  SND_BadGuyDebut = 4,
  SND_Firing = 5,
  SND_EnemyFires = 6,
  SND_DudBullet = 7,
  SND_ShipExplodes = 8,
  SND_Explosion = 9,
  SND_PavOuch = 10,
  SND_BreakRings = 11,
  SND_YummyConsume = 12,
  SND_LevelCompletion = 13,
  SND_ExtraShip = 14,
  SND_HighScore1 = 15,
  SND_BELL = 16,
  SND_CLUNK = 17,
  SND_NO = 18,
  SND_POP = 19,
  SND_YES = 20,
  SND_CYMBAL = 21,
  SND_ChineseGong = 22,
  SND_EnemyFire2 = 23,
  SND_ToasterPop = 24,
  SND_MixerTaunt = 25,
};
constexpr int kSoundCount = 26;

struct SoundResource {
  uint32_t params;   // byte 0: default priority; byte 1: most simultaneous playbacks
  const char* name;  // resource name
};
extern const SoundResource soundResources[kSoundCount];

void LoadSounds();
void PlaySfx(SoundId id);
void CloseSounds();

// The ids asked for by PlaySfx since the last call, oldest first, for the script
// driver and the tests; returns how many were written (at most capacity).
int TakeSoundLog(int32_t* out, int capacity);
