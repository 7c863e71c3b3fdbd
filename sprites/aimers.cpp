// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void LaunchEnemy(Sprite& sprite) { (void)sprite; }
void MoveSaucer(Sprite& sprite) { (void)sprite; }
void MovePercolator(Sprite& sprite) { (void)sprite; }
void LaunchSugarCube(Sprite& sprite) { (void)sprite; }
void MoveSugarCube(Sprite& sprite) { (void)sprite; }
void LaunchCroissant(Sprite& sprite) { (void)sprite; }
void MoveCroissant(Sprite& sprite) { (void)sprite; }
