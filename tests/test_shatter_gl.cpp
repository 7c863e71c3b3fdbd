// The pixel shatter and the spark drawing on real OpenGL: the read-back grid follows
// the sprite's size in the HUD projection, sparks fly off in the direction and speed
// cycles, black or hidden sprites make nothing, and the GL state comes back as it was.

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shell.h"
#include "effects/shatter.h"
#include "effects/sparks.h"
#include "render/graphics.h"
#include "render/shatter_capture.h"
#include "render/shatter_sampling.h"
#include "render/spark_drawing.h"
#include "render/view.h"
#include "tests/render_gl_fixture.h"

namespace {

class ShatterGlTest : public RenderGlTest {
 protected:
  void SetUp() override {
    RenderGlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DropStarfield();
    // A plain white sheet, so every pixel of the sprite's square is lit.
    std::vector<uint8_t> white(64 * 64 * 4, 255);
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    realSheet = graphics.textures[PNG_SPRITES64].glName;
    realKept = graphics.textures[PNG_SPRITES64].keptPixels;
    whiteKept.assign(static_cast<size_t>(graphics.textures[PNG_SPRITES64].width) *
                         graphics.textures[PNG_SPRITES64].height * 4,
                     255);
    game->screen.mode = GameMode::Play;
  }
  void TearDown() override {
    if (game && graphics.textures != nullptr) {
      graphics.textures[PNG_SPRITES64].glName = realSheet;
      graphics.textures[PNG_SPRITES64].keptPixels = realKept;
    }
    if (whiteTexture != 0) glDeleteTextures(1, &whiteTexture);
    RenderGlTest::TearDown();
  }
  // A sprite of the 64-unit sheet drawn all white, at the given half-size.
  Sprite* WhiteSprite(float halfSize) {
    UseWhiteSheet();
    Sprite* s = SpawnSprite(*game, Shield, 300.0f, -200.0f, 0.0f, 0.0f, 0);
    s->halfSize = halfSize;
    return s;
  }
  // The grid edge n, from the spacing 2h / n of the sparks' x positions.
  int GridFromSpacing(int first, int count, float halfSize) {
    std::vector<float> xs;
    for (int i = first; i < first + count; ++i) xs.push_back(game->effects.sparks.Sparks()[i].x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    if (xs.size() < 2) return 0;
    float spacing = xs[1] - xs[0];
    return static_cast<int>(std::lround(2.0f * halfSize / spacing));
  }

  // The 64-unit sheet all white, for drawing and for the shatter's sampling alike.
  void UseWhiteSheet() {
    graphics.textures[PNG_SPRITES64].glName = whiteTexture;
    graphics.textures[PNG_SPRITES64].keptPixels = whiteKept.data();
  }

  GLuint whiteTexture = 0;
  GLuint realSheet = 0;
  uint8_t* realKept = nullptr;
  std::vector<uint8_t> whiteKept;
};

TEST_F(ShatterGlTest, TheGridFollowsTheSpritesSizeOnTheHudScale) {
  struct Case {
    float halfSize;
    int windowWidth, windowHeight;  // as the reshape reports them
    float viewWidth;                // the camera zoom
    int grid;
  };
  const Case cases[] = {
      {16, 640, 480, 800, 20}, {24, 640, 480, 800, 30}, {32, 640, 480, 800, 40},
      {50, 640, 480, 800, 64}, {60, 640, 480, 800, 64}, {16, 640, 480, 1600, 20},
      {16, 800, 480, 800, 20},  // wider than 4:3: the HUD is 600 high, as at 640 x 480
      {16, 640, 640, 800, 20},  // taller: the HUD is 800 across, as at 640 x 480
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.halfSize);
    ClearSprites(*game);
    ReshapeGame(*game, c.windowWidth, c.windowHeight);
    game->view.viewWidth = c.viewWidth;
    UpdateViewExtents(*game);
    Sprite* sprite = WhiteSprite(c.halfSize);
    ShatterSprite(*game, *sprite, 25, 2.0f);
    ASSERT_EQ(game->effects.sparks.BurstCount(), 1);
    const SparkBurst& burst = game->effects.sparks.Bursts()[0];
    EXPECT_EQ(GridFromSpacing(burst.first, burst.count, c.halfSize), c.grid);
    EXPECT_LE(burst.count, c.grid * c.grid);
    EXPECT_GT(burst.count, c.grid * c.grid / 2);
    EXPECT_EQ(burst.life, 25);
    EXPECT_FLOAT_EQ(burst.fade, 0.95f);
    EXPECT_FLOAT_EQ(burst.pointSize, 2.0f);
    for (int i = burst.first; i < burst.first + burst.count; ++i) {
      ASSERT_GE(game->effects.sparks.Sparks()[i].x, sprite->x - c.halfSize);
      ASSERT_LT(game->effects.sparks.Sparks()[i].x, sprite->x + c.halfSize);
      ASSERT_GE(game->effects.sparks.Sparks()[i].y, sprite->y - c.halfSize);
      ASSERT_LT(game->effects.sparks.Sparks()[i].y, sprite->y + c.halfSize);
    }
  }
  ReshapeGame(*game, kGlWindowWidth, kGlWindowHeight);
}

TEST_F(ShatterGlTest, SparksCycleThroughDirectionsAndSpeeds) {
  Sprite* sprite = WhiteSprite(16);
  sprite->vx = 1.0f;
  sprite->vy = -0.5f;
  ShatterSprite(*game, *sprite, 25, 2.0f);
  ASSERT_EQ(game->effects.sparks.BurstCount(), 1);
  ASSERT_GE(game->effects.sparks.Count(), 160);
  struct Expect {
    int k;
    int direction;
    float speed;
  };
  const Expect expects[] = {{0, 0, 2.0f}, {1, 1, 2.0f}, {2, 2, 4.0f},
                            {4, 4, 1.0f}, {8, 8, 2.0f}, {37, 5, 4.0f}};
  for (const Expect& e : expects) {
    const Direction& dir = game->view.directionTable[e.direction];
    EXPECT_FLOAT_EQ(game->effects.sparks.Motions()[e.k].vx, dir.sin * e.speed + 1.0f) << e.k;
    EXPECT_FLOAT_EQ(game->effects.sparks.Motions()[e.k].vy, dir.cos * e.speed - 0.5f) << e.k;
  }
  // Over the first 160 every direction meets every speed once: they cancel.
  float sumX = 0.0f, sumY = 0.0f;
  for (int k = 0; k < 160; ++k) {
    sumX += game->effects.sparks.Motions()[k].vx - 1.0f;
    sumY += game->effects.sparks.Motions()[k].vy + 0.5f;
  }
  EXPECT_NEAR(sumX, 0.0f, 1e-2f);
  EXPECT_NEAR(sumY, 0.0f, 1e-2f);
  EXPECT_EQ(game->effects.sparks.Sparks()[0].red, 255);
  EXPECT_EQ(game->effects.sparks.Sparks()[0].alpha, 255);
}

TEST_F(ShatterGlTest, BlackHiddenOrImagelessSpritesMakeNoBurst) {
  struct Case {
    const char* what;
    bool black, hidden;
    int32_t classId;
  };
  const Case cases[] = {
      {"all black", true, false, Shield},
      {"hidden", false, true, Shield},
      {"no image", false, false, GongShake},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSprites(*game);
    UseWhiteSheet();
    Sprite* sprite = SpawnSprite(*game, c.classId, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    if (c.classId == Shield) sprite->halfSize = 32.0f;
    if (c.black) sprite->red = sprite->green = sprite->blue = 0.0f;
    sprite->visible = !c.hidden;
    ShatterSprite(*game, *sprite, 25, 2.0f);
    EXPECT_EQ(game->effects.sparks.BurstCount(), 0);
    EXPECT_EQ(game->effects.sparks.Count(), 0);
  }
}

TEST_F(ShatterGlTest, ViewportAndMatricesComeBack) {
  Sprite* sprite = WhiteSprite(24);
  sprite->angle = 30.0f;
  GLdouble projectionBefore[16] = {}, projectionAfter[16] = {};
  glGetDoublev(GL_PROJECTION_MATRIX, projectionBefore);
  int modelviewDepth = StackDepth(GL_MODELVIEW_STACK_DEPTH);
  int projectionDepth = StackDepth(GL_PROJECTION_STACK_DEPTH);
  ShatterSprite(*game, *sprite, 40, 2.0f);
  EXPECT_EQ(game->effects.sparks.BurstCount(), 1);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[0], 0);
  EXPECT_EQ(viewport[1], 0);
  EXPECT_EQ(viewport[2], kGlWindowWidth);
  EXPECT_EQ(viewport[3], kGlWindowHeight);
  EXPECT_EQ(StackDepth(GL_MODELVIEW_STACK_DEPTH), modelviewDepth);
  EXPECT_EQ(StackDepth(GL_PROJECTION_STACK_DEPTH), projectionDepth);
  glGetDoublev(GL_PROJECTION_MATRIX, projectionAfter);
  for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(projectionAfter[i], projectionBefore[i]) << i;
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(ShatterGlTest, ARealSpriteShattersInItsOwnColours) {
  // A percolator destroyed by shots: its picture from the real sheet, sparks that live
  // 40 ticks.
  Sprite* percolator = SpawnSprite(*game, Percolator, 0.0f, 0.0f, 0.0f, 0.0f, 0);
  ASSERT_NE(percolator, nullptr);
  Explode(*game, *percolator, 40, 2.0f);
  EXPECT_FALSE(percolator->active);
  ASSERT_EQ(game->effects.sparks.BurstCount(), 1);
  EXPECT_EQ(game->effects.sparks.Bursts()[0].life, 40);
  EXPECT_GT(game->effects.sparks.Bursts()[0].count, 50);
  for (int i = 0; i < game->effects.sparks.Count(); ++i) {
    ASSERT_GT(game->effects.sparks.Sparks()[i].red + game->effects.sparks.Sparks()[i].green +
                  game->effects.sparks.Sparks()[i].blue,
              0)
        << "black is skipped";
  }
}

TEST_F(ShatterGlTest, SparksAreDrawnAsPointsAndTheStateIsRestored) {
  const uint8_t white[4] = {255, 255, 255, 255};
  BeginSparkBurst(*game, 6.0f, 0.95f, 10);
  AddSpark(*game, 0.0f, 0.0f, 0.0f, 0.0f, white);
  AddSpark(*game, 100.0f, 50.0f, 0.0f, 0.0f, white);
  EndSparkBurst(*game);
  for (bool liveBurst : {true, false}) {
    SCOPED_TRACE(liveBurst);
    if (!liveBurst) game->effects.sparks.SetBurstCount(0);  // spark slots in use but no live burst
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    BeginWorldView(*game);
    ApplyCamera(*game);
    DrawSparks(*game);
    EndView();
    Frame frame = Read();
    // The world view maps 800 units across the 640-pixel window.
    EXPECT_EQ(frame.At(320, 240).r > 200, liveBurst);
    EXPECT_EQ(frame.At(320 + 80, 240 + 40).r > 200, liveBurst);
    EXPECT_EQ(frame.At(360, 200).r, 0);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
  }
}

// The shatter samples the kept sheets on the CPU; drawn and read back through GL, the
// same sprites give the same grid, the same pixels lit (so the same sparks), and colours
// within one level a channel: the driver filters in fixed point where the CPU works in
// floats. Real sheets, every sheet the sprites use, turned, tinted, faded and resized,
// in a 4:3 window, a wider one and one smaller than the scratch corner.
TEST_F(ShatterGlTest, SampledPixelsMatchWhatGlDrawsWithinOneLevel) {
  struct Look {
    int32_t classId;
    int32_t frame;
    float angle;
    float red, green, blue, alpha;
    float sizeFactor;
  };
  const Look looks[] = {
      {Cup, 0, 0, 1, 1, 1, 1, 1},
      {CaffeineMolecule, 3, 33.7f, 1, 1, 1, 1, 1},
      {Asterisk, 5, 90, 0.7f, 0.4f, 1, 0.6f, 1},
      {Saucer, 7, 211, 1, 1, 1, 1, 0.77f},
      {Percolator, 2, 14.3f, 1, 1, 1, 1, 1},
      {SugarCube, 11, 301, 1, 0.5f, 0.5f, 1, 1},
      {Croissant, 4, 45, 1, 1, 1, 0.35f, 1},
      {Face, 0, 123.4f, 1, 1, 1, 1, 1.9f},
      {Teapot, 37, 180, 1, 1, 1, 1, 1},
      {Mixer, 60, 271, 1, 1, 1, 1, 1},
      {Beater, 9, 5, 1, 1, 1, 1, 1},
      {PuffPickup, 13, 0, 0.2f, 1, 0.3f, 1, 0.5f},
      {Shield, 0, 77, 1, 1, 1, 0.5f, 1},
      {MuffinUpper, 14, 359, 1, 1, 1, 1, 1},
  };
  struct Window {
    int width, height;
  };
  const Window windows[] = {{640, 480}, {800, 480}, {400, 300}};
  static uint8_t drawn[kShatterGridMax * kShatterGridMax * 4];
  static uint8_t sampled[kShatterGridMax * kShatterGridMax * 4];
  for (const Window& w : windows) {
    ReshapeGame(*game, w.width, w.height);
    for (const Look& look : looks) {
      SCOPED_TRACE(testing::Message()
                   << "class " << look.classId << " in " << w.width << " x " << w.height);
      ClearSprites(*game);
      Sprite* s = SpawnSpriteWithoutLaunch(*game, look.classId, 0.0f, 0.0f, 0.0f, 0.0f, 0);
      ASSERT_NE(s, nullptr);
      SetFrame(*s, look.frame);
      s->angle = look.angle;
      s->red = look.red, s->green = look.green, s->blue = look.blue, s->alpha = look.alpha;
      s->halfSize *= look.sizeFactor;
      std::fill(std::begin(drawn), std::end(drawn), 0);
      int edge = CaptureSpritePixels(*game, *s, drawn);
      ASSERT_GT(edge, 0);
      ASSERT_EQ(SampleSpritePixels(*game, *s, sampled), edge);
      int lit = 0, worst = 0;
      for (int i = 0; i < edge * edge; ++i) {
        const uint8_t* a = &drawn[i * 4];
        const uint8_t* b = &sampled[i * 4];
        for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(a[k] - b[k]));
        bool sampledLit = (b[0] | b[1] | b[2]) != 0;
        ASSERT_EQ(sampledLit, (a[0] | a[1] | a[2]) != 0) << "pixel " << i;
        if (sampledLit) {
          ++lit;
          ASSERT_EQ(b[3], a[3]) << "pixel " << i;
        }
      }
      EXPECT_LE(worst, 1);
      EXPECT_GT(lit, edge * edge / 8) << "the sprite's picture is there";
    }
  }
  ReshapeGame(*game, kGlWindowWidth, kGlWindowHeight);
}

}  // namespace
