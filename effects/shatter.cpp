// Scaffolding: to be written by its owner.
#include "effects/shatter.h"
#include "game/game.h"

uint8_t shatterPixels[kShatterGridMax * kShatterGridMax * 4];
const float shatterSpeeds[kShatterSpeedCount] = {2.0f, 2.0f, 4.0f, 2.0f, 1.0f};
void Game::ShatterSprite(Sprite& sprite, int32_t lifeTicks, float pointSize) { (void)sprite; (void)lifeTicks; (void)pointSize; }
