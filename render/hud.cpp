// The play HUD: the score digits, the level and spare-ship lines and the shield gauge
// at the top right, the two message lines clear of the ship, and the debug overlay.
// Everything at the top right is measured in from the HUD's right edge and down from
// its top, so it keeps to that corner on every window shape.

#include <GL/gl.h>

#include <algorithm>

#include "render/hud.h"

#include "game/game.h"
#include "game/tuning.h"
#include "render/caption.h"
#include "render/graphics.h"
#include "render/layout_log.h"
#include "render/reserved_lines.h"
#include "render/screen_colors.h"
#include "render/sprite_drawing.h"
#include "render/text.h"

namespace {

constexpr uint8_t kDigitTopColor[4] = {127, 255, 255, 127};
constexpr uint8_t kDigitBottomColor[4] = {255, 127, 255, 127};

constexpr float kHudTextBottom[3] = {0.0f, 1.0f, 1.0f};
constexpr float kHudTextTop[3] = {0.784f, 1.0f, 1.0f};

// "level N" and "pots x N" stand beneath the digits (which fill the top 32 units), their
// capitals' tops a few units under the digits' feet.
constexpr float kLevelInFromRight = 200.0f;
constexpr float kPotsInFromRight = 85.0f;
constexpr float kLinesBelowTop = 52.0f;

// The shield gauge beneath them: "shield" and a bar of the energy left, its full length
// ending under the units digit's right edge.
constexpr float kShieldLabelInFromRight = 200.0f;
constexpr float kGaugeLeftInFromRight = 140.0f;
constexpr float kGaugeRightInFromRight = 19.0f;
constexpr float kGaugeBelowTop = 78.0f;  // the label's baseline and the bar's foot
constexpr float kGaugeHeight = 8.0f;
constexpr float kGaugeEmptyAlpha = 0.25f;  // the spent part, faint

// The debug lines sit below the level line at these depths.
constexpr float kDebugInFromRight = 200.0f;
constexpr float kFpsDepth = 63.0f;
constexpr float kMaxSpritesDepth = 84.0f;
constexpr float kMaxSparksDepth = 105.0f;
constexpr float kPosDepth = 126.0f;
constexpr float kViewDepth = 147.0f;
constexpr float kRollDepth = 168.0f;

// The messages keep clear of the ship at the window's centre: the centre message above
// it, the status line below, each at least kMessageClearance from the centre and
// further when the zoom draws the ship larger, but never off the window.
constexpr float kMessageClearance = 100.0f;  // HUD units from the centre to a line's ink
constexpr float kMessageGap = 12.0f;         // between the ship's reach and a line
constexpr float kLineAscent = 14.0f;         // HUD units of a default-size line above its baseline
constexpr float kLineDescent = 5.0f;         // and below it
constexpr float kEdgeMargin = 8.0f;          // the least room between a line and the window's edge
constexpr float kTurnedSquareReach = 1.41421356f;  // a square turned any way, per half-edge

void UseHudColors(TextPrinter& text, float alpha) {
  text.SetTextColor(kHudTextBottom[0], kHudTextBottom[1], kHudTextBottom[2], alpha);
  text.SetTextTopColor(kHudTextTop[0], kHudTextTop[1], kHudTextTop[2], alpha);
}

// How far, in HUD units, the ship (and its shield, when it shows) reaches from the
// window's centre, turned any way; 0 with no ship drawn.
float ShipReach(const Game& game) {
  float reach = 0.0f;
  for (const Sprite* part : {game.player.ship, game.player.shield}) {
    if (part == nullptr || !part->active || !part->visible || part->spriteClass == nullptr ||
        part->spriteClass->frameCount == 0) {
      continue;
    }
    reach = std::max(reach, part->halfSize * kTurnedSquareReach);
  }
  if (!(game.view.viewHalfWidth > 0.0f)) return 0.0f;
  float hudPerWorldUnit = game.view.hudHalfWidth / game.view.viewHalfWidth;
  return reach * hudPerWorldUnit;
}

// The baselines of the centre message (above the ship) and the status line (below it).
struct MessageLines {
  float center;
  float status;
};

MessageLines PlaceMessages(const Game& game) {
  float clearance = std::max(kMessageClearance, ShipReach(game) + kMessageGap);
  float h = game.view.hudHalfHeight;
  float highest = h - kLineAscent - kEdgeMargin;
  float lowest = -h + kLineDescent + kEdgeMargin;
  return {std::min(clearance + kLineDescent, highest), std::max(-clearance - kLineAscent, lowest)};
}

// The odometer's digits where the play frame placed and turned them, noted as one box.
void DrawOdometer(const Game& game) {
  std::span<const Sprite> digits = game.odometer.Digits();
  for (const Sprite& digit : digits) {
    DrawSpriteShaded(digit, kDigitTopColor, kDigitBottomColor);
  }
  if (digits.empty()) return;
  const Sprite& first = digits.front();
  const Sprite& last = digits.back();
  NoteLayoutBox(LayoutKind::Hud, "odometer", first.x - first.halfSize, last.y - last.halfSize,
                last.x + last.halfSize, first.y + first.halfSize);
}

// A rectangle in the HUD lines' colours, the bottom colour at its foot.
void EmitShadedRect(float x0, float y0, float x1, float y1, float alpha) {
  glColor4f(kHudTextBottom[0], kHudTextBottom[1], kHudTextBottom[2], alpha);
  glVertex2f(x0, y0);
  glVertex2f(x1, y0);
  glColor4f(kHudTextTop[0], kHudTextTop[1], kHudTextTop[2], alpha);
  glVertex2f(x1, y1);
  glVertex2f(x0, y1);
}

// "shield" and a bar as long as the energy left, over the faint length it can grow to.
void DrawShieldGauge(const Game& game, TextPrinter& text) {
  float w = game.view.hudHalfWidth, h = game.view.hudHalfHeight;
  float foot = h - kGaugeBelowTop;
  text.PrintText(w - kShieldLabelInFromRight, foot, "%s", "shield");
  float left = w - kGaugeLeftInFromRight, right = w - kGaugeRightInFromRight;
  float energy =
      std::clamp(static_cast<float>(game.player.shieldEnergy) / kFullShieldEnergy, 0.0f, 1.0f);
  float filled = left + (right - left) * energy;
  float top = foot + kGaugeHeight;
  float fade = game.view.fade;
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBegin(GL_QUADS);
  EmitShadedRect(left, foot, filled, top, fade);
  EmitShadedRect(filled, foot, right, top, fade * kGaugeEmptyAlpha);
  glEnd();
  glDisable(GL_BLEND);
  NoteLayoutBox(LayoutKind::Hud, "shield gauge", left, foot, right, top);
}

void DrawDebugLines(const Game& game, TextPrinter& text, float top) {
  float x = game.view.hudHalfWidth - kDebugInFromRight;
  text.PrintText(x, top - kFpsDepth, "fps: %5.2f", game.clock.fps);
  text.PrintText(x, top - kMaxSpritesDepth, "maxsprites: %d", game.pool.slotsUsed);
  text.PrintText(x, top - kMaxSparksDepth, "maxsparks:  %d", game.effects.sparks.Count());
  if (game.player.ship != nullptr) {
    text.PrintText(x, top - kPosDepth, "pos: %5.2f, %5.2f", game.view.cameraX, game.view.cameraY);
  }
  text.PrintText(x, top - kViewDepth, "vw,vh: %6.3f,%6.3f", game.view.viewWidth,
                 game.view.viewHeight);
  text.PrintText(x, top - kRollDepth, "roll: %6.3f", game.view.roll);
}

}  // namespace

void DrawHud(const Game& game) {
  glDisable(GL_CULL_FACE);
  DrawOdometer(game);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  if (graphics.textPrinter == nullptr) return;
  TextPrinter& text = *graphics.textPrinter;
  float fade = game.view.fade;
  UseHudColors(text, fade);
  float w = game.view.hudHalfWidth;
  float top = game.view.hudHalfHeight - kLinesBelowTop;
  text.PrintText(w - kLevelInFromRight, top, "level %d", game.player.level);
  text.PrintText(w - kPotsInFromRight, top, "pots x %d", game.player.lives);
  DrawShieldGauge(game, text);
  UseHudColors(text, fade);
  if (game.screen.showDebug) DrawDebugLines(game, text, top);
  MessageLines lines = PlaceMessages(game);
  {
    LayoutTextKind messages(LayoutKind::Message);
    if (game.messages.status[0] != '\0') {
      text.PrintText(kCentredX, lines.status, "%s", game.messages.status);
    }
    if (game.messages.center[0] != '\0') {
      text.PrintText(kCentredX, lines.center, "%s", game.messages.center);
    }
  }
  if (!ShowsQuestion(game)) text.ReserveText(kCentredX, QuestionBaseline(game), kLongestQuestion);
  PrintCaption(game, text, -game.view.hudHalfWidth + kCaptionInset);
}

bool ShowsQuestion(const Game& game) {
  return game.clock.paused && (game.clock.pauseNote == PauseNote::QuitQuestion ||
                               game.clock.pauseNote == PauseNote::EndQuestion);
}

float QuestionBaseline(const Game& game) {
  return PlaceMessages(game).center + kQuestionRise;
}

void PrintCaption(const Game& game, TextPrinter& text, float x) {
  float y = game.view.hudHalfHeight - kCaptionBelowTop;
  if (game.screen.caption[0][0] != '\0') {
    PrintReplayCaption(game, text, x, y);
    return;
  }
  if (!game.screen.demo) {
    text.ReserveText(x, y, kLongestCaption);
    text.ReserveText(x, y - kCaptionLineSpacing, kLongestCaptionSecondLine);
    return;
  }
  UseColors(text, kTeal, 1.0f);
  text.SetTextSize(0.0f);
  text.PrintText(x, y, "%s", kDemoCaption);
}
