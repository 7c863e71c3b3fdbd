// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void MoveShot(Sprite& sprite) { (void)sprite; }
void MovePuffShot(Sprite& sprite) { (void)sprite; }
void LaunchPlayerShot(Sprite& sprite) { (void)sprite; }
void LaunchEnemyShot(Sprite& sprite) { (void)sprite; }
Sprite* Game::FireShot(int32_t classId, float x, float y, float vx, float vy, int32_t timer, int32_t hitMask) { (void)classId; (void)x; (void)y; (void)vx; (void)vy; (void)timer; (void)hitMask; return nullptr; }
