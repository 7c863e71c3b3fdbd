// The title logo, rocking and twisting in perspective in the top-left corner of the
// attract and name-entry screens, its colours cycling, over a dark shadow.

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "render/logo.h"

#include "game/game.h"
#include "render/graphics.h"

namespace {

constexpr float kSwingUnits = 3.0f;
constexpr float kRockRadiansPerSecond = 4.0f;
constexpr GLubyte kShadowShade = 48;
constexpr GLubyte kFullChannel = 255;
constexpr GLubyte kHalfChannel = 128;
// The cycling channels: centre and swing of the two colours (C1 on the right edge,
// C2 on the left), one cycle every 2 pi seconds.
constexpr float kWideCentre = 128.0f, kWideSwing = 127.0f;
constexpr float kRedCentre = 192.0f, kRedSwing = 63.0f;

// Eye-space geometry: the logo is 32 x 8 units about 90 units away; the shadow sits a
// little right, lower and further.
constexpr float kLogoLeftX = -50.0f, kLogoRightX = -18.0f;
constexpr float kLogoBottomY = 27.0f, kLogoTopY = 35.0f;
constexpr float kLogoDepth = 90.0f;
constexpr float kShadowLeftX = -48.5f, kShadowRightX = -16.5f;
constexpr float kShadowBottomY = 26.75f, kShadowTopY = 34.75f;
constexpr float kShadowDepth = 92.0f;

// A cycling colour channel: centre plus swing times a wave in -1..1, as a byte.
GLubyte Wave(float centre, float swing, float wave) {
  float value = std::clamp(centre + swing * wave, 0.0f, static_cast<float>(kFullChannel));
  return static_cast<GLubyte>(value);
}

}  // namespace

// The left and right edges move out of phase in height and depth (A on the left, B on
// the right), with a swing that dies away as 3 / now after the first second.
void DrawLogo(const Game& game) {
  glDisable(GL_DEPTH_TEST);
  glBindTexture(GL_TEXTURE_2D, SheetGlName(PNG_LOGO));
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  double now = game.clock.now;
  double k = std::max(1.0, now);
  auto a = static_cast<float>(kSwingUnits * std::sin(kRockRadiansPerSecond * now) / k);
  auto b = static_cast<float>(-kSwingUnits * std::cos(kRockRadiansPerSecond * now) / k);
  auto s = static_cast<float>(std::sin(now));
  auto c = static_cast<float>(std::cos(now));

  glPushMatrix();
  glLoadIdentity();
  glBegin(GL_QUADS);
  glColor3ub(kShadowShade, kShadowShade, kShadowShade);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3f(kShadowRightX, kShadowTopY + b, -(kShadowDepth + b));
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(kShadowLeftX, kShadowTopY + a, -(kShadowDepth + a));
  glTexCoord2f(0.0f, 1.0f);
  glVertex3f(kShadowLeftX, kShadowBottomY + a, -(kShadowDepth + a));
  glTexCoord2f(1.0f, 1.0f);
  glVertex3f(kShadowRightX, kShadowBottomY + b, -(kShadowDepth + b));

  glColor3ub(kFullChannel, Wave(kWideCentre, kWideSwing, s), Wave(kWideCentre, kWideSwing, c));
  glTexCoord2f(1.0f, 1.0f);
  glVertex3f(kLogoRightX, kLogoBottomY + b, -(kLogoDepth + b));
  glTexCoord2f(1.0f, 0.0f);
  glVertex3f(kLogoRightX, kLogoTopY + b, -(kLogoDepth + b));
  glColor3ub(Wave(kRedCentre, kRedSwing, s), kHalfChannel, Wave(kWideCentre, kWideSwing, s));
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(kLogoLeftX, kLogoTopY + a, -(kLogoDepth + a));
  glTexCoord2f(0.0f, 1.0f);
  glVertex3f(kLogoLeftX, kLogoBottomY + a, -(kLogoDepth + a));
  glEnd();
  glPopMatrix();

  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
}
