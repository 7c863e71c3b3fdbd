/*
 * Supplies a table of game imports whose calls do nothing and answer with "nothing there": false,
 * 0, no news or no replay key. Callers therefore take their ordinary empty paths.
 */
#include "game/imports.h"

namespace {

void NoClock() {}
void NoSounds() {}
void Silence(SoundId, float) {}
void NoVolume(float) {}
bool NoSheet(int32_t, SheetGeometry*) {
  return false;
}
int32_t NothingCaptured(const Game&, const Sprite&, uint8_t*) {
  return 0;
}
void NoScroll(float, float) {}
void NoBackground(const Game&) {}
void NoScreen(const Game&) {}
void NothingToKeep(const HighScoreEntry (&)[kHighScoreRows]) {}
SaveNews NoScoresNews(HighScoreEntry (&)[kHighScoreRows]) {
  return SaveNews::None;
}
void NoSettingsToKeep(const Settings&) {}
SaveNews NoSettingsNews(Settings&) {
  return SaveNews::None;
}
uint64_t NoRecording(const HighScoreEntry&) {
  return kNoReplay;
}
bool NoReplayShown(const HighScoreEntry*, ReplayWatch) {
  return false;
}

// Entries match the members of GameImports by position. Neighbours with the same signature share a
// stub, so the compiler can't notice two of them swapped; a member left off the end would be a
// null pointer.
constexpr GameImports kNullImports = {
    NoClock,       NoSounds,     Silence,          NoVolume,       NoSheet,     NothingCaptured,
    NoScroll,      NoBackground, NoBackground,     NoScreen,       NoScreen,    NoScreen,
    NothingToKeep, NoScoresNews, NoSettingsToKeep, NoSettingsNews, NoRecording, NoReplayShown,
};

}  // namespace

const GameImports& NullImports() {
  return kNullImports;
}
