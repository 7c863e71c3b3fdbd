// The generated art and sound, as the game finds them among its compiled-in resources:
// image sizes and layouts, sheet cells filled exactly where the class table looks,
// glyph boxes that match the font sheet, and sounds with the rate, channels and length
// the sound bank expects.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "assets/sound_bank.h"
#include "assets/textures.h"
#include "platform/resources.h"
#include "render/text.h"
#include "sprites/sprite.h"
#include "tests/support/ogg_decode.h"

namespace {

struct DecodedImage {
  bool ok = false;
  std::string error;
  uint32_t width = 0, height = 0;
  int colourType = -1, bitDepth = 0, interlace = -1, channels = 0;
  std::vector<uint8_t> pixels;  // rows top first, `channels` bytes per pixel

  const uint8_t* At(uint32_t x, uint32_t y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * channels];
  }
};

struct MemoryCursor {
  const uint8_t* data;
  size_t size, position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* cursor = static_cast<MemoryCursor*>(png_get_io_ptr(png));
  if (cursor->position + count > cursor->size) png_error(png, "read past the end");
  std::memcpy(out, cursor->data + cursor->position, count);
  cursor->position += count;
}

void OnPngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Decodes a resource as stored: no transforms, so the layout checks see the file.
DecodedImage DecodeResource(const char* name) {
  DecodedImage image;
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!FindRawResource(name, &data, &size)) {
    image.error = "resource not found";
    return image;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &image.error, OnPngError, OnPngWarning);
  png_infop info = png_create_info_struct(png);
  MemoryCursor cursor{data, size, 0};
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    image.ok = false;
    return image;
  }
  png_set_read_fn(png, &cursor, ReadFromMemory);
  png_read_info(png, info);
  image.width = png_get_image_width(png, info);
  image.height = png_get_image_height(png, info);
  image.colourType = png_get_color_type(png, info);
  image.bitDepth = png_get_bit_depth(png, info);
  image.interlace = png_get_interlace_type(png, info);
  image.channels = png_get_channels(png, info);
  image.pixels.resize(static_cast<size_t>(png_get_rowbytes(png, info)) * image.height);
  rows.resize(image.height);
  for (uint32_t y = 0; y < image.height; ++y) {
    rows[y] = &image.pixels[static_cast<size_t>(y) * png_get_rowbytes(png, info)];
  }
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  image.ok = true;
  return image;
}

struct ImageRow {
  TextureId id;
  uint32_t width, height;
  int colourType;
};

const ImageRow kImages[kTextureCount] = {
    {PNG_LOGO, 512, 128, PNG_COLOR_TYPE_GRAY_ALPHA},
    {PNG_COMPANY, 512, 64, PNG_COLOR_TYPE_RGBA},
    {PNG_SPRITES32, 1024, 256, PNG_COLOR_TYPE_RGBA},
    {PNG_SPRITES48, 1024, 512, PNG_COLOR_TYPE_RGBA},
    {PNG_SPRITES64, 1024, 64, PNG_COLOR_TYPE_RGBA},
    {PNG_TEAPOTS, 1024, 256, PNG_COLOR_TYPE_RGBA},
    {PNG_SCORENUMBERS, 64, 1024, PNG_COLOR_TYPE_RGBA},
    {PNG_RADAR, 128, 128, PNG_COLOR_TYPE_GRAY_ALPHA},
    {PNG_CLOUDS, 512, 256, PNG_COLOR_TYPE_RGB},
    {PNG_COMIC52, 256, 512, PNG_COLOR_TYPE_GRAY},
};

TEST(ArtData, EveryImageHasItsSizeAndLayout) {
  for (const ImageRow& row : kImages) {
    const char* name = textureResources[row.id].name;
    SCOPED_TRACE(name);
    const DecodedImage image = DecodeResource(name);
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_EQ(image.width, row.width);
    EXPECT_EQ(image.height, row.height);
    EXPECT_EQ(image.colourType, row.colourType);
    EXPECT_EQ(image.bitDepth, 8);
    EXPECT_EQ(image.interlace, PNG_INTERLACE_NONE);
  }
}

// Pixels of a cell that the pixel shatter would turn into sparks: drawn (alpha) and
// not black.
int SparkPixels(const DecodedImage& image, uint32_t x0, uint32_t y0, uint32_t size) {
  int count = 0;
  for (uint32_t y = y0; y < y0 + size; ++y) {
    for (uint32_t x = x0; x < x0 + size; ++x) {
      const uint8_t* p = image.At(x, y);
      if (p[3] >= 128 && (p[0] | p[1] | p[2]) != 0) ++count;
    }
  }
  return count;
}

// The outermost ring of pixels of a cell is clear: nothing was cut off at the cell's
// edge, and linear filtering at the edge never picks up a neighbour's pixels.
bool BorderClear(const DecodedImage& image, uint32_t x0, uint32_t y0, uint32_t size) {
  for (uint32_t i = 0; i < size; ++i) {
    if (image.At(x0 + i, y0)[3] || image.At(x0 + i, y0 + size - 1)[3] || image.At(x0, y0 + i)[3] ||
        image.At(x0 + size - 1, y0 + i)[3]) {
      return false;
    }
  }
  return true;
}

bool AllZero(const DecodedImage& image, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
  for (uint32_t y = y0; y < y1; ++y) {
    for (uint32_t x = x0; x < x1; ++x) {
      const uint8_t* p = image.At(x, y);
      if (p[0] | p[1] | p[2] | p[3]) return false;
    }
  }
  return true;
}

// The window's icon: the teapot on a clear square, with alpha, and as the game's own
// decoder gives it to the window.
TEST(ArtData, TheWindowIconIsADrawingOnAClearSquare) {
  constexpr uint32_t kIconSidePx = 64;
  const DecodedImage image = DecodeResource("PNG_ICON");
  ASSERT_TRUE(image.ok) << image.error;
  EXPECT_EQ(image.width, kIconSidePx);
  EXPECT_EQ(image.height, kIconSidePx);
  EXPECT_EQ(image.colourType, PNG_COLOR_TYPE_RGBA);
  EXPECT_TRUE(BorderClear(image, 0, 0, kIconSidePx));
  // Most of the square is the pot: a third of it at least.
  EXPECT_GT(SparkPixels(image, 0, 0, kIconSidePx), static_cast<int>(kIconSidePx * kIconSidePx / 3));

  TextureEntry entry = {};
  ASSERT_TRUE(DecodePngResource("PNG_ICON", entry));
  EXPECT_EQ(entry.width, kIconSidePx);
  EXPECT_EQ(entry.height, kIconSidePx);
  EXPECT_EQ(entry.bitsPerPixel, 32);
  EXPECT_EQ(std::memcmp(entry.pixels, image.pixels.data(), image.pixels.size()), 0);
  std::free(entry.pixels);
}

TEST(ArtData, SheetCellsAreFilledExactlyWhereTheClassTableLooks) {
  std::set<int> used[kTextureCount];
  for (const SpriteClass& c : spriteClasses) {
    for (int f = 0; f < c.frameCount; ++f) used[c.sheet].insert(c.firstFrame + f);
  }
  for (int sheet : {PNG_SPRITES32, PNG_SPRITES48, PNG_SPRITES64, PNG_TEAPOTS, PNG_SCORENUMBERS}) {
    const char* name = textureResources[sheet].name;
    SCOPED_TRACE(name);
    const DecodedImage image = DecodeResource(name);
    ASSERT_TRUE(image.ok) << image.error;
    ASSERT_EQ(image.channels, 4);
    const uint32_t cell = static_cast<uint32_t>(textureResources[sheet].cellSize);
    const uint32_t perRow = image.width / cell, rows = image.height / cell;
    // a cell as small as 32 px still needs a good body of pixels to shatter
    const int minimum = static_cast<int>(cell * cell / 16);
    for (uint32_t index = 0; index < perRow * rows; ++index) {
      const uint32_t x = (index % perRow) * cell, y = (index / perRow) * cell;
      if (used[sheet].count(static_cast<int>(index))) {
        EXPECT_GE(SparkPixels(image, x, y, cell), minimum) << "cell " << index << " is empty";
        EXPECT_TRUE(BorderClear(image, x, y, cell)) << "cell " << index << " touches its edge";
      } else {
        EXPECT_TRUE(AllZero(image, x, y, x + cell, y + cell)) << "unused cell " << index;
      }
    }
    // the strips right of and below the last whole cells hold nothing
    EXPECT_TRUE(AllZero(image, perRow * cell, 0, image.width, image.height));
    EXPECT_TRUE(AllZero(image, 0, rows * cell, image.width, image.height));
  }
}

TEST(ArtData, GlyphBoxesMatchTheFontSheet) {
  const DecodedImage sheet = DecodeResource(textureResources[PNG_COMIC52].name);
  ASSERT_TRUE(sheet.ok) << sheet.error;
  ASSERT_EQ(sheet.width, static_cast<uint32_t>(kFontSheetWidth));
  ASSERT_EQ(sheet.height, static_cast<uint32_t>(kFontSheetHeight));
  std::vector<bool> covered(sheet.width * sheet.height, false);
  for (int i = 0; i < kGlyphCount; ++i) {
    const Glyph& g = glyphTable[i];
    SCOPED_TRACE(g.code);
    // The printable ASCII codes in order, then the middle dot.
    EXPECT_EQ(g.code, i < kAsciiGlyphCount ? kFirstGlyphCode + i : 0xB7);
    EXPECT_GT(g.advance, 0);
    ASSERT_GE(g.x, 0);
    ASSERT_GE(g.y, 0);
    ASSERT_LE(g.x + g.width, kFontSheetWidth);
    ASSERT_LE(g.y + g.height, kFontSheetHeight);
    if (g.code == ' ') {
      EXPECT_EQ(g.width, 0);
      EXPECT_EQ(g.height, 0);
      continue;
    }
    int ink = 0;
    for (int y = g.y; y < g.y + g.height; ++y) {
      for (int x = g.x; x < g.x + g.width; ++x) {
        ink += *sheet.At(x, y) >= 128;
        covered[y * sheet.width + x] = true;
      }
    }
    EXPECT_GT(ink, 0) << "empty glyph box";
  }
  // no glyph spills outside its box
  for (uint32_t y = 0; y < sheet.height; ++y) {
    for (uint32_t x = 0; x < sheet.width; ++x) {
      if (!covered[y * sheet.width + x]) {
        ASSERT_EQ(*sheet.At(x, y), 0) << x << "," << y;
      }
    }
  }
  // a capital stands about 40 font pixels tall, as the text sizes assume
  const Glyph& capital = glyphTable['A' - kFirstGlyphCode];
  EXPECT_NEAR(capital.height, 40, 3);
  EXPECT_NEAR(capital.yOffset, 39, 3);
}

struct SoundRow {
  SoundId id;
  long rate;
  int channels;
  double seconds;
};

const SoundRow kSounds[kSoundCount] = {
    {SND_Startup, 22050, 1, 2.97},      {SND_ShipDebut, 22050, 1, 0.85},
    {SND_Thrust, 22050, 1, 0.60},       {SND_Shield, 22050, 1, 0.44},
    {SND_BadGuyDebut, 22050, 1, 0.53},  {SND_Firing, 22050, 1, 0.06},
    {SND_EnemyFires, 22050, 1, 0.15},   {SND_DudBullet, 22050, 1, 0.05},
    {SND_ShipExplodes, 22050, 1, 1.10}, {SND_Explosion, 22050, 1, 0.32},
    {SND_PavOuch, 22050, 1, 0.24},      {SND_BreakRings, 22050, 1, 0.47},
    {SND_YummyConsume, 22050, 1, 0.50}, {SND_LevelCompletion, 22050, 1, 1.67},
    {SND_ExtraShip, 22050, 1, 2.21},    {SND_HighScore1, 22050, 1, 2.33},
    {SND_BELL, 44100, 1, 2.93},         {SND_CLUNK, 44100, 1, 1.41},
    {SND_NO, 22050, 1, 0.92},           {SND_POP, 22050, 1, 0.09},
    {SND_YES, 22050, 1, 0.54},          {SND_CYMBAL, 44100, 1, 0.94},
    {SND_ChineseGong, 44100, 1, 12.82}, {SND_EnemyFire2, 44100, 1, 4.97},
    {SND_ToasterPop, 44100, 1, 0.47},   {SND_MixerTaunt, 44100, 2, 3.69},
};

TEST(ArtData, EverySoundDecodesWithItsRateChannelsAndLength) {
  for (const SoundRow& row : kSounds) {
    const char* name = kSoundRows[row.id].name;
    SCOPED_TRACE(name);
    DecodedSound sound;
    ASSERT_TRUE(DecodeSoundResource(name, &sound));
    EXPECT_EQ(sound.rate, row.rate);
    EXPECT_EQ(sound.channels, row.channels);
    const double seconds = static_cast<double>(sound.samples.size()) / sound.channels /
                           static_cast<double>(sound.rate);
    EXPECT_NEAR(seconds, row.seconds, row.seconds * 0.25);
    // decoded whole: audible, and never clipped
    float peak = 0;
    for (float v : sound.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 1.0f);
  }
}

}  // namespace
