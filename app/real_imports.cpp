#include "app/real_imports.h"

#include "app/shell.h"
#include "assets/sound_bank.h"
#include "game/game.h"
#include "render/graphics.h"
#include "render/screens.h"
#include "render/shatter_capture.h"

namespace {

void RebuildTheBackground() {
  if (theGame != nullptr) RebuildBackgroundEffect(*theGame);
}

constexpr GameImports kRealImports = {
    InitClock,
    LoadSounds,
    PlayBankSound,
    LoadedSheetGeometry,
    CaptureSpritePixels,
    ScrollBackground,
    RebuildTheBackground,
    DrawAttract,
    DrawPlayFrame,
    DrawNameEntry,
};

}  // namespace

const GameImports& RealImports() { return kRealImports; }
