// Floating texts: where they are made, in which style, and their tick.

#include "effects/floating_texts.h"

#include <cstdio>

#include "game/game.h"
#include "sprites/motion.h"

namespace {

struct PopupStyle {
  float lifetimeSeconds;
  float redBottom, greenBottom, blueBottom;
  float redTop, greenTop, blueTop;
  float startSize, endSize;
};

// By bit 0 of the flags: the normal style, then the big one.
constexpr PopupStyle kPopupStyles[2] = {
    {1.0f, 0.66f, 0.66f, 0.0f, 0.66f, 0.66f, 0.66f, 0.2f, 0.4f},
    {2.0f, 0.8f, 0.0f, 0.8f, 0.8f, 0.8f, 0.8f, 0.2f, 0.6f},
};

// Room for any 64-bit number; the record keeps the first 15 characters.
constexpr int kScoreTextBufferSize = 24;

// Copies at most the record's room less the terminator.
void CopyPopupText(char (&slot)[kPopupTextSize], const char* text) {
  int i = 0;
  if (text != nullptr) {
    for (; i < kPopupTextSize - 1 && text[i] != '\0'; ++i) slot[i] = text[i];
  }
  slot[i] = '\0';
}

}  // namespace

void FloatingTexts::Add(double now, float x, float y, const char* text, int32_t flags) {
  if (count < 0 || count >= kPopupCapacity) return;
  PopupText& popup = popups[count++];
  const PopupStyle& style = kPopupStyles[flags & kPopupBig];
  popup.flags = flags;
  popup.birthTime = now;
  popup.x = x;
  popup.y = y;
  CopyPopupText(popup.text, text);
  popup.redBottom = style.redBottom;
  popup.redTop = style.redTop;
  popup.greenBottom = style.greenBottom;
  popup.greenTop = style.greenTop;
  popup.blueBottom = style.blueBottom;
  popup.blueTop = style.blueTop;
  popup.lifetime = style.lifetimeSeconds;
  popup.startSize = style.startSize;
  popup.endSize = style.endSize;
}

void FloatingTexts::Update(const Game& game) {
  const View& view = game.view;
  int32_t i = 0;
  while (i < count) {
    PopupText& popup = popups[i];
    if (game.clock.now - popup.birthTime > popup.lifetime) {
      popup = popups[count - 1];
      --count;
      continue;
    }
    popup.x = NearestCopy(popup.x, view.cameraX, view.worldHalfWidth, view.worldWidth);
    popup.y = NearestCopy(popup.y, view.cameraY, view.worldHalfHeight, view.worldHeight);
    ++i;
  }
}

void FloatingTexts::Hold(double seconds) {
  for (PopupText& popup : popups) popup.birthTime += seconds;
}

void FloatingTexts::SetCount(int32_t textsInUse) {
  if (textsInUse < 0) textsInUse = 0;
  count = textsInUse > kPopupCapacity ? kPopupCapacity : textsInUse;
}

void AddPopup(Game& game, float x, float y, const char* text, int32_t flags) {
  game.effects.texts.Add(game.clock.now, x, y, text, flags);
}

// "+ points" where a scoring sprite was destroyed, in the normal style.
void AddScorePopup(Game& game, const Sprite& sprite) {
  int64_t points = sprite.spriteClass != nullptr ? sprite.spriteClass->points : 0;
  char text[kScoreTextBufferSize];
  snprintf(text, sizeof text, "+ %lld",
           static_cast<long long>(points * game.player.scoreMultiplier));
  AddPopup(game, sprite.x, sprite.y, text, 0);
}

void UpdatePopups(Game& game) {
  game.effects.texts.Update(game);
}
