#pragma once
// The background behind every screen, behind a small interface; the starfield is
// its one kind. Made with the graphics of each GL context (render/graphics.h). It reads
// the game; its stars are placed and reborn with draws of the drawing's own random
// source (graphics.starRandom), never the game's.

#include <cstdint>

class Game;
class RandomSource;

class BackgroundEffect {
 public:
  explicit BackgroundEffect(const Game& owner) : game(owner) {}
  // Seeds the background afresh for the window as it stands.
  virtual void Setup(RandomSource& random) { (void)random; }
  virtual void Close() {}
  // Moves the background on by one drawn frame, in the view the frame draws it in.
  virtual void Move(RandomSource& random) { (void)random; }
  // Draws it shifted by (shiftX, shiftY) in the current view from where it moved: the
  // camera's blend between ticks, which the motion itself never sees.
  virtual void Draw(float shiftX, float shiftY) const {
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
  const Game& game;
};

// Kind 0 makes a Starfield; any other kind makes none (null).
BackgroundEffect* MakeBackgroundEffect(int32_t kind, const Game& game);
