// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void WaitForShip(Sprite& sprite) { (void)sprite; }
void MoveTeapot(Sprite& sprite) { (void)sprite; }
void LaunchTeapot(Sprite& sprite) { (void)sprite; }
void HitTeapot(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
void MoveShield(Sprite& sprite) { (void)sprite; }
