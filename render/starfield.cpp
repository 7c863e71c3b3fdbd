// The starfield behind every screen: three layers of point stars streaming toward the
// viewer in the window's perspective, at a speed that does not depend on the frame
// rate. Stars that pass the eye or drift far out of view are reborn at the far end
// around the camera, with draws of the drawing's own random source: how many frames
// are drawn, and in how large a window, changes nothing of the game.

#include "render/starfield.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "game/game.h"
#include "game/random.h"

namespace {

constexpr float kFarDepth = -730.0f;
constexpr float kCrossingDepth = 730.0f;
constexpr float kCrossingSeconds = 4.0f;
constexpr float kDimSpeedFactor = 0.125f;
constexpr float kRebirthSpreadX = 500.0f;
constexpr float kRebirthSpreadY = 250.0f;
// Before the first measurement, and after a sample that counted no frames (a rate of
// 0), the stars move as at this rate (it is also the rate of the seeding pre-run, and
// of the frames after a seeding until the shell measures the rate again).
constexpr float kAssumedFps = 20.0f;
constexpr int kPreSteps = 200;

constexpr float kDimFogStart = 657.0f;
constexpr float kNearFogStart = 0.0f;
constexpr float kFogEnd = 730.0f;
constexpr float kDimPointSize = 1.0f;
constexpr float kWarmPointSize = 2.0f;
constexpr float kBrightPointSize = 1.5f;

// The matrices and viewport a step projects with: the part of the window the frame is
// drawn in. They start as identity and the view's shape, so that without a GL context
// (where reading them back leaves them untouched) the numbers are still defined.
struct Projection {
  GLdouble modelview[16];
  GLdouble projection[16];
  GLint viewport[4];
};

void ReadProjection(Projection& p, const Game& game) {
  for (int i = 0; i < 16; ++i) p.modelview[i] = p.projection[i] = (i % 5 == 0) ? 1.0 : 0.0;
  p.viewport[0] = 0;
  p.viewport[1] = 0;
  p.viewport[2] = static_cast<GLint>(game.view.viewportWidth);
  p.viewport[3] = static_cast<GLint>(game.view.viewportHeight);
  glGetDoublev(GL_MODELVIEW_MATRIX, p.modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, p.projection);
  glGetIntegerv(GL_VIEWPORT, p.viewport);
}

// How a layer's colour is drawn from three uniform numbers s, t, w.
using ColorRule = void (*)(Star&, float s, float t, float w);

// Pale blue to white.
void BrightColor(Star& star, float s, float t, float w) {
  star.red = (t + 1.0f) / 2.0f;
  star.green = 0.8f + 0.2f * s;
  star.blue = 0.9f + 0.1f * w;
}

// Pale yellow to white.
void WarmColor(Star& star, float s, float t, float w) {
  star.red = 0.9f + 0.1f * t;
  star.green = 0.6f + 0.4f * s;
  star.blue = (w + 1.0f) / 2.0f;
}

// Grey, 0.4 to 0.5.
void DimColor(Star& star, float s, float t, float w) {
  star.red = (0.8f + 0.2f * t) / 2.0f;
  star.green = (0.8f + 0.2f * s) / 2.0f;
  star.blue = (0.8f + 0.2f * w) / 2.0f;
}

// Places each star at a random point inside the view frustum, between the near and
// far planes, and gives it a colour of its layer.
template <int N>
void SeedLayer(RandomSource& random, Star (&stars)[N], ColorRule color, const Projection& p) {
  auto left = static_cast<float>(p.viewport[0]), bottom = static_cast<float>(p.viewport[1]);
  auto width = static_cast<float>(p.viewport[2]), height = static_cast<float>(p.viewport[3]);
  for (Star& star : stars) {
    float rowFraction = random.Fraction();
    float columnFraction = random.Fraction();
    float depth = random.Fraction();
    GLdouble x = 0.0, y = 0.0, z = 0.0;
    if (gluUnProject(left + columnFraction * width, bottom + rowFraction * height, depth,
                     p.modelview, p.projection, p.viewport, &x, &y, &z) == GL_TRUE) {
      star.x = static_cast<float>(x);
      star.y = static_cast<float>(y);
      star.z = static_cast<float>(z);
    }
    float s = random.Fraction();
    float t = random.Fraction();
    float w = random.Fraction();
    color(star, s, t, w);
  }
}

// Moves each star of a layer nearer by advance. A star that has passed the eye or
// lies more than a view's size outside the view is reborn at the far end around the
// camera, keeping its colour. A star exactly in the eye's plane cannot be projected:
// it is kept for this step (the depth test does not reborn it either) and goes at the
// next one, once it has passed the eye.
template <int N>
void StepLayer(RandomSource& random, Star (&stars)[N], float advance, const Projection& p, float cx,
               float cy) {
  double left = p.viewport[0], bottom = p.viewport[1];
  double width = p.viewport[2], height = p.viewport[3];
  for (Star& star : stars) {
    star.z += advance;
    GLdouble wx = 0.0, wy = 0.0, wz = 0.0;
    bool projected = gluProject(star.x, star.y, star.z, p.modelview, p.projection, p.viewport, &wx,
                                &wy, &wz) == GL_TRUE;
    wx -= left;
    wy -= bottom;
    bool offView =
        projected && (wx < -width || wx > 2.0 * width || wy < -height || wy > 2.0 * height);
    if (star.z > 0.0f || offView) {
      star.x = cx + (2.0f * random.Fraction() - 1.0f) * kRebirthSpreadX;
      star.y = cy + (2.0f * random.Fraction() - 1.0f) * kRebirthSpreadY;
      star.z = kFarDepth;
    }
  }
}

template <int N>
void DrawLayer(const Star (&stars)[N], float pointSize) {
  glPointSize(pointSize);
  glInterleavedArrays(GL_C3F_V3F, 0, stars);
  glDrawArrays(GL_POINTS, 0, N);
}

}  // namespace

Starfield::Starfield(const Game& g) : BackgroundEffect(g), brightStars(), warmStars(), dimStars() {}

// Reseeds every star from the current perspective view, then runs the field for ten
// seconds at 20 frames a second so it opens in full flow. Until the shell measures the
// frame rate anew the stars go on moving as at 20 frames a second.
void Starfield::Setup(RandomSource& random) {
  glPushMatrix();
  glLoadIdentity();
  Projection p;
  ReadProjection(p, game);
  SeedLayer(random, brightStars, BrightColor, p);
  SeedLayer(random, warmStars, WarmColor, p);
  SeedLayer(random, dimStars, DimColor, p);
  assumingRate = true;
  fpsAtSetup = game.clock.fps;
  sampleAtSetup = game.clock.fpsSampleTime;
  for (int i = 0; i < kPreSteps; ++i) Move(random);
  glPopMatrix();
}

float Starfield::FrameRate() const {
  const Clock& clock = game.clock;
  if (assumingRate && clock.fps == fpsAtSetup && clock.fpsSampleTime == sampleAtSetup) {
    return kAssumedFps;
  }
  return clock.fps > 0.0f ? clock.fps : kAssumedFps;
}

// One drawn frame of motion: near stars cross the whole depth in four seconds, dim
// ones in 32, whatever the frame rate. The stars move in the view as it stands.
void Starfield::Move(RandomSource& random) {
  Projection p;
  ReadProjection(p, game);
  float advance = kCrossingDepth / (kCrossingSeconds * FrameRate());
  float cx = game.view.cameraX, cy = game.view.cameraY;
  StepLayer(random, brightStars, advance, p, cx, cy);
  StepLayer(random, warmStars, advance, p, cx, cy);
  StepLayer(random, dimStars, advance * kDimSpeedFactor, p, cx, cy);
}

// The three layers, fogged into the black behind them: the dim layer only over its last
// stretch, the near layers all the way from the eye, shifted by (shiftX, shiftY).
void Starfield::Draw(float shiftX, float shiftY) const {
  glPushMatrix();
  glTranslatef(shiftX, shiftY, 0.0f);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glDisable(GL_LIGHTING);
  // Stars are plain points: graphics set-up leaves texturing on, and a textured point
  // would take its colour from whatever texture is bound.
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_POINT_SMOOTH);
  glDisable(GL_DEPTH_TEST);
  glFogf(GL_FOG_START, kDimFogStart);
  glFogf(GL_FOG_END, kFogEnd);
  glEnable(GL_FOG);
  DrawLayer(dimStars, kDimPointSize);
  glFogf(GL_FOG_START, kNearFogStart);
  glFogf(GL_FOG_END, kFogEnd);
  glPushMatrix();
  DrawLayer(warmStars, kWarmPointSize);
  DrawLayer(brightStars, kBrightPointSize);
  glPopMatrix();
  glDisable(GL_FOG);
  glEnable(GL_DEPTH_TEST);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisable(GL_NORMALIZE);
  glDisable(GL_BLEND);
  glDisable(GL_COLOR_MATERIAL);
  glColor3f(1.0f, 1.0f, 1.0f);
  glPopMatrix();
}

// Shifts the whole field with the camera's jump across the world's wrap.
void Starfield::Scroll(float dx, float dy) {
  for (Star& star : brightStars) {
    star.x += dx;
    star.y += dy;
  }
  for (Star& star : warmStars) {
    star.x += dx;
    star.y += dy;
  }
  for (Star& star : dimStars) {
    star.x += dx;
    star.y += dy;
  }
}

BackgroundEffect* MakeBackgroundEffect(int32_t kind, const Game& game) {
  return kind == 0 ? new Starfield(game) : nullptr;
}
