// The radar at the lower right of the HUD: a dot for every sprite with a radar colour
// within 1000 world units of the camera, under a faint bluish disc.

#include <GL/gl.h>

#include "render/radar.h"

#include "game/game.h"
#include "render/graphics.h"
#include "render/layout_log.h"
#include "sprites/motion.h"

namespace {

// The radar's centre stands a third of a 4:3 HUD's half width in from the right edge, and
// two thirds of the half height down from the centre.
constexpr float kReferenceHalfWidth = 400.0f;  // a 4:3 HUD's
constexpr float kRadarCentreFraction = 0.6666667f;
constexpr float kRadarWorldScale = 0.1f;  // HUD units per world unit
constexpr float kBlipSizePixels = 2.0f;
constexpr float kRadarReachInViewRadii = 2.0f;
constexpr GLubyte kDiscRed = 128, kDiscGreen = 128, kDiscBlue = 255;
constexpr float kDiscAlphaAtFullFade = 32.0f;
constexpr float kByteMax = 255.0f;

// A colour channel scaled by the fade, truncated to a byte.
GLubyte FadedByte(float value, float fade) {
  float scaled = value * fade;
  if (!(scaled > 0.0f)) return 0;
  if (scaled > kByteMax) return 255;
  return static_cast<GLubyte>(scaled);
}

uint32_t ColorByte(uint32_t color, int shift) {
  return (color >> shift) & 0xFFu;
}

// One dot: colour bytes then the position, as GL takes interleaved C4UB_V2F.
struct RadarDot {
  GLubyte red, green, blue, alpha;
  float x, y;
};
static_assert(sizeof(RadarDot) == 12, "GL reads the dots as tightly packed C4UB_V2F");

// The dots of a frame, filled while it is drawn.
RadarDot radarDots[kPoolSize];

// The sprite's dot at its copy nearest the camera, in its class's radar colour dimmed
// by the fade; false for a hidden or imageless sprite, which has none.
bool MakeRadarDot(const Game& game, const Sprite& sprite, RadarDot* dot) {
  if (!sprite.visible || sprite.spriteClass == nullptr || sprite.spriteClass->frameCount == 0) {
    return false;
  }
  uint32_t color = sprite.spriteClass->radarColor;
  float fade = game.view.fade;
  *dot = {
      FadedByte(static_cast<float>(ColorByte(color, 16)), fade),
      FadedByte(static_cast<float>(ColorByte(color, 8)), fade),
      FadedByte(static_cast<float>(ColorByte(color, 0)), fade),
      255,
      NearestCopy(sprite.x, game.view.cameraX, game.view.worldHalfWidth, game.view.worldWidth),
      NearestCopy(sprite.y, game.view.cameraY, game.view.worldHalfHeight, game.view.worldHeight)};
  return true;
}

// Every dot in one draw.
void DrawRadarDots(const Game& game) {
  int32_t count = 0;
  for (int32_t i = 0; i < game.pool.slotsUsed && i < kPoolSize; ++i) {
    const Sprite& sprite = game.pool.sprites[i];
    if (ShownOnRadar(game, sprite) && MakeRadarDot(game, sprite, &radarDots[count])) ++count;
  }
  if (count == 0) return;
  glInterleavedArrays(GL_C4UB_V2F, 0, radarDots);
  glDrawArrays(GL_POINTS, 0, count);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
}

}  // namespace

// One dot at the sprite's copy nearest the camera, in its class's radar colour dimmed
// by the fade.
void DrawRadarBlip(const Game& game, const Sprite& sprite) {
  RadarDot dot;
  if (!MakeRadarDot(game, sprite, &dot)) return;
  glBegin(GL_POINTS);
  glColor3ub(dot.red, dot.green, dot.blue);
  glVertex2f(dot.x, dot.y);
  glEnd();
}

bool ShownOnRadar(const Game& game, const Sprite& sprite) {
  if (!sprite.active || sprite.spriteClass == nullptr) return false;
  if (sprite.spriteClass->radarColor == 0) return false;
  return DistanceToCamera(game, sprite, nullptr) < kRadarReachInViewRadii * game.view.viewRadius;
}

void DrawRadar(const Game& game) {
  glPushMatrix();
  float inFromRight = kReferenceHalfWidth - kReferenceHalfWidth * kRadarCentreFraction;
  glTranslatef(game.view.hudHalfWidth - inFromRight,
               game.view.hudHalfHeight * -kRadarCentreFraction, 0.0f);
  glScalef(kRadarWorldScale, kRadarWorldScale, 1.0f);
  glTranslatef(-game.view.cameraX, -game.view.cameraY, 0.0f);

  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glEnable(GL_POINT_SMOOTH);
  glPointSize(kBlipSizePixels);
  float reach = kRadarReachInViewRadii * game.view.viewRadius;
  DrawRadarDots(game);
  glTranslatef(game.view.cameraX, game.view.cameraY, 0.0f);

  // The disc, laid faintly over the dots.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, SheetGlName(PNG_RADAR));
  float r = reach;
  glBegin(GL_QUADS);
  glColor4ub(kDiscRed, kDiscGreen, kDiscBlue, FadedByte(kDiscAlphaAtFullFade, game.view.fade));
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(-r, -r);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(r, -r);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(r, r);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(-r, r);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  NoteLayoutBox(LayoutKind::Hud, "radar", -r, -r, r, r);
  glPopMatrix();
  glEnable(GL_DEPTH_TEST);
}
