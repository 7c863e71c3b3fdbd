// The starfield's motion: the advance per drawn frame by the measured frame rate, the
// rebirth of stars that pass the eye or leave the view, the scroll with the camera's
// wrap, and the seeding. Runs in a real GL context with the window's perspective,
// since the off-view test projects through it.

#include <GL/gl.h>

#include <memory>

#include "app/shell.h"
#include "render/graphics.h"
#include "render/starfield.h"
#include "tests/support/gl_context.h"
#include "tests/support/logic_fixture.h"

namespace {

constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 240;

TestGlContext* SharedContext() {
  return SharedTestGlContext(kWindowWidth, kWindowHeight);
}

class StarfieldTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    SKIP_OR_FAIL_WITHOUT_GL(SharedContext()->ok());
    ReshapeGame(*game, kWindowWidth, kWindowHeight);
    field = std::make_unique<Starfield>(*game);
  }
  // Every star straight ahead of the eye at the given depth.
  void PlaceAll(float z) {
    for (Star& s : field->brightStars) s = Star{0.5f, 0.5f, 0.5f, 0.0f, 0.0f, z};
    for (Star& s : field->warmStars) s = Star{0.5f, 0.5f, 0.5f, 0.0f, 0.0f, z};
    for (Star& s : field->dimStars) s = Star{0.5f, 0.5f, 0.5f, 0.0f, 0.0f, z};
  }
  std::unique_ptr<Starfield> field;
};

TEST_F(StarfieldTest, StarsAdvanceByTheFrameRate) {
  struct Case {
    float fps;
    float nearAdvance, dimAdvance;
  };
  const Case cases[] = {
      {20.0f, 9.125f, 1.140625f},
      {60.0f, 3.0416667f, 0.3802083f},
      {0.0f, 9.125f, 1.140625f},  // before the first measurement: as at 20
      {0.5f, 365.0f, 45.625f},    // a stalling machine: one frame in two seconds
  };
  for (const Case& c : cases) {
    PlaceAll(-500.0f);
    game->clock.fps = c.fps;
    field->Move(game->random);
    EXPECT_NEAR(field->brightStars[0].z, -500.0f + c.nearAdvance, 1e-4f) << c.fps;
    EXPECT_NEAR(field->warmStars[31].z, -500.0f + c.nearAdvance, 1e-4f) << c.fps;
    EXPECT_NEAR(field->dimStars[127].z, -500.0f + c.dimAdvance, 1e-4f) << c.fps;
  }
}

// A star reborn straight ahead reaches the eye's plane after 80 frames at 20 fps. It
// cannot be projected there and is kept; on the next frame it has passed the eye and
// is reborn at the far end around the camera, keeping its colour.
TEST_F(StarfieldTest, AStarPassingTheEyeIsRebornAtTheFarEnd) {
  PlaceAll(-730.0f);
  field->brightStars[0].red = 0.25f;
  game->clock.fps = 20.0f;
  game->view.cameraX = 1000.0f;
  game->view.cameraY = -300.0f;
  for (int i = 0; i < 80; ++i) field->Move(game->random);
  EXPECT_EQ(field->brightStars[0].z, 0.0f);
  EXPECT_EQ(field->brightStars[0].x, 0.0f);
  field->Move(game->random);
  const Star& star = field->brightStars[0];
  EXPECT_EQ(star.z, -730.0f);
  EXPECT_GE(star.x, 500.0f);
  EXPECT_LE(star.x, 1500.0f);
  EXPECT_GE(star.y, -550.0f);
  EXPECT_LE(star.y, -50.0f);
  EXPECT_FLOAT_EQ(star.red, 0.25f);
}

TEST_F(StarfieldTest, AStarFarOutOfViewIsReborn) {
  PlaceAll(-100.0f);
  field->warmStars[3].x = 2000.0f;  // far right of a 45 degree view at depth 100
  field->dimStars[5].y = -2000.0f;
  game->clock.fps = 20.0f;
  field->Move(game->random);
  EXPECT_EQ(field->warmStars[3].z, -730.0f);
  EXPECT_EQ(field->dimStars[5].z, -730.0f);
  EXPECT_NEAR(field->warmStars[4].z, -100.0f + 9.125f, 1e-4f);
}

TEST_F(StarfieldTest, ScrollShiftsEveryStarAndNothingElse) {
  field->Setup(game->random);
  Starfield before = *field;
  field->Scroll(3840.0f, 0.0f);
  auto check = [](const Star& was, const Star& is) {
    EXPECT_FLOAT_EQ(is.x, was.x + 3840.0f);
    EXPECT_EQ(is.y, was.y);
    EXPECT_EQ(is.z, was.z);
    EXPECT_EQ(is.red, was.red);
    EXPECT_EQ(is.green, was.green);
    EXPECT_EQ(is.blue, was.blue);
  };
  for (int i = 0; i < kBrightStarCount; ++i) check(before.brightStars[i], field->brightStars[i]);
  for (int i = 0; i < kWarmStarCount; ++i) check(before.warmStars[i], field->warmStars[i]);
  for (int i = 0; i < kDimStarCount; ++i) check(before.dimStars[i], field->dimStars[i]);
}

// Seeding fills the view's depth with stars of each layer's colours, sets the assumed
// 20 fps and reseeds differently every time.
TEST_F(StarfieldTest, SetupSeedsEveryLayerInItsColours) {
  game->clock.fps = 0.0f;
  field->Setup(game->random);
  EXPECT_FLOAT_EQ(field->FrameRate(), 20.0f);
  struct Range {
    float lo[3], hi[3];
  };
  auto check = [](const Star& s, const Range& r) {
    const float rgb[3] = {s.red, s.green, s.blue};
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(rgb[i], r.lo[i] - 1e-6f);
      EXPECT_LE(rgb[i], r.hi[i] + 1e-6f);
    }
    EXPECT_GE(s.z, -730.0f);
    EXPECT_LE(s.z, 0.0f);
  };
  const Range bright = {{0.5f, 0.8f, 0.9f}, {1, 1, 1}};
  const Range warm = {{0.9f, 0.6f, 0.5f}, {1, 1, 1}};
  const Range dim = {{0.4f, 0.4f, 0.4f}, {0.5f, 0.5f, 0.5f}};
  for (const Star& s : field->brightStars) check(s, bright);
  for (const Star& s : field->warmStars) check(s, warm);
  for (const Star& s : field->dimStars) check(s, dim);

  Starfield first = *field;
  ReshapeGame(*game, kWindowWidth, kWindowHeight);
  field->Setup(game->random);
  int moved = 0;
  for (int i = 0; i < kDimStarCount; ++i) moved += first.dimStars[i].x != field->dimStars[i].x;
  EXPECT_GT(moved, kDimStarCount / 2);
}

// A seeding moves the stars as at 20 frames a second, whatever the shell measured before
// it, until the shell's next measurement; the game's own frame rate is the shell's alone.
TEST_F(StarfieldTest, AfterASeedingTheStarsMoveAtTwentyUntilTheShellMeasuresAgain) {
  game->clock.fps = 60.0f;
  game->clock.fpsSampleTime = 3.0;
  field->Setup(game->random);
  EXPECT_FLOAT_EQ(field->FrameRate(), 20.0f);
  EXPECT_FLOAT_EQ(game->clock.fps, 60.0f);
  PlaceAll(-500.0f);
  field->Move(game->random);
  EXPECT_NEAR(field->brightStars[0].z, -500.0f + 9.125f, 1e-4f);
  game->clock.fps = 60.0f;  // the next sample, a second on, measures 60 again
  game->clock.fpsSampleTime = 4.0;
  EXPECT_FLOAT_EQ(field->FrameRate(), 60.0f);
}

TEST_F(StarfieldTest, OnlyKindZeroMakesAnEffect) {
  BackgroundEffect* none = MakeBackgroundEffect(1, *game);
  EXPECT_EQ(none, nullptr);
  BackgroundEffect* effect = MakeBackgroundEffect(0, *game);
  ASSERT_NE(effect, nullptr);
  EXPECT_NE(dynamic_cast<Starfield*>(effect), nullptr);
  delete effect;  // through the base: the sanitizer checks the size matches
}

}  // namespace
