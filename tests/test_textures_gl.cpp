// Texture loading against real OpenGL (run under a virtual X display): the ten
// embedded images, the decoded pixels as GL receives them, the font sheet as an alpha
// texture, and a damaged image among the real ones.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/shell.h"
#include "assets/textures.h"
#include "game/game.h"
#include "platform/resources.h"
#include "render/graphics.h"
#include "tests/png_writer.h"
#include "tests/support/gl_context.h"

namespace {

// Side of the square drawing area. The font sheet test samples it at a quarter and three quarters
// of its width.
constexpr int kViewPx = 64;

// Asks about level 0 of the texture bound at the time, so callers bind first. A query that GL
// rejects leaves value alone, and -1 then matches no real size or format.
GLint TexLevel(GLenum name) {
  GLint value = -1;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
  return value;
}

// Like TexLevel, reads the bound texture and returns -1 when GL writes nothing.
GLint TexParameter(GLenum name) {
  GLint value = -1;
  glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
  return value;
}

class TexturesGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the texture calls need a current GL context.
    context = std::make_unique<TestGlContext>(kViewPx, kViewPx);
    ASSERT_TRUE(context->ok());
    game = std::make_unique<Game>();
    // Set before the message sink, so that a message shown during a load can land in this game's
    // status, which Status() reads.
    theGame = game.get();
    SetTextureMessageSink(ShowOnStatusLine);
  }
  // gtest runs this even after a failed ASSERT in SetUp or in the test, so game may still be null
  // and graphics.textures may still be loaded. The textures have to go while the context exists,
  // which is why context is reset last.
  void TearDown() override {
    if (game != nullptr && graphics.textures != nullptr)
      ReleaseTextures(graphics.textures), graphics.textures = nullptr;
    SetResourceOverrides(nullptr, 0);
    theGame = nullptr;
    game.reset();
    context.reset();
  }
  std::string Status() const { return game->messages.status; }

  // Loads bytes as the resource "PNG_TEST" into entry and binds its texture.
  bool LoadTest(const std::vector<uint8_t>& bytes, TextureEntry& entry) {
    // Holds a pointer into bytes and no copy, so bytes must stay alive for the whole load.
    override = {"PNG_TEST", bytes.data(), bytes.size()};
    SetResourceOverrides(&override, 1);
    // Clears what an earlier load left, so the fields checked afterwards come from this one.
    entry = {};
    bool ok = LoadPngTexture(entry, "PNG_TEST");
    glBindTexture(GL_TEXTURE_2D, entry.glName);
    return ok;
  }

  std::unique_ptr<TestGlContext> context;
  std::unique_ptr<Game> game;
  // A member and not a local of LoadTest, because its address is handed to SetResourceOverrides
  // and must outlast the call. TearDown withdraws it.
  ResourceOverride override = {};
};

TEST_F(TexturesGlTest, EveryEmbeddedImageBecomesATextureOfItsSizeAndFormat) {
  struct Row {
    TextureId id;
    uint32_t width, height;
    int32_t bitsPerPixel;
    GLint format;
  };
  // The depth goes with the format: 8 bits give alpha, 16 luminance with alpha, 24 RGB and 32
  // RGBA. Cell sizes are not repeated here but compared with textureResources.
  const Row rows[] = {
      {PNG_LOGO, 512, 128, 16, GL_LUMINANCE_ALPHA}, {PNG_COMPANY, 512, 64, 32, GL_RGBA},
      {PNG_SPRITES32, 1024, 256, 32, GL_RGBA},      {PNG_SPRITES48, 1024, 512, 32, GL_RGBA},
      {PNG_SPRITES64, 1024, 64, 32, GL_RGBA},       {PNG_TEAPOTS, 1024, 256, 32, GL_RGBA},
      {PNG_SCORENUMBERS, 64, 1024, 32, GL_RGBA},    {PNG_RADAR, 128, 128, 16, GL_LUMINANCE_ALPHA},
      {PNG_CLOUDS, 512, 256, 24, GL_RGB},           {PNG_COMIC52, 256, 512, 8, GL_ALPHA},
  };
  graphics.textures = LoadTextures();
  ASSERT_NE(graphics.textures, nullptr);
  // Checked before the rows, since a message from any image would show here even if its texture
  // looked right.
  EXPECT_EQ(Status(), "");  // no errors and no warnings
  for (const Row& row : rows) {
    const TextureEntry& entry = graphics.textures[row.id];
    SCOPED_TRACE(textureResources[row.id].name);
    EXPECT_EQ(entry.width, row.width);
    EXPECT_EQ(entry.height, row.height);
    EXPECT_EQ(entry.bitsPerPixel, row.bitsPerPixel);
    EXPECT_EQ(entry.cellSize, textureResources[row.id].cellSize);
    // The decoding buffer must be gone once GL has the image. Pixels that outlive the load belong
    // in keptPixels.
    EXPECT_EQ(entry.pixels, nullptr);
    ASSERT_NE(entry.glName, 0u);
    glBindTexture(GL_TEXTURE_2D, entry.glName);
    EXPECT_EQ(TexLevel(GL_TEXTURE_WIDTH), static_cast<GLint>(row.width));
    EXPECT_EQ(TexLevel(GL_TEXTURE_HEIGHT), static_cast<GLint>(row.height));
    EXPECT_EQ(TexLevel(GL_TEXTURE_INTERNAL_FORMAT), row.format);
    // The clouds tile the world; every other image clamps.
    GLint wrap = row.id == PNG_CLOUDS ? GL_REPEAT : GL_CLAMP;
    EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_S), wrap);
    EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_T), wrap);
    EXPECT_EQ(TexParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(TexParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    // A sprite sheet keeps exactly what GL was given, for the shatter; no other image
    // keeps anything.
    ASSERT_EQ(entry.keptPixels != nullptr, entry.cellSize > 0);
    if (entry.keptPixels != nullptr) {
      // Four bytes a texel, as the kept copy is RGBA: 1024 by 64 texels take 262144 bytes. Reading
      // back from GL compares the copy with what was really uploaded.
      std::vector<uint8_t> uploaded(static_cast<size_t>(row.width) * row.height * 4);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, uploaded.data());
      EXPECT_EQ(std::memcmp(uploaded.data(), entry.keptPixels, uploaded.size()), 0);
    }
  }
  // The pointer is cleared with the release, otherwise TearDown would release the same textures
  // again.
  ReleaseTextures(graphics.textures), graphics.textures = nullptr;
  EXPECT_EQ(graphics.textures, nullptr);
}

// The decoded rows reach GL unchanged, the file's top row as texture row 0, with every
// layout reduced to 8-bit channels.
TEST_F(TexturesGlTest, DecodedPixelsReachGlAsTheFileHoldsThem) {
  // 128 bytes, enough for 4 by 4 RGBA texels at two bytes a channel. The cases take 64 at most.
  const std::vector<uint8_t> ramp = RampBytes(4 * 4 * 4 * 2);
  auto first = [&ramp](size_t n) { return std::vector<uint8_t>(ramp.begin(), ramp.begin() + n); };
  // PNG stores 16-bit channels high byte first, so reducing them to 8 bits keeps bytes 0, 2, 4 and
  // so on. 64 stored bytes give 32 expected ones.
  auto highBytes = [&ramp](size_t n) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < n; ++i) out.push_back(ramp[2 * i]);
    return out;
  };
  // Two-bit grey: the byte 0x1B holds the levels 0, 1, 2, 3.
  const std::vector<uint8_t> greyLevels = {0, 85, 170, 255};
  std::vector<uint8_t> paletteRgba;
  // A palette image is expected as RGBA: each index is replaced by its colour, with the opacity
  // taken from the separate alpha table.
  for (int i = 0; i < 4; ++i) {
    paletteRgba.insert(paletteRgba.end(), {kTestPalette[i].red, kTestPalette[i].green,
                                           kTestPalette[i].blue, kTestPaletteAlpha[i]});
  }
  struct Case {
    const char* what;
    PngSpec spec;
    std::vector<uint8_t> stored;  // the file's rows
    // Names the same channels as the texture has, so the read returns the stored bytes without
    // added or dropped channels.
    GLenum readFormat;
    std::vector<uint8_t> expected;
  };
  // The 3 by 3 RGB case has rows of 9 bytes. GL's default row alignment of 4 would step 12 bytes
  // from row to row, so an upload that left it in place would shift the second and third rows. The
  // 2-bit levels are spread over the full range in steps of 255 / 3 = 85.
  const Case cases[] = {
      {"grey", {4, 2, PNG_COLOR_TYPE_GRAY, 8}, first(8), GL_ALPHA, first(8)},
      {"grey + alpha",
       {4, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8},
       first(16),
       GL_LUMINANCE_ALPHA,
       first(16)},
      {"RGB, rows not a multiple of 4 bytes",
       {3, 3, PNG_COLOR_TYPE_RGB, 8},
       first(27),
       GL_RGB,
       first(27)},
      {"RGBA", {4, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8}, first(32), GL_RGBA, first(32)},
      {"RGBA interlaced", {4, 4, PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, first(64), GL_RGBA, first(64)},
      {"RGBA 16-bit", {4, 2, PNG_COLOR_TYPE_RGB_ALPHA, 16}, first(64), GL_RGBA, highBytes(32)},
      {"grey 2-bit", {4, 1, PNG_COLOR_TYPE_GRAY, 2}, {0x1B}, GL_ALPHA, greyLevels},
      {"palette with transparency",
       {4, 1, PNG_COLOR_TYPE_PALETTE, 8, false, 4, 4},
       {0, 1, 2, 3},
       GL_RGBA,
       paletteRgba},
  };
  // The same alignment matters when reading: without 1 here, GL would pad the 9-byte rows to 12
  // and the comparison would fail.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextureEntry entry = {};
    // The encoded bytes are a temporary that lives to the end of this statement, which covers the
    // load. Later reads need only the GL texture.
    ASSERT_TRUE(LoadTest(EncodePng(c.spec, c.stored), entry));
    ASSERT_NE(entry.glName, 0u);
    // The 16 spare bytes give room for a read somewhat longer than expected. The filler is not
    // zero, so bytes GL never wrote cannot pass for zeros in the expected data.
    std::vector<uint8_t> read(c.expected.size() + 16, 0xEE);
    glGetTexImage(GL_TEXTURE_2D, 0, c.readFormat, GL_UNSIGNED_BYTE, read.data());
    read.resize(c.expected.size());
    EXPECT_EQ(read, c.expected);
    // This entry is never put into graphics.textures, so TearDown would not free its texture.
    GLuint name = entry.glName;
    glDeleteTextures(1, &name);
  }
}

// A grey sheet is an alpha-only texture: drawn in red under modulate over blue, its
// white half shows red and its black half lets the blue through (a luminance texture
// would paint that half black).
TEST_F(TexturesGlTest, TheGreyFontSheetDrawsInTheCurrentColourWithGreyAsOpacity) {
  constexpr uint32_t kSide = 16;
  std::vector<uint8_t> grey(kSide * kSide, 0);
  for (uint32_t y = 0; y < kSide; ++y) {
    // Left half 255, right half 0, the same in every row, so the result does not depend on which
    // way up the sheet is drawn.
    for (uint32_t x = 0; x < kSide / 2; ++x) grey[y * kSide + x] = 255;
  }
  TextureEntry entry = {};
  ASSERT_TRUE(LoadTest(EncodePng({kSide, kSide, PNG_COLOR_TYPE_GRAY, 8}, grey), entry));
  EXPECT_EQ(entry.bitsPerPixel, 8);

  glViewport(0, 0, kViewPx, kViewPx);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // With a 0 to 1 projection the unit quad fills the whole viewport, and its texture coordinates
  // equal its corners.
  glOrtho(0, 1, 0, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // An alpha texture leaves the current colour alone under modulate and scales only its opacity.
  // At 255 the blend gives 1 x red + 0 x blue, at 0 it gives 0 x red + 1 x blue, the cleared
  // background.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glColor3f(1, 0, 0);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(1, 0);
  glVertex2f(1, 0);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glTexCoord2f(0, 1);
  glVertex2f(0, 1);
  glEnd();
  std::vector<uint8_t> pixels = context->ReadPixels();
  auto at = [&pixels](int x, int y) {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * kViewPx + x) * 4];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  // The samples lie at x = 16 and x = 48, the middles of the two halves, well away from the seam
  // where linear filtering mixes both.
  EXPECT_EQ(at(kViewPx / 4, kViewPx / 2), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(at(3 * kViewPx / 4, kViewPx / 2), (std::vector<int>{0, 0, 255}));
  GLuint name = entry.glName;
  glDeleteTextures(1, &name);
}

// One damaged score-digit sheet among the real images: it alone fails, keeps its cell
// size and texture name 0, and its error reaches the status line.
TEST_F(TexturesGlTest, ADamagedImageFailsAloneAmongTheRealOnes) {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  // Fetched before an override is installed, so these are the embedded bytes. The copy in real is
  // what gets cut and flipped.
  ASSERT_TRUE(FindRawResource("PNG_SCORENUMBERS", &bytes, &size));
  std::vector<uint8_t> real(bytes, bytes + size);
  struct Case {
    std::string what;
    std::vector<uint8_t> bytes;
    // Passes null data in place of the bytes, which makes the resource count as missing and not as
    // damaged.
    bool hidden;
    std::string statusPrefix;
  };
  std::vector<Case> cases;
  // The cuts fall at different parts of a PNG: 8 bytes is the signature alone, 20 ends inside the
  // header chunk, 33 ends right after it (8 + 25), size - 12 loses just the closing IEND chunk,
  // and size - 1 only the last byte of its checksum.
  for (size_t length : {size_t{1}, size_t{8}, size_t{20}, size_t{33}, size_t{60}, size / 5,
                        size / 2, size - 40, size - 12, size - 1}) {
    cases.push_back({"cut to " + std::to_string(length),
                     std::vector<uint8_t>(real.begin(), real.begin() + length), false,
                     "PNG Error: "});
  }
  size_t data = FindChunk(real, "IDAT");
  ASSERT_NE(data, 0u);
  std::vector<uint8_t> flipped = real;
  // Adding 8 steps over the chunk's length and type, 4 bytes each, so the chunk is still
  // recognised while 16 bytes of its data no longer fit its checksum.
  for (size_t i = data + 8; i < data + 8 + 16; ++i) flipped[i] ^= 0xFF;
  cases.push_back({"flipped image data", flipped, false, "PNG Error: "});
  cases.push_back({"missing", {}, true, "Can't find resource PNG_SCORENUMBERS"});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ResourceOverride damaged = {"PNG_SCORENUMBERS", c.hidden ? nullptr : c.bytes.data(),
                                      c.bytes.size()};
    SetResourceOverrides(&damaged, 1);
    // Emptied for each case, so a message from the previous one cannot satisfy the prefix check.
    game->messages.status[0] = '\0';
    graphics.textures = LoadTextures();
    ASSERT_NE(graphics.textures, nullptr);
    // Searching backwards from position 0 can match only at the start, so 0 means the status
    // begins with the prefix.
    EXPECT_EQ(Status().rfind(c.statusPrefix, 0), 0u) << Status();
    for (int i = 0; i < kTextureCount; ++i) {
      SCOPED_TRACE(textureResources[i].name);
      // One comparison covers both sides: the digit sheet must have name 0, and the other images
      // must not.
      EXPECT_EQ(graphics.textures[i].glName == 0, i == PNG_SCORENUMBERS);
      EXPECT_EQ(graphics.textures[i].cellSize, textureResources[i].cellSize);
      EXPECT_EQ(graphics.textures[i].pixels, nullptr);
    }
    // Released inside the loop, because the next LoadTextures result overwrites the pointer.
    ReleaseTextures(graphics.textures), graphics.textures = nullptr;
  }
}

}  // namespace
