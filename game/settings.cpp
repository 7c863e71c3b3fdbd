// The settings of a first start, and keeping the settings once one changes.

#include "game/settings.h"

#include "game/controls.h"
#include "game/game.h"
#include "game/volume.h"

Settings DefaultSettings() {
  Settings settings{};
  settings.volume = kHighestVolume;
  settings.startIn = kStartInAsk;
  settings.smoothMotion = kSmoothMotionOn;
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    settings.bindings[action] = kControlRows[action].defaultKeys;
  }
  return settings;
}

void Game::KeepSettings() {
  imports->keepSettings(settings);
  imports->setSoundVolume(VolumeGain(settings.volume));
}

// What another copy of the game changed comes in with a finished save, and is heard at
// once.
void Game::TakeKeptSettings() {
  SaveNews news = imports->takeKeptSettings(settings);
  if (news == SaveNews::None) return;
  if (news == SaveNews::Failed) SetStatusMessage("%s", kSettingsNotSaved);
  imports->setSoundVolume(VolumeGain(settings.volume));
}
