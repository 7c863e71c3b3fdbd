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

// The twenty-six sounds, by resource name.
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
