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
  settings.stereo = kStereoOn;
  settings.debugKeys = kDebugKeysOff;
  settings.display = kDisplayWithWindow;
  settings.vsync = kVsyncOn;
  settings.windowX = settings.windowY = 0;
  settings.windowWidth = settings.windowHeight = kNoWindowPlace;
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    settings.bindings[action] = kControlRows[action].defaultKeys;
    settings.padBindings[action] = kControlRows[action].defaultPadInputs;
  }
  return settings;
}

void KeepSettings(Game& game) {
  game.imports->keepSettings(game.settings);
  game.imports->setSoundVolume(VolumeGain(game.settings.volume));
}

// What another copy of the game changed comes in with a finished save, and is heard at
// once.
void TakeKeptSettings(Game& game) {
  SaveNews news = game.imports->takeKeptSettings(game.settings);
  if (news == SaveNews::None) return;
  if (news == SaveNews::Failed) game.messages.SetStatus("%s", kSettingsNotSaved);
  game.imports->setSoundVolume(VolumeGain(game.settings.volume));
}
