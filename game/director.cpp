// Scaffolding: to be written by its owner.
#include "game/game.h"

void Game::SetupLevel() {}
void Game::NextLevel() {}
void Game::CheckScoreMilestones() {}
void Game::RunDirector() {}
void Game::SpawnDrifter(int32_t classId) { (void)classId; }
Sprite* Game::SpawnAtRandom(int32_t classId) { (void)classId; return nullptr; }
void Game::SpawnPickup() {}
void Game::SpawnBigPickup() {}
void Game::NextShip() {}
void Game::EndGame() {}
