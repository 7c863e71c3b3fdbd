#pragma once
// The graphics made for each GL context: the textures, the text printer and the
// background effect, and the GL state and projection of the window. InitGraphics makes
// them once the window's context is current; ReleaseGraphics frees them before the
// context goes. The Game holds none of them.

#include <cstdint>

#include "game/imports.h"
#include "game/random.h"

class Game;
class TextPrinter;
class BackgroundEffect;
struct TextureEntry;

// Sprite angles are degrees, as GL's rotations take them; the CPU's own turns (the
// batched sprite pass, the shatter's sample) convert with this.
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Where the drawing goes in the window: the view's shape, as large as it fits, centred
// (black bars at the sides or at the top and bottom where the shapes differ).
struct DrawingArea {
  int32_t x, y;           // pixels from the window's lower left
  int32_t width, height;  // pixels
};

// The seed of the stars' own random source, once for the program.
constexpr uint32_t kStarSeed = 20260101;

struct Graphics {
  TextureEntry* textures = nullptr;  // kTextureCount entries, or null
  TextPrinter* textPrinter = nullptr;
  BackgroundEffect* backgroundEffect = nullptr;
  int32_t backgroundKind = 0;  // what InitGraphics makes: 0 the starfield
  DrawingArea area = {0, 0, 1, 1};
  // The stars' draws: the drawing's own, so that how many frames are drawn, in which
  // window, never moves the game's random source.
  RandomSource starRandom{kStarSeed};
};

// The graphics of the current context, one for the program.
extern Graphics graphics;

// The GL state, the textures, the text printer and the background, for the context that
// is current.
bool InitGraphics(const Game& game);
void ReleaseGraphics();
// The largest area of the view's shape (shapeWidth x shapeHeight) that fits a window
// of windowWidth x windowHeight pixels, centred; at least a pixel each way.
DrawingArea FitDrawingArea(int windowWidth, int windowHeight, int shapeWidth, int shapeHeight);
// The window's client area is windowWidth x windowHeight pixels and the game's view is
// shaped shapeWidth x shapeHeight: the drawing goes to the view's shape fitted into the
// window (the viewport and the perspective), and the background is seeded afresh.
void Reshape(int windowWidth, int windowHeight, int shapeWidth, int shapeHeight);
// The window's perspective for a frame of width x height pixels, loaded into the
// current matrix (the projection): 45 degrees up and down, as the background and the
// logo are drawn in.
void LoadPerspective(int width, int height);
// Key B: a fresh background effect, seeded at once.
void RebuildBackgroundEffect(const Game& game);
// The background moves on by one frame, before the frame is drawn.
void MoveBackground(const Game& game);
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
