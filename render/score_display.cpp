// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "render/score_display.h"

ScoreRoll scoreRoll = {};
void Game::SetScoreDisplay(int32_t fromScore, int32_t toScore) { (void)fromScore; (void)toScore; }
void Game::UpdateScoreDisplay() {}
void Game::CreateScoreDigits() { lastSeenScore = -1; }
