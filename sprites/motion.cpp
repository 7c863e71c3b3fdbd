// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

void MoveAndWrap(Sprite& sprite) { (void)sprite; }
void Animate(Sprite& sprite) { (void)sprite; }
void MoveAndAnimate(Sprite& sprite) { (void)sprite; }
bool CirclesTouch(const Sprite& a, const Sprite& b) { (void)a; (void)b; return false; }
int32_t Sector16(Vec2 v) { (void)v; return 0; }
int32_t Facing8(Vec2 v) { (void)v; return 0; }
int32_t TurnFacingToward(int32_t facing, int32_t target, int32_t ringSize) { (void)target; (void)ringSize; return facing; }
int32_t RandomOffAxisHeading() { return 1; }
float Game::WrappedOffset(Vec2 p, Vec2 q, Vec2* outUnit, Vec2* outDelta) const { (void)p; (void)q; (void)outUnit; (void)outDelta; return 0.001f; }
float Game::DistanceToCamera(const Sprite& sprite, Vec2* outUnit) const { (void)sprite; (void)outUnit; return 0.001f; }
