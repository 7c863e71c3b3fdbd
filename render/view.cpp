// The world and HUD projections.

#include "render/view.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "game/game.h"
#include "render/motion_blend.h"

namespace {

// Pushes both matrices: an orthographic projection of the given half extents and an
// identity model-view.
void PushOrthographic(float halfWidth, float halfHeight) {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluOrtho2D(-halfWidth, halfWidth, -halfHeight, halfHeight);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

}  // namespace

// The caller then rolls the view and applies the camera.
void BeginWorldView(const Game& game) {
  PushOrthographic(game.view.viewHalfWidth, game.view.viewHalfHeight);
}

void ApplyCamera(const Game& game) {
  Vec2 camera = DrawnCamera(game);
  glTranslatef(-camera.x, -camera.y, 0.0f);
}

void BeginHudView(const Game& game) {
  PushOrthographic(game.view.hudHalfWidth, game.view.hudHalfHeight);
}

// Back to the window's perspective projection, with the model-view selected.
void EndView() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}
