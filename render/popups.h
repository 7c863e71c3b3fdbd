#pragma once
// Floating texts: scores, level and pick-up notices that grow and fade in the world.

#include <cstdint>

constexpr int kPopupCapacity = 32;
constexpr int kPopupTextSize = 16;
constexpr int32_t kPopupBig = 1;  // flags bit 0: the big style

struct PopupText {
  int32_t flags;
  float birthTime;
  float x, y;
  char text[kPopupTextSize];
  float redBottom, redTop, greenBottom, greenTop, blueBottom, blueTop;
  float lifetime;
  float startSize, endSize;
};

extern PopupText popups[kPopupCapacity];
