#pragma once
// The background behind every screen, behind a small interface; the starfield is
// its one kind. Made with the graphics of each GL context (render/graphics.h).

#include <cstdint>

class Game;

class BackgroundEffect {
 public:
  explicit BackgroundEffect(Game& owner) : game(owner) {}
  virtual void Setup() {}
  virtual void Close() {}
  // Moves the background on by one frame and draws it, shifted by (shiftX, shiftY) in
  // the current view from where it moved: the camera's blend between ticks, which the
  // motion itself never sees.
  virtual void Draw(float shiftX, float shiftY) {
    (void)shiftX;
    (void)shiftY;
  }
  virtual void Scroll(float dx, float dy) {
    (void)dx;
    (void)dy;
  }
  // Owners delete the effect through this interface.
  virtual ~BackgroundEffect() = default;

 protected:
  Game& game;
};

// Kind 0 makes a Starfield; any other kind makes none (null).
BackgroundEffect* MakeBackgroundEffect(int32_t kind, Game& game);
