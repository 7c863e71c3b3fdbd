// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void MovePickup(Sprite& sprite) { (void)sprite; }
void MovePuffPickup(Sprite& sprite) { (void)sprite; }
void Game::CollectPickup(Sprite& pickup) { (void)pickup; }
