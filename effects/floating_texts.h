#pragma once
// Floating texts: scores, level and pick-up notices that appear where something
// happened in the world, grow and fade; a part of the Game (its effects). The play
// frame's world view draws them (render/popups.cpp).

#include <cstdint>

class Game;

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

class FloatingTexts {
 public:
  int32_t Count() const { return count; }
  const PopupText& At(int32_t i) const { return popups[i]; }

  // Appends a text born at now at the world point (x, y), the left end of its
  // baseline, in the style of its flags; with every record in use it is dropped.
  void Add(double now, float x, float y, const char* text, int32_t flags);
  // Once per play tick: texts past their lifetime go (the last record takes the slot),
  // the others keep to the copy of their position nearest the camera.
  void Update(const Game& game);
  // While the game is paused: every text's clock moves on with the game's, so it neither
  // grows nor fades.
  void Hold(double seconds);
  void Clear() { count = 0; }
  // The count as a script's `set` gives it, within the capacity.
  void SetCount(int32_t textsInUse);

 private:
  PopupText popups[kPopupCapacity] = {};
  int32_t count = 0;
};
