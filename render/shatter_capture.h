#pragma once
// The shatter's capture: a sprite rendered alone into a corner of the back buffer and
// read back.

#include <cstdint>

class Game;
struct Sprite;

// Draws the sprite alone at the HUD's scale into the lower-left 512 x 384 pixels of
// the back buffer and reads back the square its picture covers (at most 64 pixels
// on an edge; what lies outside the window reads as black) into pixels, lowest row
// first. Returns the edge of the grid, or 0 when nothing could be read. The frame
// being drawn is not disturbed: the viewport is the window's again afterwards.
int32_t CaptureSpritePixels(const Game& game, const Sprite& sprite, uint8_t* pixels);
