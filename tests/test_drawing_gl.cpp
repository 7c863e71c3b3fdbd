// Sprite, cloud and text drawing on real pixels: a sprite lands where the world-to-
// window mapping puts its nearest copy, shows its own cell of the sheet turned by its
// angle with its alpha scaled by the fade; a higher pool slot covers a lower one; the
// clouds cover the window at every zoom; a centred line straddles the middle; an
// oversized or odd text draws just the glyphs it should.

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/textures.h"
#include "game/random.h"
#include "render/graphics.h"
#include "render/motion_blend.h"
#include "render/screens.h"
#include "render/sprite_drawing.h"
#include "render/sprite_pass.h"
#include "render/text.h"
#include "render/view.h"
#include "tests/render_gl_fixture.h"

namespace {

class DrawingGlTest : public RenderGlTest {
 protected:
  void SetUp() override {
    RenderGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DropStarfield();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void BeginWorld() {
    UpdateViewExtents(*game);
    BeginWorldView(*game);
    glRotatef(game->view.roll, 0, 0, 1);
    ApplyCamera(*game);
  }
  // The RGBA texels of a loaded image, top row first.
  std::vector<uint8_t> Texels(TextureId id) {
    const TextureEntry& entry = graphics.textures[id];
    std::vector<uint8_t> texels(static_cast<size_t>(entry.width) * entry.height * 4, 0);
    glBindTexture(GL_TEXTURE_2D, entry.glName);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
  }
};

// The teapot's first cell, one texel per pixel (1 world unit = 1 pixel at vw 640).
TEST_F(DrawingGlTest, ASpriteShowsItsCellAtItsNearestCopyTurnedAndFaded) {
  struct Case {
    float cameraX, cameraY, x, y, angle, fade;
    int centreX, centreY;  // where its nearest copy lands, in pixels
  };
  const Case cases[] = {
      {100, 50, 160, 70, 0, 1.0f, 380, 260},
      {1900, 0, -1880, 0, 90, 1.0f, 380, 240},          // drawn at 1960, across the wrap
      {0, -900, 30, 940, 180, 0.5f, 350, 160},          // drawn at -980
      {-1800, 900, 1900, -900, 270, 0.999f, 180, 360},  // drawn at (-1940, 1020)
  };
  game->view.viewWidth = 640.0f;
  const TextureEntry& sheet = graphics.textures[PNG_TEAPOTS];
  std::vector<uint8_t> texels = Texels(PNG_TEAPOTS);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sprite at " << c.x << ", " << c.y << " angle " << c.angle);
    ClearSprites(*game);
    Sprite* teapot = SpawnSpriteWithoutLaunch(*game, AttractTeapot, c.x, c.y, 0, 0, 0);
    ASSERT_NE(teapot, nullptr);
    teapot->halfSize = 32.0f;
    teapot->angle = c.angle;
    game->view.cameraX = c.cameraX;
    game->view.cameraY = c.cameraY;
    game->view.fade = c.fade;
    glClear(GL_COLOR_BUFFER_BIT);
    BeginWorld();
    DrawSprite(*game, *teapot);
    EndView();
    Frame frame = Read();

    // Compare every pixel of the square's neighbourhood with the texel that the
    // turned square puts there, blended onto black; and with the unturned square.
    int cellX = static_cast<int>(std::lround(teapot->texU * sheet.width));
    int cellY = static_cast<int>(std::lround(teapot->texV * sheet.height));
    double radians = -c.angle * M_PI / 180.0;
    double error = 0.0, unturnedError = 0.0;
    int samples = 0;
    auto expected = [&](double sx, double sy, int channel) {
      auto col = static_cast<int>(std::floor(sx + 32.0));
      auto row = static_cast<int>(std::floor(32.0 - sy));
      if (col < 0 || col >= 64 || row < 0 || row >= 64) return 0.0;
      size_t texel = static_cast<size_t>(cellY + row) * sheet.width + cellX + col;
      const uint8_t* t = &texels[texel * 4];
      return t[channel] * (t[3] / 255.0) * c.fade;
    };
    for (int py = c.centreY - 40; py < c.centreY + 40; ++py) {
      for (int px = c.centreX - 40; px < c.centreX + 40; ++px) {
        double lx = px + 0.5 - c.centreX, ly = py + 0.5 - c.centreY;
        double sx = lx * std::cos(radians) - ly * std::sin(radians);
        double sy = lx * std::sin(radians) + ly * std::cos(radians);
        Rgba got = frame.At(px, py);
        const int channels[3] = {got.r, got.g, got.b};
        for (int ch = 0; ch < 3; ++ch) {
          error += std::fabs(channels[ch] - expected(sx, sy, ch));
          unturnedError += std::fabs(channels[ch] - expected(lx, ly, ch));
        }
        ++samples;
      }
    }
    error /= samples * 3;
    unturnedError /= samples * 3;
    EXPECT_LT(error, 2.0);
    if (c.angle != 0) {
      EXPECT_GT(unturnedError, 4.0 * error + 2.0);
    }
  }
}

// One sprite the plain way: its own matrix, state and quad, nothing culled.
void DrawAlone(const Game& game, const Sprite& s) {
  if (!s.visible || s.spriteClass->frameCount == 0) return;
  glPushMatrix();
  Vec2 drawn = DrawnSpritePosition(game, s);
  glTranslatef(drawn.x, drawn.y, 0.0f);
  glRotatef(s.angle, 0.0f, 0.0f, 1.0f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, SheetGlName(s.spriteClass->sheet));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  float r = s.halfSize;
  glBegin(GL_QUADS);
  glColor4f(s.red, s.green, s.blue, s.alpha * game.view.fade);
  glTexCoord2f(s.texU, s.texV + s.texVSpan);
  glVertex2f(-r, -r);
  glTexCoord2f(s.texU + s.texUSpan, s.texV + s.texVSpan);
  glVertex2f(r, -r);
  glTexCoord2f(s.texU + s.texUSpan, s.texV);
  glVertex2f(r, r);
  glTexCoord2f(s.texU, s.texV);
  glVertex2f(-r, r);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glPopMatrix();
}

// A crowd of overlapping, half-transparent sprites of every sheet, many of them off the
// window or across the world's seam: the batched pass, which drops what is out of view
// and groups the sheets, shows what drawing each sprite alone in pool order shows. The
// pass works out the corners itself where GL multiplied matrices, so an edge pixel may
// differ by a level or two; a sprite dropped or drawn out of turn would differ by far
// more, over whole patches.
TEST_F(DrawingGlTest, TheBatchedPassShowsWhatDrawingEachSpriteAloneShows) {
  const int32_t classes[] = {Cup,   CaffeineMolecule, Saucer,     Percolator, Face,      Teapot,
                             Mixer, Shield,           ScoreDigit, PuffPickup, Explosion, Beater};
  struct View {
    float cameraX, cameraY, vw, roll, fade;
  };
  const View views[] = {{0, 0, 800, 0, 1},
                        {1880, -930, 1200, 30, 1},
                        {-1900, 940, 500, 200, 0.6f},
                        {300, -200, 3839, 1620, 0.3f}};  // the game-over view: the whole world
  for (const View& v : views) {
    SCOPED_TRACE(testing::Message()
                 << "camera " << v.cameraX << ", " << v.cameraY << " roll " << v.roll);
    ClearSprites(*game);
    game->view.cameraX = game->view.cameraXBeforeTick = game->view.cameraXAfterTick = v.cameraX;
    game->view.cameraY = game->view.cameraYBeforeTick = game->view.cameraYAfterTick = v.cameraY;
    game->view.viewWidth = v.vw;
    game->view.roll = v.roll;
    game->view.fade = v.fade;
    game->random.Seed(5);
    for (int i = 0; i < 400; ++i) {
      int32_t classId = classes[i % std::size(classes)];
      float x = v.cameraX + (game->random.Fraction() - 0.5f) * 2.0f * v.vw;
      float y = v.cameraY + (game->random.Fraction() - 0.5f) * 1.5f * v.vw;
      Sprite* s = SpawnSpriteWithoutLaunch(*game, classId, x, y, 0, 0, 0);
      ASSERT_NE(s, nullptr);
      s->x = NearestCopy(s->x, 0.0f, game->view.worldHalfWidth, game->view.worldWidth);
      s->y = NearestCopy(s->y, 0.0f, game->view.worldHalfHeight, game->view.worldHeight);
      s->prevX = s->x, s->prevY = s->y;
      SetFrame(*s, game->random.Scaled(s->spriteClass->frameCount - 1));
      s->angle = game->random.Fraction() * 360.0f;
      s->alpha = 0.4f + 0.6f * game->random.Fraction();
      if (i % 7 == 0) s->halfSize *= 2.5f;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    BeginWorld();
    for (int i = 0; i < game->pool.slotsUsed; ++i) DrawAlone(*game, game->pool.sprites[i]);
    EndView();
    Frame alone = Read();
    glClear(GL_COLOR_BUFFER_BIT);
    BeginWorld();
    BeginSpritePass(*game);
    for (int i = 0; i < game->pool.slotsUsed; ++i) QueueSprite(*game, game->pool.sprites[i]);
    EndSpritePass(*game);
    EndView();
    Frame batched = Read();
    int lit = 0, differing = 0, worst = 0;
    for (size_t i = 0; i < alone.pixels().size(); i += 4) {
      int d = 0;
      for (int k = 0; k < 3; ++k)
        d = std::max(d, std::abs(alone.pixels()[i + k] - batched.pixels()[i + k]));
      lit += alone.pixels()[i] + alone.pixels()[i + 1] + alone.pixels()[i + 2] > 0 ? 1 : 0;
      differing += d > 0 ? 1 : 0;
      worst = std::max(worst, d);
    }
    EXPECT_GT(lit, kGlWindowWidth * kGlWindowHeight / 40) << "the crowd is there";
    EXPECT_LE(worst, 2);
    EXPECT_LT(differing * 100, lit) << "no more than the odd edge pixel differs";
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  }
  game->view.roll = 0;
  game->view.fade = 1;
  game->view.viewWidth = 800;
}

TEST_F(DrawingGlTest, AHigherPoolSlotCoversALowerOne) {
  auto drawPair = [&](float firstShade, float secondShade) {
    ClearSprites(*game);
    for (float shade : {firstShade, secondShade}) {
      Sprite* s = SpawnSpriteWithoutLaunch(*game, AttractTeapot, 0, 0, 0, 0, 0);
      s->red = s->green = s->blue = shade;
    }
    DrawPlayFrame(*game);
    // Brighter than the faint clouds: the white teapot showing.
    return Read().Count(290, 210, 350, 270, [](Rgba p) { return p.Brightest() > 60; });
  };
  int blackOnTop = drawPair(1.0f, 0.0f);
  int whiteOnTop = drawPair(0.0f, 1.0f);
  EXPECT_GT(whiteOnTop, 150);
  EXPECT_LT(blackOnTop * 10, whiteOnTop) << blackOnTop;
}

// With a plain white image in place of the clouds every pixel of the window gets the
// backdrop's eighth of white, at the default zoom and the widest one, the camera
// anywhere in the world. Afterwards the image still repeats.
TEST_F(DrawingGlTest, TheCloudsCoverTheWindowAtEveryZoom) {
  GLuint white = 0;
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  const uint8_t texels[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                              255, 255, 255, 255, 255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  uint32_t clouds = graphics.textures[PNG_CLOUDS].glName;
  graphics.textures[PNG_CLOUDS].glName = white;
  struct Case {
    float vw, cameraX, cameraY;
  };
  const Case cases[] = {{800, 0, 0}, {800, 1920, -960}, {3839, 1920, 960}, {3839, -1920, -960}};
  for (const Case& c : cases) {
    game->view.viewWidth = c.vw;
    game->view.cameraX = c.cameraX;
    game->view.cameraY = c.cameraY;
    glClear(GL_COLOR_BUFFER_BIT);
    BeginWorld();
    DrawClouds(*game);
    EndView();
    Frame frame = Read();
    int uncovered = frame.Count(0, 0, kGlWindowWidth, kGlWindowHeight,
                                [](Rgba p) { return std::abs(p.r - 32) > 2; });
    EXPECT_EQ(uncovered, 0) << "vw " << c.vw << " camera " << c.cameraX << ", " << c.cameraY;
  }
  graphics.textures[PNG_CLOUDS].glName = clouds;
  glDeleteTextures(1, &white);

  // The real image: faint, never brighter than its eighth of white.
  game->view.viewWidth = 800;
  game->view.cameraX = game->view.cameraY = 0;
  glClear(GL_COLOR_BUFFER_BIT);
  BeginWorld();
  DrawClouds(*game);
  EndView();
  Frame frame = Read();
  auto brighterThan = [&](int level) {
    return frame.Count(0, 0, kGlWindowWidth, kGlWindowHeight,
                       [level](Rgba p) { return p.Brightest() > level; });
  };
  EXPECT_GT(brighterThan(4), 1000);
  EXPECT_EQ(brighterThan(34), 0);
  GLint wrap = 0;
  glBindTexture(GL_TEXTURE_2D, clouds);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
  EXPECT_EQ(wrap, GL_REPEAT) << "the clouds' wrap mode is theirs for good, not switched a frame";
}

class TextGlTest : public DrawingGlTest {
 protected:
  // The lit columns and rows of a line drawn big in the HUD, red at the bottom and
  // green at the top.
  struct Box {
    int left = kGlWindowWidth, right = -1, bottom = kGlWindowHeight, top = -1;
  };
  Frame DrawLine(float x, const char* text) {
    glClear(GL_COLOR_BUFFER_BIT);
    BeginHudView(*game);
    graphics.textPrinter->SetTextSize(kSize);
    graphics.textPrinter->SetTextColor(1, 0, 0, 1);
    graphics.textPrinter->SetTextTopColor(0, 1, 0, 1);
    graphics.textPrinter->DrawText(x, 0.0f, text);
    graphics.textPrinter->SetTextSize(0);
    EndView();
    return Read();
  }
  static Box LitBox(const Frame& frame) {
    Box box;
    for (int y = 0; y < kGlWindowHeight; ++y) {
      for (int x = 0; x < kGlWindowWidth; ++x) {
        if (frame.At(x, y).Brightest() < 100) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.bottom = std::min(box.bottom, y);
        box.top = std::max(box.top, y);
      }
    }
    return box;
  }
  static const Glyph& G(char c) { return glyphTable[c - kFirstGlyphCode]; }
  static constexpr float kSize = 2.0f;
};

TEST_F(TextGlTest, ACentredLineStraddlesTheMiddle) {
  const Glyph& a = G('A');
  const Glyph& b = G('B');
  int half = (a.advance + b.advance) / 2;
  Frame centred = DrawLine(-1.0f, "AB");
  Box box = LitBox(centred);
  EXPECT_NEAR(box.left, PixelX((a.xOffset - half) * kSize), 3);
  EXPECT_NEAR(box.right, PixelX((a.advance + b.xOffset + b.width - half) * kSize), 3);
  EXPECT_LT(box.left, kGlWindowWidth / 2);
  EXPECT_GT(box.right, kGlWindowWidth / 2);
  // Bottom colour below, top colour above.
  int redLow = centred.Count(box.left, box.bottom, box.right + 1, box.bottom + 6,
                             [](Rgba p) { return p.r > p.g && p.r > 60; });
  int greenHigh = centred.Count(box.left, box.top - 5, box.right + 1, box.top + 1,
                                [](Rgba p) { return p.g > p.r && p.g > 60; });
  EXPECT_GT(redLow, 5);
  EXPECT_GT(greenHigh, 5);

  // Not exactly -1: the pen starts there.
  Box shifted = LitBox(DrawLine(-1.0001f, "AB"));
  EXPECT_NEAR(shifted.left, PixelX(-1.0001f + a.xOffset * kSize), 3);
}

// The middle dot comes in UTF-8, two bytes, and is drawn and measured as one glyph,
// between the letters where it stands; a lone lead byte or a pair the font has no glyph
// for draws nothing and takes no room.
TEST_F(TextGlTest, TheMiddleDotIsOneGlyphOfTwoBytes) {
  const Glyph& dot = glyphTable[kGlyphCount - 1];
  ASSERT_EQ(dot.code, 0xB7);
  EXPECT_EQ(TextPrinter::TextWidth("A\xC2\xB7"
                                   "B"),
            G('A').advance + dot.advance + G('B').advance);
  EXPECT_EQ(TextPrinter::TextWidth("A\xC2"
                                   "B"),
            G('A').advance + G('B').advance);
  EXPECT_EQ(TextPrinter::TextWidth("A\xC3\xA9"
                                   "B"),
            G('A').advance + G('B').advance);
  Box dotted = LitBox(DrawLine(0.0f, "\xC2\xB7"));
  EXPECT_NEAR(dotted.left, PixelX(dot.xOffset * kSize), 3);
  EXPECT_NEAR(dotted.top - dotted.bottom, dot.height * kSize * kGlWindowWidth / 800.0f, 4);
  Frame plain = DrawLine(0.0f, "AB");
  EXPECT_EQ(DrawLine(0.0f,
                     "A\xC2"
                     "B")
                .pixels(),
            plain.pixels());
}

// A text far beyond the print buffer is cut to the buffer, and DrawText, which has no
// buffer, draws it whole; bytes without glyphs draw nothing through the format either;
// a null format or text draws nothing at all.
TEST_F(TextGlTest, PrintingOversizedAndOddTextsIsSafe) {
  constexpr int kLongLength = 4000;
  constexpr int kKept = kPrintBufferSize - 1;
  std::string longText(kLongLength, 'W');
  TextPrinter& printer = *graphics.textPrinter;
  // Small enough that what the buffer keeps spans about half the window.
  const float size = game->view.hudHalfWidth / (kKept * G('W').advance);
  const float wWidth = G('W').advance * size;  // HUD units a W
  const float left = -game->view.hudHalfWidth + 4.0f * wWidth;
  auto draw = [&](auto how, float textSize) {
    glClear(GL_COLOR_BUFFER_BIT);
    BeginHudView(*game);
    printer.SetTextColor(1, 1, 1, 1);
    printer.SetTextTopColor(1, 1, 1, 1);
    printer.SetTextSize(textSize);
    how();
    printer.SetTextSize(0);
    EndView();
    return Read();
  };
  const int wPixels = PixelX(wWidth) - PixelX(0.0f) + 1;

  Box kept = LitBox(draw(
      [&] { printer.PrintText(left, 0.0f, "%s%s", longText.c_str(), longText.c_str()); }, size));
  EXPECT_NEAR(kept.left, PixelX(left), wPixels);
  EXPECT_NEAR(kept.right, PixelX(left + kKept * wWidth), 2 * wPixels);

  Box whole = LitBox(draw([&] { printer.DrawText(-1.0f, 0.0f, longText.c_str()); }, size));
  EXPECT_EQ(whole.left, 0);
  EXPECT_EQ(whole.right, kGlWindowWidth - 1);

  Frame tail = draw([&] { printer.PrintText(-1.0f, 0.0f, "%s", " tail"); }, kSize);
  Frame odd = draw([&] { printer.PrintText(-1.0f, 0.0f, "%s", "\x01\x02\xfe tail"); }, kSize);
  EXPECT_EQ(odd.pixels(), tail.pixels());
  EXPECT_GT(LitBox(odd).right - LitBox(odd).left, 4 * wPixels);

  Frame blank = draw([] {}, kSize);
  EXPECT_EQ(draw([&] { printer.PrintText(0.0f, 0.0f, nullptr); }, kSize).pixels(), blank.pixels());
  EXPECT_EQ(draw([&] { printer.DrawText(-1.0f, 0.0f, nullptr); }, kSize).pixels(), blank.pixels());
  EXPECT_EQ(LitBox(blank).right, -1);
}

TEST_F(TextGlTest, BytesWithoutGlyphsAreNeitherDrawnNorAdvanced) {
  Frame plain = DrawLine(-1.0f, "AB");
  Frame odd = DrawLine(-1.0f,
                       "A\x01\x80\xff"
                       "B");
  EXPECT_EQ(plain.pixels(), odd.pixels());
  Frame spaces = DrawLine(-1.0f, "    ");
  EXPECT_EQ(LitBox(spaces).right, -1);
}

}  // namespace
