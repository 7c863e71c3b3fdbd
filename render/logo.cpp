// The title logo, rocking and twisting in perspective in the top-left corner of the
// attract and name-entry screens, its colours cycling, over a dark shadow.
//
// It is drawn in a frame of its own at the window's top-left corner: the whole window
// when its shape is between 5:4 and 4:3 (the logo then stands where it always stood), a
// 4:3 frame as high as the window when it is wider, a 5:4 frame as wide as the window
// when it is taller. So it keeps its corner and its size beside the screen's texts on
// every shape.

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "render/logo.h"

#include "game/game.h"
#include "render/graphics.h"
#include "render/layout_log.h"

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

constexpr double kWidestFrame = 4.0 / 3.0;
constexpr double kTallestFrame = 5.0 / 4.0;
constexpr int kViewportSize = 4;

struct Frame {
  GLint x, y, width, height;
};

// The logo's frame in a viewport (x, y from the lower left, width, height).
Frame LogoFrame(const GLint (&viewport)[kViewportSize]) {
  Frame frame = {viewport[0], viewport[1], viewport[2], viewport[3]};
  if (frame.width <= 0 || frame.height <= 0) return frame;
  double shape = static_cast<double>(frame.width) / frame.height;
  if (shape > kWidestFrame) {
    frame.width = static_cast<GLint>(std::lround(frame.height * kWidestFrame));
  } else if (shape < kTallestFrame) {
    frame.height = static_cast<GLint>(std::lround(frame.width / kTallestFrame));
    frame.y = viewport[1] + viewport[3] - frame.height;
  }
  return frame;
}

// One of the two quads: its edges in eye space, its texture running from u 0 on the
// left to 1 on the right and v 0 at the top to 1 at the foot; the left edge rocks by
// a, the right by b, in height and depth together.
struct LogoQuad {
  float left, right, bottom, top, depth;
};
constexpr LogoQuad kShadowQuad = {kShadowLeftX, kShadowRightX, kShadowBottomY, kShadowTopY,
                                  kShadowDepth};
constexpr LogoQuad kLogoQuad = {kLogoLeftX, kLogoRightX, kLogoBottomY, kLogoTopY, kLogoDepth};

// The eye-space point of texture coordinate (u, v) on the rocking quad.
void QuadPoint(const LogoQuad& quad, float a, float b, float u, float v, float* out) {
  float rock = a + (b - a) * u;
  out[0] = quad.left + (quad.right - quad.left) * u;
  out[1] = quad.top + (quad.bottom - quad.top) * v + rock;
  out[2] = -(quad.depth + rock);
}

// The box where the logo and its shadow have ink, for the layout.
void NoteLogoInk(float a, float b) {
  if (!LayoutLogKept()) return;
  InkFractions ink = {0.0f, 0.0f, 1.0f, 1.0f};
  if (!LoadedInk(PNG_LOGO, &ink) || !(ink.right > ink.left)) return;
  constexpr int kCornerCount = 4;
  float points[2 * kCornerCount][3];
  const float corners[kCornerCount][2] = {
      {ink.left, ink.top}, {ink.right, ink.top}, {ink.right, ink.bottom}, {ink.left, ink.bottom}};
  for (int k = 0; k < kCornerCount; ++k) {
    QuadPoint(kShadowQuad, a, b, corners[k][0], corners[k][1], points[k]);
    QuadPoint(kLogoQuad, a, b, corners[k][0], corners[k][1], points[kCornerCount + k]);
  }
  NoteLayoutPoints(LayoutKind::Logo, "logo", points, 2 * kCornerCount);
}

// A cycling colour channel: centre plus swing times a wave in -1..1, as a byte.
GLubyte Wave(float centre, float swing, float wave) {
  float value = std::clamp(centre + swing * wave, 0.0f, static_cast<float>(kFullChannel));
  return static_cast<GLubyte>(value);
}

}  // namespace

// The left and right edges move out of phase in height and depth (A on the left, B on
// the right), with a swing that dies away as 3 / now after the first second.
void DrawLogo(const Game& game) {
  GLint viewport[kViewportSize] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  Frame frame = LogoFrame(viewport);
  glViewport(frame.x, frame.y, frame.width, frame.height);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  LoadPerspective(frame.width, frame.height);
  glMatrixMode(GL_MODELVIEW);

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
  NoteLogoInk(a, b);
  glPopMatrix();

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
}
