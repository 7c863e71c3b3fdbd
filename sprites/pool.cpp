// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/sprite.h"

void ResetSpriteRecord(Sprite& sprite) { (void)sprite; }
void InitSprite(Sprite& sprite, int32_t classId, float x, float y, float vx, float vy, int32_t frame, bool noLaunch) { (void)sprite; (void)classId; (void)x; (void)y; (void)vx; (void)vy; (void)frame; (void)noLaunch; }
void SetSpriteClass(Sprite& sprite, int32_t classId, bool noLaunch) { (void)sprite; (void)classId; (void)noLaunch; }
void SetFrame(Sprite& sprite, int32_t frame) { (void)sprite; (void)frame; }
void SetFrameOffset(Sprite& sprite, int32_t frame, float du, float dv) { (void)sprite; (void)frame; (void)du; (void)dv; }
void Game::ClearSprites() {}
Sprite* Game::SpawnSprite(int32_t classId, float x, float y, float vx, float vy, int32_t frame) { (void)classId; (void)x; (void)y; (void)vx; (void)vy; (void)frame; return nullptr; }
Sprite* Game::SpawnSpriteWithoutLaunch(int32_t classId, float x, float y, float vx, float vy, int32_t frame) { (void)classId; (void)x; (void)y; (void)vx; (void)vy; (void)frame; return nullptr; }
void Game::KillSprite(Sprite& sprite) { (void)sprite; }
void Game::CompactSprites() {}
void Game::UpdateSprite(Sprite& sprite) { (void)sprite; }
