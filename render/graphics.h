#pragma once
// The graphics made for each GL context: the textures, the text printer and the
// background effect, and the GL state and projection of the window. InitGraphics makes
// them once the window's context is current; ReleaseGraphics frees them before the
// context goes. The Game holds none of them.

#include <cstdint>

#include "game/imports.h"

class Game;
class RandomSource;
class TextPrinter;
class BackgroundEffect;
struct TextureEntry;

// Sprite angles are degrees, as GL's rotations take them; the CPU's own turns (the
// batched sprite pass, the shatter's sample) convert with this.
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

struct Graphics {
  TextureEntry* textures = nullptr;  // kTextureCount entries, or null
  TextPrinter* textPrinter = nullptr;
  BackgroundEffect* backgroundEffect = nullptr;
  int32_t backgroundKind = 0;  // what InitGraphics makes: 0 the starfield
};

// The graphics of the current context, one for the program.
extern Graphics graphics;

// The GL state, the textures, the text printer and the background (seeded with draws of
// the game's random source), for the context that is current.
bool InitGraphics(const Game& game, RandomSource& random);
void ReleaseGraphics();
// The window's client area is now width x height pixels (the game has been told):
// viewport, perspective and a reseeded background.
void Reshape(RandomSource& random, int width, int height);
// The window's perspective for a frame of width x height pixels, loaded into the
// current matrix (the projection): 45 degrees up and down, as the background and the
// logo are drawn in.
void LoadPerspective(int width, int height);
// Key B: a fresh background effect, seeded at once.
void RebuildBackgroundEffect(const Game& game, RandomSource& random);
// The background moves on by one frame, before the frame is drawn (its stars are reborn
// with draws of the game's random source).
void MoveBackground(const Game& game, RandomSource& random);
// Moves the background with the camera's jump across the world's wrap.
void ScrollBackground(float dx, float dy);

// The GL texture of an image, or 0 while none is loaded.
uint32_t SheetGlName(int32_t sheet);
// Where a loaded image that is no sprite sheet has ink, as fractions of its width and
// height from the top-left corner; false while it is not loaded.
struct InkFractions {
  float left, top, right, bottom;
};
bool LoadedInk(int32_t sheet, InkFractions* out);
// The decoded size and cells of a loaded image; false while it is not loaded.
bool LoadedSheetGeometry(int32_t sheet, SheetGeometry* out);
