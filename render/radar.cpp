// Scaffolding: to be written by its owner.
#include "game/game.h"

void Game::DrawRadar() {}
void Game::DrawRadarBlip(const Sprite& sprite) { (void)sprite; }
