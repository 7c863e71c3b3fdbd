// Floating texts: where they are made, in which style, and their tick.

#include "effects/floating_texts.h"

#include <cstdio>

#include "game/game.h"
#include "sprites/motion.h"

PopupText popups[kPopupCapacity];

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

void ResetFloatingTexts() {
  for (PopupText& popup : popups) popup = PopupText{};
}

void HoldFloatingTexts(double seconds) {
  for (PopupText& popup : popups) popup.birthTime += seconds;
}

// Appends a floating text at the world point (x, y), the left end of its baseline.
// With all records in use the text is dropped.
void Game::AddPopup(float x, float y, const char* text, int32_t flags) {
  if (popupCount < 0 || popupCount >= kPopupCapacity) return;
  PopupText& popup = popups[popupCount++];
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

// "+ points" where a scoring sprite was destroyed, in the normal style.
void Game::AddScorePopup(const Sprite& sprite) {
  int64_t points = sprite.spriteClass != nullptr ? sprite.spriteClass->points : 0;
  char text[kScoreTextBufferSize];
  snprintf(text, sizeof text, "+ %lld", static_cast<long long>(points * scoreMultiplier));
  AddPopup(sprite.x, sprite.y, text, 0);
}

// Once per play tick: texts past their lifetime go (the last record takes the slot),
// the others keep to the copy of their position nearest the camera.
void Game::UpdatePopups() {
  int32_t i = 0;
  while (i < popupCount) {
    PopupText& popup = popups[i];
    if (now - popup.birthTime > popup.lifetime) {
      popup = popups[popupCount - 1];
      --popupCount;
      continue;
    }
    popup.x = NearestCopy(popup.x, cameraX, worldHalfWidth, worldWidth);
    popup.y = NearestCopy(popup.y, cameraY, worldHalfHeight, worldHeight);
    ++i;
  }
}
