// The play HUD: the score digits, the level and spare-ship lines, the two message
// lines and the debug overlay.

#include <GL/gl.h>

#include "render/hud.h"

#include "game/game.h"
#include "render/graphics.h"
#include "render/score_display.h"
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

void DrawHud(Game& game) {
  game.PlaceScoreDigits();
  UpdateScoreDisplay(game);
  glDisable(GL_CULL_FACE);
  for (const Sprite& digit : game.scoreDigits) {
    DrawSpriteShaded(digit, kDigitTopColor, kDigitBottomColor);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  if (graphics.textPrinter == nullptr) return;
  TextPrinter& text = *graphics.textPrinter;
  float fade = game.fade;
  text.SetTextColor(kHudTextBottom[0], kHudTextBottom[1], kHudTextBottom[2], fade);
  text.SetTextTopColor(kHudTextTop[0], kHudTextTop[1], kHudTextTop[2], fade);
  float top = game.hudHalfHeight - kLinesBelowTop;
  text.PrintText(kLevelX, top, "level %d", game.level);
  text.PrintText(kPotsX, top, "pots x %d", game.lives);
  if (game.showDebug) {
    text.PrintText(kDebugX, top - kFpsDepth, "fps: %5.2f", game.fps);
    text.PrintText(kDebugX, top - kMaxSpritesDepth, "maxsprites: %d", game.spriteSlotsUsed);
    text.PrintText(kDebugX, top - kMaxSparksDepth, "maxsparks:  %d", game.sparkCount);
    if (game.player != nullptr) {
      text.PrintText(kDebugX, top - kPosDepth, "pos: %5.2f, %5.2f", game.cameraX, game.cameraY);
    }
    text.PrintText(kDebugX, top - kViewDepth, "vw,vh: %6.3f,%6.3f", game.vw, game.vh);
    text.PrintText(kDebugX, top - kRollDepth, "roll: %6.3f", game.roll);
  }
  if (game.statusMessage[0] != '\0') {
    text.PrintText(kCentredX, kStatusY, "%s", game.statusMessage);
  }
  if (game.centerMessage[0] != '\0') {
    text.PrintText(kCentredX, kCenterMessageY, "%s", game.centerMessage);
  }
}
