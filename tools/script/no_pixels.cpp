/*
 * Switches off pixel work in three independent places: the software renderer's threads, the game's
 * sprite capture and the GL rasterizer.
 */
#include "tools/script/no_pixels.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

namespace {

// glGetError reports one error a call; a context never holds more than a few.
constexpr int kMostPendingErrors = 16;

GameImports importsWithoutPixels;

}  // namespace

void StartNoRasterizerThreads() {
  setenv("LP_NUM_THREADS", "0", 0);
}

void ReadNoPixels(Game& game) {
  importsWithoutPixels = *game.imports;
  importsWithoutPixels.captureSprite = NullImports().captureSprite;
  game.imports = &importsWithoutPixels;
}

bool DiscardPixels() {
  // Errors left by earlier calls are drained first, or the check below would blame glEnable for
  // them; the bound ends the loop even if errors keep coming.
  for (int i = 0; i < kMostPendingErrors && glGetError() != GL_NO_ERROR; ++i) {}
  glEnable(GL_RASTERIZER_DISCARD);
  if (glGetError() == GL_NO_ERROR && glIsEnabled(GL_RASTERIZER_DISCARD) == GL_TRUE) return true;
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  fprintf(stderr, "vorplen-script: --no-pixels needs GL 3.0 (this context: %s)\n",
          version != nullptr ? version : "unknown");
  return false;
}
