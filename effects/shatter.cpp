// The pixel shatter: the sprite's picture is captured as the screen would show it
// alone, and every lit pixel becomes a spark flying off from where it lay on the
// sprite, in directions and speeds that cycle from one pixel to the next.

#include "effects/shatter.h"

#include "effects/sparks.h"
#include "game/game.h"

const float shatterSpeeds[kShatterSpeedCount] = {2.0f, 2.0f, 4.0f, 2.0f, 1.0f};

namespace {

constexpr float kShatterFade = 0.95f;

bool Lit(const uint8_t* pixel) {
  return pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0;
}

}  // namespace

void ShatterSprite(Game& game, Sprite& sprite, int32_t lifeTicks, float pointSize) {
  if (sprite.spriteClass == nullptr || sprite.spriteClass->frameCount < 1) return;
  // With every spark slot taken each spark would be dropped: there is nothing to make.
  if (game.effects.sparks.Count() >= kSparkCapacity) return;
  uint8_t* pixels = game.effects.shatter.pixels;
  int n = game.imports->captureSprite(game, sprite, pixels);
  if (n < 1 || n > kShatterGridMax) return;

  float h = sprite.halfSize;
  float ox = sprite.x - h;
  float oy = sprite.y - h;
  float step = 2.0f * h;
  SparkField& sparks = game.effects.sparks;
  sparks.BeginBurst(pointSize, kShatterFade, lifeTicks);
  int k = 0;
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const uint8_t* pixel = &pixels[(row * n + col) * kShatterBytesPerPixel];
      if (!Lit(pixel)) continue;
      const Direction& dir = game.view.directionTable[k % kDirectionCount];
      float speed = shatterSpeeds[k % kShatterSpeedCount];
      sparks.Add(ox + step * static_cast<float>(col) / static_cast<float>(n),
                 oy + step * static_cast<float>(row) / static_cast<float>(n),
                 dir.sin * speed + sprite.vx, dir.cos * speed + sprite.vy, pixel);
      k += 1;
    }
  }
  sparks.EndBurst();
}
