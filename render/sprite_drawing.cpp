// Scaffolding: to be written by its owner.
#include "game/game.h"

void Game::DrawSprite(const Sprite& sprite) { (void)sprite; }
void Game::DrawSpriteAtOrigin(const Sprite& sprite) { (void)sprite; }
void Game::DrawSpriteShaded(const Sprite& sprite, const uint8_t* topColor, const uint8_t* bottomColor) { (void)sprite; (void)topColor; (void)bottomColor; }
void Game::DrawClouds() {}
