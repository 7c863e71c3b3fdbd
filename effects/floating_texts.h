#pragma once
// Floating texts: scores, level and pick-up notices that appear where something
// happened in the world, grow and fade. The records are program-wide; the Game's
// popupCount says how many are in use. The HUD's world view draws them
// (render/popups.cpp).

#include <cstdint>

constexpr int kPopupCapacity = 32;
constexpr int kPopupTextSize = 16;
constexpr int32_t kPopupBig = 1;  // flags bit 0: the big style

struct PopupText {
  int32_t flags;
  double birthTime;  // seconds of the game clock
  float x, y;        // world units: the left end of the baseline
  char text[kPopupTextSize];
  float redBottom, redTop, greenBottom, greenTop, blueBottom, blueTop;
  float lifetime;            // seconds
  float startSize, endSize;  // text sizes at birth and at the end of the lifetime
};

extern PopupText popups[kPopupCapacity];

// Every record blank.
void ResetFloatingTexts();
// While the game is paused: every text's clock moves on with the game's, so it neither
// grows nor fades.
void HoldFloatingTexts(double seconds);
