// Floating texts as they are drawn: each grows from its start size to its end size
// over its life while fading out.

#include "render/popups.h"

#include "effects/floating_texts.h"
#include "game/game.h"
#include "render/graphics.h"
#include "render/layout_log.h"
#include "render/text.h"

// In the world view.
void DrawPopups(const Game& game) {
  if (graphics.textPrinter == nullptr) return;
  TextPrinter& text = *graphics.textPrinter;
  const FloatingTexts& texts = game.effects.texts;
  LayoutTextKind inTheWorld(LayoutKind::World);
  for (int32_t i = 0; i < texts.Count() && i < kPopupCapacity; ++i) {
    const PopupText& popup = texts.At(i);
    auto t = static_cast<float>((game.clock.now - popup.birthTime) / popup.lifetime);
    float alpha = (1.0f - t) * game.view.fade;
    text.SetTextSize(popup.startSize + (popup.endSize - popup.startSize) * t);
    text.SetTextColor(popup.redBottom, popup.greenBottom, popup.blueBottom, alpha);
    text.SetTextTopColor(popup.redTop, popup.greenTop, popup.blueTop, alpha);
    text.DrawText(popup.x, popup.y, popup.text);
  }
  text.SetTextSize(0.0f);
}
