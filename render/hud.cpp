// The play HUD: the score digits, the level and spare-ship lines, the two message
// lines and the debug overlay.

#include <GL/gl.h>

#include "render/hud.h"

#include "game/game.h"
#include "render/graphics.h"
#include "render/sprite_drawing.h"
#include "render/text.h"

namespace {

constexpr uint8_t kDigitTopColor[4] = {127, 255, 255, 127};
constexpr uint8_t kDigitBottomColor[4] = {255, 127, 255, 127};

constexpr float kHudTextBottom[3] = {0.0f, 1.0f, 1.0f};
constexpr float kHudTextTop[3] = {0.784f, 1.0f, 1.0f};

// "level N" and "pots x N" stand beneath the digits (which fill the top 32 units), their
// capitals' tops a few units under the digits' feet.
constexpr float kLevelX = 200.0f;
constexpr float kPotsX = 315.0f;
constexpr float kLinesBelowTop = 52.0f;
constexpr float kStatusY = -12.0f;
constexpr float kCenterMessageY = 12.0f;

// The debug lines sit below the level line at these depths.
constexpr float kDebugX = 200.0f;
constexpr float kFpsDepth = 63.0f;
constexpr float kMaxSpritesDepth = 84.0f;
constexpr float kMaxSparksDepth = 105.0f;
constexpr float kPosDepth = 126.0f;
constexpr float kViewDepth = 147.0f;
constexpr float kRollDepth = 168.0f;

}  // namespace

void DrawHud(const Game& game) {
  glDisable(GL_CULL_FACE);
  for (const Sprite& digit : game.odometer.Digits()) {
    DrawSpriteShaded(digit, kDigitTopColor, kDigitBottomColor);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  if (graphics.textPrinter == nullptr) return;
  TextPrinter& text = *graphics.textPrinter;
  float fade = game.view.fade;
  text.SetTextColor(kHudTextBottom[0], kHudTextBottom[1], kHudTextBottom[2], fade);
  text.SetTextTopColor(kHudTextTop[0], kHudTextTop[1], kHudTextTop[2], fade);
  float top = game.view.hudHalfHeight - kLinesBelowTop;
  text.PrintText(kLevelX, top, "level %d", game.player.level);
  text.PrintText(kPotsX, top, "pots x %d", game.player.lives);
  if (game.screen.showDebug) {
    text.PrintText(kDebugX, top - kFpsDepth, "fps: %5.2f", game.clock.fps);
    text.PrintText(kDebugX, top - kMaxSpritesDepth, "maxsprites: %d", game.pool.slotsUsed);
    text.PrintText(kDebugX, top - kMaxSparksDepth, "maxsparks:  %d", game.effects.sparks.Count());
    if (game.player.ship != nullptr) {
      text.PrintText(kDebugX, top - kPosDepth, "pos: %5.2f, %5.2f", game.view.cameraX,
                     game.view.cameraY);
    }
    text.PrintText(kDebugX, top - kViewDepth, "vw,vh: %6.3f,%6.3f", game.view.viewWidth,
                   game.view.viewHeight);
    text.PrintText(kDebugX, top - kRollDepth, "roll: %6.3f", game.view.roll);
  }
  if (game.messages.status[0] != '\0') {
    text.PrintText(kCentredX, kStatusY, "%s", game.messages.status);
  }
  if (game.messages.center[0] != '\0') {
    text.PrintText(kCentredX, kCenterMessageY, "%s", game.messages.center);
  }
}
