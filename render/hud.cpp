// Scaffolding: to be written by its owner.
#include "game/game.h"

void Game::DrawHud() {}
