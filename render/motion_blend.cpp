// Smooth motion: the world drawn between its last two ticks.

#include "render/motion_blend.h"

#include <cmath>

#include "game/game.h"

namespace {

// Longer than anything moves in one tick (the teapot's top speed is 32 units an axis):
// a step this long is a jump.
constexpr float kLongestBlendedStep = 200.0f;

}  // namespace

float TickFraction(const Game& game) {
  if (game.settings.smoothMotion != kSmoothMotionOn) return 1.0f;
  double sinceTickMs = (game.clock.now - game.clock.lastTickTime) * kMillisecondsPerSecond;
  double fraction = sinceTickMs / static_cast<double>(kTickMilliseconds);
  // Written as a negation so that a NaN fraction, which fails every comparison, also gives 0.
  if (!(fraction > 0.0)) return 0.0f;
  if (fraction >= 1.0) return 1.0f;
  return static_cast<float>(fraction);
}

float BlendedCoordinate(float before, float after, float fraction, float halfSize, float size) {
  float step = after - before;
  // On an axis of size 1000, going from 990 to 10 gives a step of -980, below -500, so it becomes
  // +20. At fraction 0.25 the result is 10 - 0.75 * 20 = -5, so a blend near the seam can lie just
  // outside the axis.
  if (step > halfSize) {
    step -= size;
  } else if (step < -halfSize) {
    step += size;
  }
  // Tested after the wrap correction, or every crossing of the seam would count as a jump.
  if (std::fabs(step) > kLongestBlendedStep) return after;
  // Measured back from the new value, so a fraction of 1 gives exactly that value.
  return after - (1.0f - fraction) * step;
}

Vec2 DrawnCamera(const Game& game) {
  // A difference on either axis drops the blend for both.
  if (game.view.cameraX != game.view.cameraXAfterTick ||
      game.view.cameraY != game.view.cameraYAfterTick) {
    return {game.view.cameraX, game.view.cameraY};
  }
  float fraction = TickFraction(game);
  return {BlendedCoordinate(game.view.cameraXBeforeTick, game.view.cameraX, fraction,
                            game.view.worldHalfWidth, game.view.worldWidth),
          BlendedCoordinate(game.view.cameraYBeforeTick, game.view.cameraY, fraction,
                            game.view.worldHalfHeight, game.view.worldHeight)};
}

Vec2 DrawnSpritePosition(const Game& game, const Sprite& sprite) {
  float fraction = TickFraction(game);
  Vec2 camera = DrawnCamera(game);
  float x = BlendedCoordinate(sprite.prevX, sprite.x, fraction, game.view.worldHalfWidth,
                              game.view.worldWidth);
  float y = BlendedCoordinate(sprite.prevY, sprite.y, fraction, game.view.worldHalfHeight,
                              game.view.worldHeight);
  // The copy is chosen against the blended camera, the one the view is centred on, and this also
  // brings a blend that ran past the seam back beside it.
  return {NearestCopy(x, camera.x, game.view.worldHalfWidth, game.view.worldWidth),
          NearestCopy(y, camera.y, game.view.worldHalfHeight, game.view.worldHeight)};
}
