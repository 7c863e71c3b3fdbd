#pragma once
// The imports of the game as it ships: the shell's clock, the sound bank, the loaded
// textures, the renderer's capture and screens, and the kept files.

#include "game/imports.h"

const GameImports& RealImports();
