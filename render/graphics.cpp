// The per-context graphics: GL set-up, textures, text printer and background, and the
// window's projection.

#include "render/graphics.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdint>

#include "assets/textures.h"
#include "game/game.h"
#include "render/background.h"
#include "render/text.h"

// Holds the one set of drawing objects tied to the GL context and keeps the view matched to the
// window. InitGraphics needs a current context and comes before any drawing; ReleaseGraphics runs
// while that context still exists. In between, Reshape refits the viewport and projection, and the
// background calls act on whichever effect is present. The sheet lookups index the texture table
// and report 0 or false while it is absent.
Graphics graphics;

namespace {

constexpr float kPerspectiveFovDegrees = 45.0f;
constexpr float kPerspectiveNear = 0.1f;
constexpr float kPerspectiveFar = 1000.0f;

}  // namespace

bool InitGraphics(const Game& game) {
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_TEXTURE_2D);
  graphics.textures = LoadTextures();
  graphics.textPrinter = new TextPrinter();
  graphics.textPrinter->SetTextSize(kDefaultTextSize);
  // The factory may give no effect, so each use of the pointer tests it for null first.
  graphics.backgroundEffect = MakeBackgroundEffect(graphics.backgroundKind, game);
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Setup(graphics.starRandom);
  return true;
}

void ReleaseGraphics() {
  delete graphics.backgroundEffect;
  graphics.backgroundEffect = nullptr;
  ReleaseTextures(graphics.textures);
  graphics.textures = nullptr;
  delete graphics.textPrinter;
  graphics.textPrinter = nullptr;
}

DrawingArea FitDrawingArea(int windowWidth, int windowHeight, int shapeWidth, int shapeHeight) {
  int64_t window[2] = {std::max(windowWidth, 1), std::max(windowHeight, 1)};
  int64_t shape[2] = {std::max(shapeWidth, 1), std::max(shapeHeight, 1)};
  // The shape's width fills the window's unless that makes it too tall.
  int64_t width = window[0];
  // The products are 64-bit so that large sizes cannot overflow. With a 1920 x 1080 window and a
  // 4:3 shape, full width would need a height of 1440, which is over 1080; the height becomes
  // 1080, the width 1440, and x is 240.
  int64_t height = window[0] * shape[1] / shape[0];
  if (height > window[1]) {
    height = window[1];
    width = window[1] * shape[0] / shape[1];
  }
  // Integer division can round a very long or thin shape down to 0: a 100:1 shape in a 10 x 10
  // window gives height 0, raised here to 1.
  width = std::max<int64_t>(width, 1);
  height = std::max<int64_t>(height, 1);
  return {static_cast<int32_t>((window[0] - width) / 2),
          static_cast<int32_t>((window[1] - height) / 2), static_cast<int32_t>(width),
          static_cast<int32_t>(height)};
}

void Reshape(int windowWidth, int windowHeight, int shapeWidth, int shapeHeight) {
  graphics.area = FitDrawingArea(windowWidth, windowHeight, shapeWidth, shapeHeight);
  const DrawingArea& area = graphics.area;
  glViewport(area.x, area.y, area.width, area.height);
  // LoadPerspective writes to whichever matrix is current, so the projection has to be selected
  // first. Model-view is selected again afterwards because the rest of the drawing expects it.
  glMatrixMode(GL_PROJECTION);
  LoadPerspective(area.width, area.height);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Setup(graphics.starRandom);
}

void LoadPerspective(int width, int height) {
  // Avoids dividing by zero in the aspect ratio.
  int h = height == 0 ? 1 : height;
  glLoadIdentity();
  gluPerspective(kPerspectiveFovDegrees, static_cast<double>(width) / h, kPerspectiveNear,
                 kPerspectiveFar);
}

void RebuildBackgroundEffect(const Game& game) {
  // The kind is stored as well as used, so that a later InitGraphics makes this same background.
  graphics.backgroundKind = 0;
  if (graphics.backgroundEffect != nullptr) {
    graphics.backgroundEffect->Close();
    delete graphics.backgroundEffect;
    graphics.backgroundEffect = nullptr;
  }
  graphics.backgroundEffect = MakeBackgroundEffect(0, game);
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Setup(graphics.starRandom);
}

// Before the frame is drawn, in the view the screen draws the background in: the play
// screen's stars follow the camera while there is a ship; the title screens' stand
// round the eye. Paused, nothing moves.
void MoveBackground(const Game& game) {
  if (graphics.backgroundEffect == nullptr || game.clock.paused) return;
  bool playScreen = game.screen.mode == GameMode::Play || game.screen.mode == GameMode::GameOver;
  glMatrixMode(GL_MODELVIEW);
  // Move runs under the background's view, built on a pushed matrix so that the caller's
  // model-view comes back unchanged.
  glPushMatrix();
  glLoadIdentity();
  if (playScreen && game.player.ship != nullptr) {
    glTranslatef(-game.view.cameraX, -game.view.cameraY, 0.0f);
  }
  graphics.backgroundEffect->Move(graphics.starRandom);
  glPopMatrix();
}

void ScrollBackground(float dx, float dy) {
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Scroll(dx, dy);
}

uint32_t SheetGlName(int32_t sheet) {
  // Valid sheets are 0 to kTextureCount - 1. The 0 returned otherwise is GL's default texture
  // name, so it can still be passed to glBindTexture.
  if (graphics.textures == nullptr || sheet < 0 || sheet >= kTextureCount) return 0;
  return graphics.textures[sheet].glName;
}

bool LoadedSheetGeometry(int32_t sheet, SheetGeometry* out) {
  if (graphics.textures == nullptr || sheet < 0 || sheet >= kTextureCount) return false;
  const TextureEntry& entry = graphics.textures[sheet];
  *out = SheetGeometry{entry.width, entry.height, entry.cellSize};
  return true;
}

bool LoadedInk(int32_t sheet, InkFractions* out) {
  if (graphics.textures == nullptr || sheet < 0 || sheet >= kTextureCount) return false;
  const TextureEntry& entry = graphics.textures[sheet];
  // The size tests guard the divisions below. On failure out is left untouched; on success, ink
  // starting at pixel 64 of a 512-wide image gives left 0.125.
  if (entry.glName == 0 || entry.width == 0 || entry.height == 0) return false;
  auto width = static_cast<float>(entry.width), height = static_cast<float>(entry.height);
  *out = {static_cast<float>(entry.ink.left) / width, static_cast<float>(entry.ink.top) / height,
          static_cast<float>(entry.ink.right) / width,
          static_cast<float>(entry.ink.bottom) / height};
  return true;
}
