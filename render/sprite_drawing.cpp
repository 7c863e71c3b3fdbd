// Sprites as textured, alpha-blended squares cut from their sheets, and the faint
// cloud backdrop behind the world.

#include <GL/gl.h>

#include "render/sprite_drawing.h"

#include "game/game.h"
#include "render/graphics.h"
#include "render/sprite_pass.h"
#include "sprites/motion.h"

namespace {

// The clouds: about an eighth opaque, one image per world rectangle, 3 x 3 copies.
constexpr GLubyte kCloudShade = 255;
constexpr GLubyte kCloudAlpha = 32;
constexpr float kCloudRepeat = 3.0f;

bool Drawable(const Sprite& sprite) {
  return sprite.visible && sprite.spriteClass != nullptr && sprite.spriteClass->frameCount != 0;
}

// Blended, textured with the sprite's sheet, no depth test.
void BeginSpriteState(const Sprite& sprite) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, SheetGlName(sprite.spriteClass->sheet));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void EndSpriteState() {
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glPopMatrix();
}

// The two bottom corners, counter-clockwise from the lower left. The cell's top edge
// is texV, so the bottom of the square takes the cell's bottom edge.
void EmitBottomVertices(const Sprite& s) {
  float r = s.halfSize;
  glTexCoord2f(s.texU, s.texV + s.texVSpan);
  glVertex2f(-r, -r);
  glTexCoord2f(s.texU + s.texUSpan, s.texV + s.texVSpan);
  glVertex2f(r, -r);
}

void EmitTopVertices(const Sprite& s) {
  float r = s.halfSize;
  glTexCoord2f(s.texU + s.texUSpan, s.texV);
  glVertex2f(r, r);
  glTexCoord2f(s.texU, s.texV);
  glVertex2f(-r, r);
}

void EmitQuad(const Sprite& s, float r, float g, float b, float a) {
  glBegin(GL_QUADS);
  glColor4f(r, g, b, a);
  EmitBottomVertices(s);
  EmitTopVertices(s);
  glEnd();
}

}  // namespace

// One sprite in the world view, where smooth motion draws it (at the copy nearest the
// camera), its alpha scaled by the global fade.
void DrawSprite(const Game& game, const Sprite& sprite) {
  BeginSpritePass(game);
  QueueSprite(game, sprite);
  EndSpritePass(game);
}

// The sprite's square on the current origin, unrotated and in exactly its own colour:
// what the pixel shatter reads back.
void DrawSpriteAtOrigin(const Sprite& sprite) {
  if (!Drawable(sprite)) return;
  glPushMatrix();
  BeginSpriteState(sprite);
  EmitQuad(sprite, sprite.red, sprite.green, sprite.blue, sprite.alpha);
  EndSpriteState();
}

// At the stored position with no wrap (the HUD digits), shaded from the bottom colour
// to the top colour; the fade does not apply.
void DrawSpriteShaded(const Sprite& sprite, const uint8_t* topColor, const uint8_t* bottomColor) {
  if (!Drawable(sprite)) return;
  glPushMatrix();
  glTranslatef(sprite.x, sprite.y, 0.0f);
  glRotatef(sprite.angle, 0.0f, 0.0f, 1.0f);
  BeginSpriteState(sprite);
  glBegin(GL_QUADS);
  glColor4ubv(bottomColor);
  EmitBottomVertices(sprite);
  glColor4ubv(topColor);
  EmitTopVertices(sprite);
  glEnd();
  EndSpriteState();
}

// The backdrop: 3 x 3 copies of the world rectangle around the origin, the cloud
// image repeated once per rectangle so it is seamless across the wrap. The camera
// never leaves the central rectangle, so it always covers the window.
void DrawClouds(const Game& game) {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBindTexture(GL_TEXTURE_2D, SheetGlName(PNG_CLOUDS));  // it repeats (assets/textures.cpp)

  float halfX = kCloudRepeat * game.view.worldHalfWidth;
  float halfY = kCloudRepeat * game.view.worldHalfHeight;
  float lo = -1.0f, hi = 2.0f;  // texture coordinates of the outer copies' far edges
  glBegin(GL_QUADS);
  glColor4ub(kCloudShade, kCloudShade, kCloudShade, kCloudAlpha);
  glTexCoord2f(lo, hi);
  glVertex2f(-halfX, -halfY);
  glTexCoord2f(hi, hi);
  glVertex2f(halfX, -halfY);
  glTexCoord2f(hi, lo);
  glVertex2f(halfX, halfY);
  glTexCoord2f(lo, lo);
  glVertex2f(-halfX, halfY);
  glEnd();

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}
