/*
 * Gathers the functions the running game calls for clock, sound, drawing and kept files into one
 * constant table, handed out by reference.
 */
#include "app/real_imports.h"

#include "app/kept_files.h"
#include "app/replay_watch.h"
#include "app/shell.h"
#include "assets/sound_bank.h"
#include "game/game.h"
#include "platform/audio.h"
#include "render/graphics.h"
#include "render/screens.h"
#include "render/shatter_sampling.h"

namespace {

// Filled by position: the entries must follow the order of GameImports' members, or a call reaches
// the wrong function.
constexpr GameImports kRealImports = {
    InitClock,           StartLoadingSounds, PlayBankSound,    SetMasterVolume,
    LoadedSheetGeometry, SampleSpritePixels, ScrollBackground, RebuildBackgroundEffect,
    MoveBackground,      DrawAttract,        DrawPlayFrame,    DrawNameEntry,
    KeepHighScores,      TakeKeptHighScores, KeepSettings,     TakeKeptSettings,
    KeepGameRecording,   WatchReplay,
};

}  // namespace

const GameImports& RealImports() {
  return kRealImports;
}
