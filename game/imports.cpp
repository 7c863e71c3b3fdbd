#include "game/imports.h"

namespace {

void NoClock() {}
void NoSounds() {}
void Silence(SoundId) {}
void NoVolume(float) {}
bool NoSheet(int32_t, SheetGeometry*) {
  return false;
}
int32_t NothingCaptured(const Game&, const Sprite&, uint8_t*) {
  return 0;
}
void NoScroll(float, float) {}
void NoBackground() {}
void NoScreen(Game&) {}
bool NothingToKeep(HighScoreEntry (&)[kHighScoreRows]) {
  return true;
}
bool NoSettingsToKeep(Settings&) {
  return true;
}

constexpr GameImports kNullImports = {
    NoClock,      NoSounds, Silence,  NoVolume, NoSheet,       NothingCaptured,  NoScroll,
    NoBackground, NoScreen, NoScreen, NoScreen, NothingToKeep, NoSettingsToKeep,
};

}  // namespace

const GameImports& NullImports() {
  return kNullImports;
}
