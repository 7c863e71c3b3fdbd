// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void MoveDebris(Sprite& sprite) { (void)sprite; }
void LaunchExplosion(Sprite& sprite) { (void)sprite; }
void LaunchShockwave(Sprite& sprite) { (void)sprite; }
void MoveGongShake(Sprite& sprite) { (void)sprite; }
void LaunchGongShake(Sprite& sprite) { (void)sprite; }
Sprite* Game::SpawnDebris(Sprite& parent, int32_t classId, float scaleFactor, float fadeFactor) { (void)parent; (void)classId; (void)scaleFactor; (void)fadeFactor; return nullptr; }
Sprite* Game::SpawnGongShake() { return nullptr; }
