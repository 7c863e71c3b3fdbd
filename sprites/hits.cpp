// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void HitPlain(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
void HitFace(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
void HitAsterisk(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
void HitCaffeineMolecule(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
void HitCup(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
void HitArmoured(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
void HitInvulnerable(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
void HitPickup(Sprite& sprite, bool byShot) { (void)sprite; (void)byShot; }
