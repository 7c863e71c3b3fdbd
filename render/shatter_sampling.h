#pragma once
// The shatter's pixels worked out on the CPU: what rendering the sprite alone into the
// scratch corner and reading it back would give, sampled from the kept copy of its
// sheet, with no drawing and no read-back.

#include <cstdint>

class Game;
struct Sprite;

// The same grid as the capture through GL (render/shatter_capture.h): the square the
// sprite covers at the HUD's scale in the 512 x 384 scratch corner, at most 64 pixels
// on an edge, RGBA rows lowest first, each pixel the sheet's texels filtered as the
// driver filters them, tinted by the sprite's colour and blended over black. Returns
// the edge, or 0 when nothing could be read.
int32_t SampleSpritePixels(const Game& game, const Sprite& sprite, uint8_t* pixels);
