// Scaffolding: to be written by its owner.
#include "game/game.h"

void Game::DrawAttract() {}
void Game::DrawPlayFrame() {}
void Game::DrawNameEntry() { AdvanceCameraTween(); }
void Game::DrawHighScores() {}
