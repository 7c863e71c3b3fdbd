#pragma once
// Sprites as textured, alpha-blended squares cut from their sheets, and the faint
// cloud backdrop behind the world.

#include <cstdint>

class Game;
struct Sprite;

// One sprite in the world view, where smooth motion draws it (render/motion_blend.h):
// at the copy of that position nearest the camera. Its alpha is scaled by the fade.
void DrawSprite(const Game& game, const Sprite& sprite);
// The sprite's square on the current origin, unrotated and in exactly its own colour:
// what the pixel shatter reads back.
void DrawSpriteAtOrigin(const Sprite& sprite);
// At the stored position with no wrap (the HUD digits), shaded from the bottom colour
// to the top colour; the fade does not apply.
void DrawSpriteShaded(const Sprite& sprite, const uint8_t* topColor, const uint8_t* bottomColor);
// The backdrop: 3 x 3 copies of the world rectangle around the origin.
void DrawClouds(const Game& game);
