// The per-context graphics: GL set-up, textures, text printer and background, and the
// window's projection.

#include "render/graphics.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "assets/textures.h"
#include "game/game.h"
#include "render/background.h"
#include "render/text.h"

// The pointers are null before InitGraphics and after ReleaseGraphics, so the functions below test
// them before use. The background kind survives a release and decides what the next InitGraphics
// makes.
Graphics graphics;

namespace {

// The angle is vertical: at the logo's depth of 90 the view reaches 90 x tan 22.5, about 37 units,
// above and below the centre.
constexpr float kPerspectiveFovDegrees = 45.0f;
constexpr float kPerspectiveNear = 0.1f;
constexpr float kPerspectiveFar = 1000.0f;

}  // namespace

bool InitGraphics(Game& game) {
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so of two things drawn at one depth the later shows on top.
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_TEXTURE_2D);
  graphics.textures = LoadTextures();
  graphics.textPrinter = new TextPrinter();
  graphics.textPrinter->SetTextSize(kDefaultTextSize);
  graphics.backgroundEffect = MakeBackgroundEffect(graphics.backgroundKind, game);
  game.BuildDirectionTable();
  game.UpdateViewExtents();
  // Setup follows the view extents, here and in Reshape; keep that order, as the effect holds the
  // Game and may read them.
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Setup();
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

void Reshape(Game& game, int width, int height) {
  game.viewportWidth = static_cast<float>(width);
  game.viewportHeight = static_cast<float>(height);
  // Keeps the aspect ratio from dividing by zero; the Game still gets the true height of 0.
  int h = height == 0 ? 1 : height;
  glViewport(0, 0, width, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(kPerspectiveFovDegrees, static_cast<double>(width) / h, kPerspectiveNear,
                 kPerspectiveFar);
  // Modelview is left selected because DrawLogo pushes and loads its matrix without choosing a
  // mode.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  game.UpdateViewExtents();
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Setup();
}

void RebuildBackgroundEffect(Game& game) {
  graphics.backgroundKind = 0;
  if (graphics.backgroundEffect != nullptr) {
    graphics.backgroundEffect->Close();
    delete graphics.backgroundEffect;
    graphics.backgroundEffect = nullptr;
  }
  graphics.backgroundEffect = MakeBackgroundEffect(0, game);
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Setup();
}

void ScrollBackground(float dx, float dy) {
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Scroll(dx, dy);
}

uint32_t SheetGlName(int32_t sheet) {
  if (graphics.textures == nullptr || sheet < 0 || sheet >= kTextureCount) return 0;
  return graphics.textures[sheet].glName;
}

// On false, out is left untouched.
bool LoadedSheetGeometry(int32_t sheet, SheetGeometry* out) {
  if (graphics.textures == nullptr || sheet < 0 || sheet >= kTextureCount) return false;
  const TextureEntry& entry = graphics.textures[sheet];
  *out = SheetGeometry{entry.width, entry.height, entry.cellSize};
  return true;
}
