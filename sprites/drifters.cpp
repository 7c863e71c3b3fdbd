// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void MoveRocking(Sprite& sprite) { (void)sprite; }
void LaunchFace(Sprite& sprite) { (void)sprite; }
void MoveSpinning(Sprite& sprite) { (void)sprite; }
void LaunchRandomAngle(Sprite& sprite) { (void)sprite; }
void LaunchRandomFrame(Sprite& sprite) { (void)sprite; }
void KillDrifter(Sprite& sprite) { (void)sprite; }
