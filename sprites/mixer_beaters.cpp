// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void LaunchMixer(Sprite& sprite) { (void)sprite; }
void MoveMixer(Sprite& sprite) { (void)sprite; }
void KillMixer(Sprite& sprite) { (void)sprite; }
void MoveBeater(Sprite& sprite) { (void)sprite; }
Sprite* Game::SpawnBeater(float x, float y, int32_t variant) { (void)x; (void)y; (void)variant; return nullptr; }
