#pragma once
// The names of the game's images and sounds, as the simulation refers to them: a
// sprite class names the sheet it is cut from, a behaviour names the sound it makes.
// The presentation decodes and plays them (assets/textures.*, assets/sound_bank.*).

#include <cstdint>

// The ten images, by resource name.
enum TextureId : int32_t {
  PNG_LOGO = 0,
  PNG_COMPANY = 1,
  PNG_SPRITES32 = 2,
  PNG_SPRITES48 = 3,
  PNG_SPRITES64 = 4,
  PNG_TEAPOTS = 5,
  PNG_SCORENUMBERS = 6,
  PNG_RADAR = 7,
  PNG_CLOUDS = 8,
  PNG_COMIC52 = 9,
};
constexpr int kTextureCount = 10;

// Every sound of the game, once, in the order of their ids: its resource name (which is
// also its id's name), the priority a playback of it starts at, and how many playbacks
// of it may sound at once.
// clang-format off
#define VORPLEN_SOUND_TABLE(SOUND) \
  SOUND(SND_Startup,         5, 1) \
  SOUND(SND_ShipDebut,       5, 1) \
  SOUND(SND_Thrust,          1, 2) \
  SOUND(SND_Shield,          1, 2) \
  SOUND(SND_BadGuyDebut,     3, 6) \
  SOUND(SND_Firing,          2, 2) \
  SOUND(SND_EnemyFires,      3, 6) \
  SOUND(SND_DudBullet,       2, 6) \
  SOUND(SND_ShipExplodes,    2, 1) \
  SOUND(SND_Explosion,       2, 4) \
  SOUND(SND_PavOuch,         2, 4) \
  SOUND(SND_BreakRings,      2, 4) \
  SOUND(SND_YummyConsume,    3, 2) \
  SOUND(SND_LevelCompletion, 4, 1) \
  SOUND(SND_ExtraShip,       4, 1) \
  SOUND(SND_HighScore1,      5, 1) \
  SOUND(SND_BELL,            2, 2) \
  SOUND(SND_CLUNK,           2, 2) \
  SOUND(SND_NO,              2, 2) \
  SOUND(SND_POP,             2, 2) \
  SOUND(SND_YES,             2, 2) \
  SOUND(SND_CYMBAL,          2, 2) \
  SOUND(SND_ChineseGong,     2, 1) \
  SOUND(SND_EnemyFire2,      4, 6) \
  SOUND(SND_ToasterPop,      3, 2) \
  SOUND(SND_MixerTaunt,      2, 2)
// clang-format on

// The twenty-six sounds, by resource name.
enum SoundId : int32_t {
#define VORPLEN_SOUND_ID(name, priority, mostPlaybacks) name,
  VORPLEN_SOUND_TABLE(VORPLEN_SOUND_ID)
#undef VORPLEN_SOUND_ID
};
#define VORPLEN_SOUND_ONE(name, priority, mostPlaybacks) +1
constexpr int kSoundCount = 0 VORPLEN_SOUND_TABLE(VORPLEN_SOUND_ONE);
#undef VORPLEN_SOUND_ONE

// A sound's row of the table: what the sound bank loads it by and plays it with, and the
// name the art and sound generator writes it under.
struct SoundRow {
  const char* name;       // resource name: data/NAME.ogg
  int32_t priority;       // a playback's priority when it starts
  int32_t mostPlaybacks;  // how many playbacks of it may sound at once
};

inline constexpr SoundRow kSoundRows[kSoundCount] = {
#define VORPLEN_SOUND_ROW(name, priority, mostPlaybacks) {#name, priority, mostPlaybacks},
    VORPLEN_SOUND_TABLE(VORPLEN_SOUND_ROW)
#undef VORPLEN_SOUND_ROW
};
