// The shatter's capture, drawn and read back through GL.

#include "render/shatter_capture.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>

#include "game/game.h"
#include "render/sprite_drawing.h"
#include "render/view.h"

namespace {

constexpr GLsizei kScratchWidth = 512;
constexpr GLsizei kScratchHeight = 384;

// The window rectangle the sprite's square covers: its lower-left corner and the edge
// of the square grid to read (0 when nothing can be read).
struct ScratchArea {
  double x0, y0;
  int edge;
};

// Projects the square's corners with the matrices and viewport in force. They are
// read into defined values first, so that a failed read leaves a projection that
// fails and nothing is read.
ScratchArea ProjectSquare(float halfSize) {
  GLdouble modelview[16] = {};
  GLdouble projection[16] = {};
  GLint viewport[4] = {};
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLdouble x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
  if (gluProject(-halfSize, -halfSize, 0.0, modelview, projection, viewport, &x0, &y0, &z0) !=
          GL_TRUE ||
      gluProject(halfSize, halfSize, 0.0, modelview, projection, viewport, &x1, &y1, &z1) !=
          GL_TRUE) {
    return {0.0, 0.0, 0};
  }
  double extent = std::fmax(std::fabs(x1 - x0), std::fabs(y1 - y0));
  if (!(extent >= 1.0)) return {x0, y0, 0};
  if (extent > kShatterGridMax) extent = kShatterGridMax;
  return {x0, y0, static_cast<int>(extent)};
}

// Reads the n x n block at the square's corner; what lies outside the window reads
// as black.
void ReadSquare(const ScratchArea& area, uint8_t* pixels) {
  size_t bytes = static_cast<size_t>(area.edge) * area.edge * kShatterBytesPerPixel;
  memset(pixels, 0, bytes);
  if (!std::isfinite(area.x0) || !std::isfinite(area.y0)) return;
  if (std::fabs(area.x0) > kScratchWidth || std::fabs(area.y0) > kScratchHeight) return;
  glReadBuffer(GL_BACK);
  glReadPixels(static_cast<GLint>(area.x0), static_cast<GLint>(area.y0), area.edge, area.edge,
               GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

int32_t CaptureSpritePixels(const Game& game, const Sprite& sprite, uint8_t* pixels) {
  glViewport(0, 0, kScratchWidth, kScratchHeight);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glEnable(GL_CULL_FACE);
  BeginHudView(game);
  glRotatef(sprite.angle, 0.0f, 0.0f, 1.0f);
  DrawSpriteAtOrigin(sprite);
  glRotatef(-sprite.angle, 0.0f, 0.0f, 1.0f);
  ScratchArea area = ProjectSquare(sprite.halfSize);
  EndView();
  glPopMatrix();
  if (area.edge >= 1) ReadSquare(area, pixels);
  glViewport(0, 0, static_cast<GLsizei>(game.view.viewportWidth),
             static_cast<GLsizei>(game.view.viewportHeight));
  return area.edge >= 1 ? area.edge : 0;
}
