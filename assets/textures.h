#pragma once
// The ten images of the game, decoded from their compiled-in PNG resources into GL
// textures once per GL context.

#include <cstdint>

enum TextureId : int32_t {
  PNG_LOGO = 0,
  PNG_COMPANY = 1,
  PNG_SPRITES32 = 2,
  PNG_SPRITES48 = 3,
  PNG_SPRITES64 = 4,
  PNG_TEAPOTS = 5,
  PNG_SCORENUMBERS = 6,
  PNG_RADAR = 7,
  PNG_CLOUDS = 8,
  PNG_COMIC52 = 9,
};

struct TextureResource {
  const char* name;  // resource name
  int32_t cellSize;  // sprite-sheet cell size in pixels, 0 if not a sheet
};

constexpr int kTextureCount = 10;
extern const TextureResource textureResources[kTextureCount];

struct TextureEntry {
  uint8_t* pixels;       // decoded rows, only between decode and upload
  int32_t bitsPerPixel;  // 8, 16, 24 or 32
  uint32_t width;
  uint32_t height;
  uint32_t glName;       // 0 until the upload succeeds
  int32_t cellSize;
};
