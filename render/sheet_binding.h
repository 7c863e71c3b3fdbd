#pragma once
// The GL texture behind an image of the game, or 0 while none is loaded.

#include <cstdint>

#include "assets/textures.h"
#include "game/game.h"

inline uint32_t SheetGlName(int32_t sheet) {
  if (theGame == nullptr || theGame->textures == nullptr) return 0;
  if (sheet < 0 || sheet >= kTextureCount) return 0;
  return theGame->textures[sheet].glName;
}
