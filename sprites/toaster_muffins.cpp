// Scaffolding: to be written by its owner.
#include "game/game.h"
#include "sprites/behaviours.h"

void LaunchToaster(Sprite& sprite) { (void)sprite; }
void MoveToaster(Sprite& sprite) { (void)sprite; }
void KillToaster(Sprite& sprite) { (void)sprite; }
void MovePoppingMuffin(Sprite& sprite) { (void)sprite; }
void MoveMuffin(Sprite& sprite) { (void)sprite; }
void Game::PopMuffins(Sprite& toaster) { (void)toaster; }
