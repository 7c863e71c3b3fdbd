// The shatter's pixels sampled on the CPU from the kept sheets.

#include "render/shatter_sampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "assets/textures.h"
#include "game/game.h"
#include "render/graphics.h"

namespace {

// The scratch corner of the capture, in pixels.
constexpr int kScratchWidth = 512;
constexpr int kScratchHeight = 384;
constexpr float kByteScale = 255.0f;
constexpr float kInverseByte = 1.0f / 255.0f;
constexpr uint8_t kOpaque = 255;

// Where the capture reads: the lower-left pixel of the block and its edge.
struct Block {
  int x0, y0;
  int edge;
  bool inside;  // the block starts near enough the window for GL to read it
};

// The block the capture reads, worked out the way it is there: the square's corners
// projected by the HUD's orthographic scale as GL keeps it (a 32-bit float) through
// the model-view the capture leaves (the sprite's turn and its undoing, which GL
// multiplies out to a scale a hair away from 1), then mapped onto the scratch corner.
Block ProjectedBlock(const Game& game, float halfSize, float c, float s) {
  float scaleX = 2.0f / (game.view.hudHalfWidth - -game.view.hudHalfWidth);
  float scaleY = 2.0f / (game.view.hudHalfHeight - -game.view.hudHalfHeight);
  float turnedBack = c * c + s * s;
  double corner = static_cast<double>(turnedBack) * static_cast<double>(halfSize);
  double x0 = (static_cast<double>(scaleX) * -corner * 0.5 + 0.5) * kScratchWidth;
  double x1 = (static_cast<double>(scaleX) * corner * 0.5 + 0.5) * kScratchWidth;
  double y0 = (static_cast<double>(scaleY) * -corner * 0.5 + 0.5) * kScratchHeight;
  double y1 = (static_cast<double>(scaleY) * corner * 0.5 + 0.5) * kScratchHeight;
  double extent = std::fmax(std::fabs(x1 - x0), std::fabs(y1 - y0));
  if (!(extent >= 1.0)) return {0, 0, 0, false};
  if (extent > kShatterGridMax) extent = kShatterGridMax;
  int edge = static_cast<int>(extent);
  if (!std::isfinite(x0) || !std::isfinite(y0) || std::fabs(x0) > kScratchWidth ||
      std::fabs(y0) > kScratchHeight) {
    return {0, 0, edge, false};
  }
  return {static_cast<int>(x0), static_cast<int>(y0), edge, true};
}

float Unit(float value) {
  return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// Rounded to the nearest level; values here are never negative.
uint8_t ToByte(float value) {
  return static_cast<uint8_t>(Unit(value) * kByteScale + 0.5f);
}

// The four bytes of a texel; outside the image, the clamped edge's border: clear black.
const uint8_t* TexelAt(const TextureEntry& sheet, int x, int y) {
  static const uint8_t kBorder[4] = {0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= static_cast<int>(sheet.width) || y >= static_cast<int>(sheet.height)) {
    return kBorder;
  }
  return &sheet.keptPixels[(static_cast<size_t>(y) * sheet.width + x) * 4];
}

// The sheet at texture coordinate (u, v), filtered linearly between the four nearest
// texels with the coordinate clamped to the image, as the sheets are uploaded, as RGBA
// in 0..1. False, with nothing written, where all four texels are clear: the pixel
// stays black. A sheet that did not load is no texture at all: the square takes the
// sprite's colour alone.
bool SampleSheet(const TextureEntry* sheetOrNull, float u, float v, float* out) {
  if (sheetOrNull == nullptr || sheetOrNull->keptPixels == nullptr) {
    out[0] = out[1] = out[2] = out[3] = 1.0f;
    return true;
  }
  const TextureEntry& sheet = *sheetOrNull;
  float x = Unit(u) * static_cast<float>(sheet.width) - 0.5f;
  float y = Unit(v) * static_cast<float>(sheet.height) - 0.5f;
  // x and y are at least -0.5, so truncating one above them floors them.
  int ix = static_cast<int>(x + 1.0f) - 1;
  int iy = static_cast<int>(y + 1.0f) - 1;
  float ax = x - static_cast<float>(ix), ay = y - static_cast<float>(iy);
  const uint8_t* t00 = TexelAt(sheet, ix, iy);
  const uint8_t* t10 = TexelAt(sheet, ix + 1, iy);
  const uint8_t* t01 = TexelAt(sheet, ix, iy + 1);
  const uint8_t* t11 = TexelAt(sheet, ix + 1, iy + 1);
  if ((t00[3] | t10[3] | t01[3] | t11[3]) == 0) return false;
  for (int k = 0; k < 4; ++k) {
    float a = static_cast<float>(t00[k]), b = static_cast<float>(t10[k]);
    float c = static_cast<float>(t01[k]), d = static_cast<float>(t11[k]);
    float top = a + (b - a) * ax;
    float bottom = c + (d - c) * ax;
    out[k] = (top + (bottom - top) * ay) * kInverseByte;
  }
  return true;
}

}  // namespace

int32_t SampleSpritePixels(const Game& game, const Sprite& sprite, uint8_t* pixels) {
  const SpriteClass* spriteClass = sprite.spriteClass;
  if (spriteClass == nullptr || !(game.view.hudHalfWidth > 0.0f) ||
      !(game.view.hudHalfHeight > 0.0f)) {
    return 0;
  }
  auto c = static_cast<float>(std::cos(static_cast<double>(sprite.angle) * kRadiansPerDegree));
  auto s = static_cast<float>(std::sin(static_cast<double>(sprite.angle) * kRadiansPerDegree));
  float h = sprite.halfSize;
  Block block = ProjectedBlock(game, h, c, s);
  int n = block.edge;
  if (n < 1) return 0;
  std::memset(pixels, 0, static_cast<size_t>(n) * n * kShatterBytesPerPixel);
  if (!block.inside) return n;  // read from far outside the window: all black

  const TextureEntry* sheet = nullptr;
  if (graphics.textures != nullptr && spriteClass->sheet >= 0 &&
      spriteClass->sheet < kTextureCount) {
    sheet = &graphics.textures[spriteClass->sheet];
  }
  if (!sprite.visible || spriteClass->frameCount == 0 || !(h > 0.0f)) {
    return n;  // nothing drawn: all black
  }

  // The pixels GL would have written: inside the scratch corner and the window.
  int xEnd = std::min(kScratchWidth, static_cast<int>(game.view.viewportWidth));
  int yEnd = std::min(kScratchHeight, static_cast<int>(game.view.viewportHeight));
  float unitsPerPixelX = 2.0f * game.view.hudHalfWidth / kScratchWidth;
  float unitsPerPixelY = 2.0f * game.view.hudHalfHeight / kScratchHeight;
  float tint[4] = {Unit(sprite.red), Unit(sprite.green), Unit(sprite.blue), Unit(sprite.alpha)};
  float inverseEdge = 1.0f / (2.0f * h);
  for (int row = 0; row < n; ++row) {
    int py = block.y0 + row;
    if (py < 0 || py >= yEnd) continue;
    for (int col = 0; col < n; ++col) {
      int px = block.x0 + col;
      // The cleared window reads back black and opaque: it has no alpha channel.
      if (px >= 0 && px < xEnd) pixels[(row * n + col) * kShatterBytesPerPixel + 3] = kOpaque;
    }
    float hy = (static_cast<float>(py) + 0.5f - kScratchHeight / 2) * unitsPerPixelY;
    for (int col = 0; col < n; ++col) {
      int px = block.x0 + col;
      if (px < 0 || px >= xEnd) continue;
      float hx = (static_cast<float>(px) + 0.5f - kScratchWidth / 2) * unitsPerPixelX;
      // Back into the sprite's own frame: turned by minus its angle.
      float ox = c * hx + s * hy;
      float oy = -s * hx + c * hy;
      if (ox < -h || ox >= h || oy < -h || oy >= h) continue;
      float fx = (ox + h) * inverseEdge;
      float fy = (oy + h) * inverseEdge;
      float texel[4];
      if (!SampleSheet(sheet, sprite.texU + fx * sprite.texUSpan,
                       sprite.texV + sprite.texVSpan - fy * sprite.texVSpan, texel)) {
        continue;
      }
      // As the driver blends over black: the tinted colour and its opacity each to
      // a level first, then their product rounded to a level.
      int alpha = ToByte(texel[3] * tint[3]);
      uint8_t* out = &pixels[(row * n + col) * kShatterBytesPerPixel];
      for (int k = 0; k < 3; ++k) {
        int color = ToByte(texel[k] * tint[k]);
        out[k] = static_cast<uint8_t>((color * alpha + 127) / 255);
      }
    }
  }
  return n;
}
