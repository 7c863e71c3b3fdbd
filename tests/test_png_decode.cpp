// Decoding the PNG resources without a GL context: layouts, sizes and every kind of
// bad input. Uploads are no-ops here (glName stays 0), so results are read from the
// entries and the status line.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/shell.h"
#include "assets/textures.h"
#include "game/game.h"
#include "platform/resources.h"
#include "render/graphics.h"
#include "tests/png_writer.h"

namespace {

int ChannelsOf(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

// A file of the given layout with ramp samples (palette indexes kept in range).
std::vector<uint8_t> MakePng(const PngSpec& spec) {
  size_t rowBytes = (size_t{spec.width} * ChannelsOf(spec.colorType) * spec.bitDepth + 7) / 8;
  std::vector<uint8_t> rows = RampBytes(rowBytes * spec.height);
  if (spec.colorType == PNG_COLOR_TYPE_PALETTE) {
    for (uint8_t& b : rows) b = spec.bitDepth == 8 ? b % spec.paletteSize : 0x1B & 0x55;
  }
  return EncodePng(spec, rows);
}

const PngSpec kSmallRgba = {16, 8, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 0, 0, true};

class PngDecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>();
    theGame = game.get();
    SetTextureMessageSink(ShowOnStatusLine);
  }
  void TearDown() override {
    SetResourceOverrides(nullptr, 0);
    theGame = nullptr;
    game.reset();
  }

  // Decodes bytes as the resource "PNG_TEST" into a fresh entry.
  bool Decode(const std::vector<uint8_t>& bytes, size_t length) {
    override = {"PNG_TEST", bytes.data(), length};
    SetResourceOverrides(&override, 1);
    game->messages.status[0] = '\0';
    entry = {};
    return LoadPngTexture(entry, "png_test");
  }
  bool Decode(const std::vector<uint8_t>& bytes) { return Decode(bytes, bytes.size()); }
  std::string Status() const { return game->messages.status; }
  bool StatusIsPngError() const { return Status().rfind("PNG Error: ", 0) == 0; }

  std::unique_ptr<Game> game;
  ResourceOverride override = {};
  TextureEntry entry = {};
};

TEST_F(PngDecodeTest, EveryStoredLayoutDecodesToEightBitChannels) {
  struct Case {
    const char* what;
    PngSpec spec;
    int32_t bitsPerPixel;
  };
  const Case cases[] = {
      {"grey", {8, 4, PNG_COLOR_TYPE_GRAY, 8}, 8},
      {"grey 2-bit", {8, 4, PNG_COLOR_TYPE_GRAY, 2}, 8},
      {"grey 16-bit", {8, 4, PNG_COLOR_TYPE_GRAY, 16}, 8},
      {"grey + alpha", {8, 4, PNG_COLOR_TYPE_GRAY_ALPHA, 8}, 16},
      {"grey + alpha 16-bit", {8, 4, PNG_COLOR_TYPE_GRAY_ALPHA, 16}, 16},
      {"RGB", {8, 4, PNG_COLOR_TYPE_RGB, 8}, 24},
      {"RGB 16-bit", {8, 4, PNG_COLOR_TYPE_RGB, 16}, 24},
      {"RGBA", {8, 4, PNG_COLOR_TYPE_RGB_ALPHA, 8}, 32},
      {"RGBA 16-bit", {8, 4, PNG_COLOR_TYPE_RGB_ALPHA, 16}, 32},
      {"RGBA interlaced", {8, 4, PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, 32},
      {"palette", {8, 4, PNG_COLOR_TYPE_PALETTE, 8, false, 4, 0}, 24},
      {"palette 2-bit", {8, 4, PNG_COLOR_TYPE_PALETTE, 2, false, 4, 0}, 24},
      {"palette with transparency", {8, 4, PNG_COLOR_TYPE_PALETTE, 8, false, 4, 4}, 32},
      {"odd width RGB", {3, 5, PNG_COLOR_TYPE_RGB, 8}, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> png = MakePng(c.spec);
    ASSERT_FALSE(png.empty());
    EXPECT_TRUE(Decode(png));
    EXPECT_EQ(entry.width, c.spec.width);
    EXPECT_EQ(entry.height, c.spec.height);
    EXPECT_EQ(entry.bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(entry.pixels, nullptr);  // freed by the upload
    EXPECT_EQ(Status(), "");
  }
}

TEST_F(PngDecodeTest, TruncatedFileIsADecodeErrorAtEveryLength) {
  std::vector<uint8_t> png = MakePng(kSmallRgba);
  ASSERT_TRUE(Decode(png));
  for (size_t length = 1; length < png.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(Decode(png, length));
    EXPECT_TRUE(StatusIsPngError()) << Status();
    EXPECT_EQ(entry.pixels, nullptr);
    EXPECT_EQ(entry.glName, 0u);
  }
  // An empty resource fails without a message.
  EXPECT_FALSE(Decode(png, 0));
  EXPECT_EQ(Status(), "");
}

TEST_F(PngDecodeTest, FlippedBytesGiveAnErrorOrAWarning) {
  std::vector<uint8_t> clean = MakePng(kSmallRgba);
  size_t header = FindChunk(clean, "IHDR");
  size_t text = FindChunk(clean, "tEXt");
  size_t data = FindChunk(clean, "IDAT");
  size_t end = FindChunk(clean, "IEND");
  ASSERT_NE(text, 0u);
  ASSERT_NE(data, 0u);
  struct Case {
    const char* what;
    size_t offset;
    bool loads;
    const char* statusPrefix;
  };
  const Case cases[] = {
      {"signature", 1, false, "PNG Error: "},
      {"header width", header + 8 + 2, false, "PNG Error: "},
      {"header checksum", header + 8 + 13, false, "PNG Error: "},
      {"image data", data + 8 + 4, false, "PNG Error: "},
      {"end chunk type", end + 4, false, "PNG Error: "},
      {"text chunk contents", text + 8 + 2, true, "PNG Warning: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> png = clean;
    png[c.offset] ^= 0xFF;
    EXPECT_EQ(Decode(png), c.loads);
    EXPECT_EQ(Status().rfind(c.statusPrefix, 0), 0u) << Status();
    EXPECT_EQ(entry.pixels, nullptr);
  }
}

// Any single damaged byte anywhere ends in an error message or a decoded image; none
// crashes, reads out of bounds or leaks. (The lowest bit is flipped: a high bit in a
// length field makes libpng reserve gigabytes, which is slow under the sanitizers.)
TEST_F(PngDecodeTest, EveryFlippedByteIsHandled) {
  std::vector<uint8_t> clean = MakePng(kSmallRgba);
  for (size_t offset = 0; offset < clean.size(); ++offset) {
    SCOPED_TRACE(offset);
    std::vector<uint8_t> png = clean;
    png[offset] ^= 0x01;
    if (!Decode(png)) {
      EXPECT_TRUE(StatusIsPngError()) << Status();
    }
    EXPECT_EQ(entry.pixels, nullptr);
  }
}

TEST_F(PngDecodeTest, ClaimedSizesBeyondTheBoundsFailBeforeAllocating) {
  struct Case {
    uint32_t width, height;
    const char* status;
  };
  const Case cases[] = {
      {100000, 100000, nullptr},  // refused by libpng's own limit
      {8193, 4, nullptr},
      {8192, 8192, "PNG Error: Image too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    std::vector<uint8_t> png = MakePng(kSmallRgba);
    PatchHeaderSize(png, c.width, c.height);
    EXPECT_FALSE(Decode(png));
    EXPECT_TRUE(StatusIsPngError()) << Status();
    if (c.status != nullptr) {
      EXPECT_EQ(Status(), c.status);
    }
  }
}

// The peak resident size of this process so far, in bytes, from /proc.
size_t PeakResidentBytes() {
  FILE* status = fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  size_t kilobytes = 0;
  while (fgets(line, sizeof line, status) != nullptr) {
    if (sscanf(line, "VmHWM: %zu kB", &kilobytes) == 1) break;
  }
  fclose(status);
  return kilobytes * 1024;
}

// A tiny file whose text chunk claims nearly 2 GB: refused, and the memory is never
// taken (the whole test process stays small, sanitizers and all).
TEST_F(PngDecodeTest, HugeTextLengthIsRefusedWithoutAllocating) {
  constexpr size_t kFileBytes = 126;
  constexpr uint32_t kClaimedTextBytes = 0x7ffffff0;
  constexpr size_t kMostResidentBytes = size_t{64} << 20;
  std::vector<uint8_t> png = MakePng(kSmallRgba);
  png.resize(FindChunk(png, "IHDR") + 25);  // the signature and the header only
  const uint8_t text[] = {(kClaimedTextBytes >> 24) & 0xFF,
                          (kClaimedTextBytes >> 16) & 0xFF,
                          (kClaimedTextBytes >> 8) & 0xFF,
                          kClaimedTextBytes & 0xFF,
                          't',
                          'E',
                          'X',
                          't',
                          'C',
                          'o',
                          'm',
                          'm',
                          'e',
                          'n',
                          't',
                          0};
  png.insert(png.end(), text, text + sizeof text);
  while (png.size() < kFileBytes) png.push_back('x');
  ASSERT_EQ(png.size(), kFileBytes);

  EXPECT_FALSE(Decode(png));
  EXPECT_TRUE(StatusIsPngError()) << Status();
  EXPECT_EQ(entry.pixels, nullptr);
  size_t peak = PeakResidentBytes();
  EXPECT_GT(peak, 0u);
  EXPECT_LT(peak, kMostResidentBytes);
}

TEST_F(PngDecodeTest, MissingResourceIsNamedOnTheStatusLine) {
  entry = {};
  EXPECT_FALSE(LoadPngTexture(entry, "PNG_NOWHERE"));
  EXPECT_EQ(Status(), "Can't find resource PNG_NOWHERE");
  EXPECT_EQ(entry.glName, 0u);
}

// Every row is tried even when some fail; the failed ones keep their cell size and
// repeat. The same whether the images were decoded ahead, on the worker thread, or here.
TEST_F(PngDecodeTest, LoadTexturesGoesOnPastAFailedImage) {
  std::vector<uint8_t> png = MakePng(kSmallRgba);
  std::vector<uint8_t> broken(png.begin(), png.begin() + 40);
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded on the spot");
    ResourceOverride rows[kTextureCount];
    for (int i = 0; i < kTextureCount; ++i)
      rows[i] = {textureResources[i].name, png.data(), png.size()};
    rows[PNG_SPRITES48].data = nullptr;                             // missing
    rows[PNG_RADAR] = {"PNG_RADAR", broken.data(), broken.size()};  // cut short
    SetResourceOverrides(rows, kTextureCount);
    game->messages.status[0] = '\0';

    if (ahead) StartDecodingTextures();
    graphics.textures = LoadTextures();
    ASSERT_NE(graphics.textures, nullptr);
    for (int i = 0; i < kTextureCount; ++i) {
      SCOPED_TRACE(textureResources[i].name);
      const TextureEntry& e = graphics.textures[i];
      bool loads = i != PNG_SPRITES48 && i != PNG_RADAR;
      EXPECT_EQ(e.cellSize, textureResources[i].cellSize);
      EXPECT_EQ(e.repeats, textureResources[i].repeats);
      EXPECT_EQ(e.keptPixels != nullptr, loads && textureResources[i].cellSize > 0);
      EXPECT_EQ(e.width, loads ? kSmallRgba.width : 0u);  // the cut comes before the size
      EXPECT_EQ(e.bitsPerPixel, loads ? 32 : 0);
      EXPECT_EQ(e.pixels, nullptr);
    }
    ReleaseTextures(graphics.textures), graphics.textures = nullptr;
    EXPECT_EQ(graphics.textures, nullptr);

    // The status line keeps the last message: the radar's decode error came after the
    // missing sheet.
    EXPECT_TRUE(StatusIsPngError()) << Status();
    rows[PNG_RADAR] = {"PNG_RADAR", png.data(), png.size()};
    if (ahead) StartDecodingTextures();
    graphics.textures = LoadTextures();
    EXPECT_EQ(Status(), "Can't find resource PNG_SPRITES48");
    ReleaseTextures(graphics.textures), graphics.textures = nullptr;
  }
  // Images decoded for a window that never came are let go.
  SetResourceOverrides(nullptr, 0);
  StartDecodingTextures();
  DiscardDecodedTextures();
}

}  // namespace
