// The pixel shatter: the sprite is rendered alone into a corner of the back buffer,
// read back, and every lit pixel becomes a spark flying off from where it lay on the
// sprite, in directions and speeds that cycle from one pixel to the next.

#include "effects/shatter.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>

#include "game/game.h"

uint8_t shatterPixels[kShatterGridMax * kShatterGridMax * 4];
const float shatterSpeeds[kShatterSpeedCount] = {2.0f, 2.0f, 4.0f, 2.0f, 1.0f};

namespace {

constexpr GLsizei kScratchWidth = 512;
constexpr GLsizei kScratchHeight = 384;
constexpr float kShatterFade = 0.95f;
constexpr int kBytesPerPixel = 4;

// The window rectangle the sprite's square covers: its lower-left corner and the edge
// of the square grid to read (0 when nothing can be read).
struct ScratchArea {
  double x0, y0;
  int edge;
};

// Projects the square's corners with the matrices and viewport in force. They are
// read into defined values first, so without a context the projection fails and
// nothing is read.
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
void ReadSquare(const ScratchArea& area) {
  size_t bytes = static_cast<size_t>(area.edge) * area.edge * kBytesPerPixel;
  memset(shatterPixels, 0, bytes);
  if (!std::isfinite(area.x0) || !std::isfinite(area.y0)) return;
  if (std::fabs(area.x0) > kScratchWidth || std::fabs(area.y0) > kScratchHeight) return;
  glReadBuffer(GL_BACK);
  glReadPixels(static_cast<GLint>(area.x0), static_cast<GLint>(area.y0), area.edge, area.edge,
               GL_RGBA, GL_UNSIGNED_BYTE, shatterPixels);
}

}  // namespace

void Game::ShatterSprite(Sprite& sprite, int32_t lifeTicks, float pointSize) {
  if (sprite.spriteClass == nullptr || sprite.spriteClass->frameCount < 1) return;
  float h = sprite.halfSize;

  glViewport(0, 0, kScratchWidth, kScratchHeight);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glEnable(GL_CULL_FACE);
  BeginHudView();
  glRotatef(sprite.angle, 0.0f, 0.0f, 1.0f);
  DrawSpriteAtOrigin(sprite);
  glRotatef(-sprite.angle, 0.0f, 0.0f, 1.0f);
  ScratchArea area = ProjectSquare(h);
  EndView();
  glPopMatrix();
  if (area.edge >= 1) ReadSquare(area);
  glViewport(0, 0, static_cast<GLsizei>(viewportWidth), static_cast<GLsizei>(viewportHeight));
  if (area.edge < 1) return;

  int n = area.edge;
  float ox = sprite.x - h;
  float oy = sprite.y - h;
  float step = 2.0f * h;
  BeginSparkBurst(pointSize, kShatterFade, lifeTicks);
  int k = 0;
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const uint8_t* pixel = &shatterPixels[(row * n + col) * kBytesPerPixel];
      if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) continue;
      const Direction& dir = directionTable[k % kDirectionCount];
      float speed = shatterSpeeds[k % kShatterSpeedCount];
      AddSpark(ox + step * static_cast<float>(col) / static_cast<float>(n),
               oy + step * static_cast<float>(row) / static_cast<float>(n),
               dir.sin * speed + sprite.vx, dir.cos * speed + sprite.vy, pixel);
      k += 1;
    }
  }
  EndSparkBurst();
}
