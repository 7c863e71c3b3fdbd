// Scaffolding: to be written by its owner.
#include "effects/sparks.h"
#include "game/game.h"

Spark sparks[kSparkCapacity];
SparkMotion sparkMotion[kSparkCapacity];
SparkBurst sparkBursts[kBurstCapacity];
bool burstOpen = false;
void Game::BeginSparkBurst(float pointSize, float fade, int32_t lifeTicks) { (void)pointSize; (void)fade; (void)lifeTicks; }
void Game::AddSpark(float x, float y, float vx, float vy, const uint8_t* color) { (void)x; (void)y; (void)vx; (void)vy; (void)color; }
void Game::EndSparkBurst() {}
void Game::UpdateSparks() {}
void Game::DrawSparks() {}
