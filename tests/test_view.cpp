// The view: extents from the window size, the camera that follows the ship across
// the wrap with the background scroll, and the eased camera tween.

#include <cmath>
#include <vector>

#include "game/camera.h"
#include "tests/support/logic_fixture.h"

namespace {

// Each test sets fields of the fixture's game by hand, makes one view call and compares the fields
// it leaves behind. The extents derive from the viewport and vw, and the camera test adds the wrap
// and the background scroll. The tween tests work as a pair of calls: StartCameraTween records
// channels in cameraTween, and AdvanceCameraTween writes them for whatever time game->now holds.
// Time therefore moves only when a test assigns now.
class ViewTest : public LogicTest {};

// A window 4:3 or taller shows the zoom across and its own height; a wider one the
// 4:3 height and more across, so no window sees less of the world than a 4:3 one.
TEST_F(ViewTest, ExtentsKeepAtLeastTheFourByThreeView) {
  struct Case {
    float width, height, vw;
    float vwHalf, vhHalf, hudHalfWidth, hudHalfHeight;
  };
  const Case cases[] = {
      {1024, 768, 800, 400, 300, 400, 300},
      {1272, 960, 800, 400, 800 * 960 / 1272.0f / 2, 400, 800 * 960 / 1272.0f / 2},
      {900, 1200, 800, 400, 533.33333f, 400, 533.33333f},
      {1920, 1080, 800, 533.33333f, 300, 533.33333f, 300},
      {2560, 1080, 800, 2560 * 300 / 1080.0f, 300, 2560 * 300 / 1080.0f, 300},
      {1920, 1080, 400, 266.66667f, 150, 533.33333f, 300},
      {1024, 768, 3840, 1920, 1440, 400, 300},
      {1024, 0, 800, 400, 0, 400, 0},                        // no height: no height of view
      {0, 768, 800, 400, 800 * 768 / 2.0f, 400, 768 * 400},  // no width: one pixel wide
  };
  for (const Case& c : cases) {
    game->view.viewportWidth = c.width;
    game->view.viewportHeight = c.height;
    game->view.viewWidth = c.vw;
    UpdateViewExtents(*game);
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", vw " << c.vw);
    EXPECT_FLOAT_EQ(game->view.viewWidth, c.vw);  // the zoom stays
    EXPECT_FLOAT_EQ(game->view.viewHalfWidth, c.vwHalf);
    EXPECT_FLOAT_EQ(game->view.viewHalfHeight, c.vhHalf);
    EXPECT_FLOAT_EQ(game->view.viewHeight, 2 * c.vhHalf);
    EXPECT_FLOAT_EQ(game->view.hudHalfWidth, c.hudHalfWidth);
    EXPECT_FLOAT_EQ(game->view.hudHalfHeight, c.hudHalfHeight);
    // Never less than the 4:3 view of the zoom.
    EXPECT_GE(game->view.viewHalfWidth, c.vw / 2 * 0.99999f);
    if (c.height > 0 && c.width > 0) {
      EXPECT_GE(game->view.viewHalfHeight, c.vw * 0.375f * 0.99999f);
    }
  }
}

// The window the game was always played in keeps exactly the extents it had, bit for
// bit: its replays are the same games.
TEST_F(ViewTest, WindowsFourByThreeOrTallerKeepTheirExtentsExactly) {
  const float shapes[][2] = {{1272, 960}, {1024, 768}, {640, 480}, {1280, 1024}, {900, 1200}};
  for (const auto& shape : shapes) {
    for (float vw : {800.0f, 3840.0f, 117.5f}) {
      game->view.viewportWidth = shape[0];
      game->view.viewportHeight = shape[1];
      game->view.viewWidth = vw;
      UpdateViewExtents(*game);
      SCOPED_TRACE(testing::Message() << shape[0] << " x " << shape[1] << ", vw " << vw);
      EXPECT_EQ(game->view.viewHeight, vw * shape[1] / shape[0]);
      EXPECT_EQ(game->view.viewHalfWidth, vw * 0.5f);
      EXPECT_EQ(game->view.hudHalfWidth, 400.0f);
      EXPECT_EQ(game->view.hudHalfHeight, shape[1] * 800.0f / shape[0] * 0.5f);
    }
  }
}

TEST_F(ViewTest, CameraFollowWrapsOnlyStrictlyPastAnEdgeAndScrollsTheBackground) {
  struct Case {
    float x, y;
    float endX, endY;
    float scrollX, scrollY;
  };
  const Case cases[] = {
      {1920.0f, 0, 1920.0f, 0, 0, 0},     {1920.5f, 0, -1919.5f, 0, -3840, 0},
      {-1920.5f, 0, 1919.5f, 0, 3840, 0}, {0, 960.0f, 0, 960.0f, 0, 0},
      {0, -960.5f, 0, 959.5f, 0, 1920},   {1921, 961, -1919, -959, -3840, -1920},
      {12, -34, 12, -34, 0, 0},
  };
  for (const Case& c : cases) {
    importCalls.scrollX = importCalls.scrollY = 0;
    float x = c.x, y = c.y;
    CenterCameraOn(*game, x, y);
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(x, c.endX);
    EXPECT_EQ(y, c.endY);
    EXPECT_EQ(game->view.cameraX, c.endX);
    EXPECT_EQ(game->view.cameraY, c.endY);
    EXPECT_EQ(importCalls.scrollX, c.scrollX);
    EXPECT_EQ(importCalls.scrollY, c.scrollY);
  }

  // Without a background the camera still follows.
  game->imports = &NullImports();
  float x = 1930, y = 0;
  CenterCameraOn(*game, x, y);
  EXPECT_EQ(game->view.cameraX, -1910.0f);
}

TEST_F(ViewTest, TheIntroTweenWritesNothingAtItsStartTime) {
  game->clock.now = 2.0f;
  game->view.roll = 180;
  game->view.viewWidth = game->view.worldWidth;
  game->view.fade = 0;
  game->view.viewHeight = -1;  // the extents are not recomputed either
  StartCameraTween(*game, 0, 800, 1, 3);
  AdvanceCameraTween(*game);
  EXPECT_EQ(game->view.roll, 180.0f);
  EXPECT_EQ(game->view.viewWidth, 3840.0f);
  EXPECT_EQ(game->view.fade, 0.0f);
  EXPECT_EQ(game->view.viewHeight, -1.0f);
  EXPECT_TRUE(game->view.Tween().active);
}

TEST_F(ViewTest, TheTweenEasesLinearAndZoomChannelsAndEndsOnTheTargets) {
  game->clock.now = 10.0f;
  game->view.roll = 180;
  game->view.viewWidth = 3840;
  game->view.fade = 0;
  StartCameraTween(*game, 0, 800, 1, 2);
  struct Step {
    float now;
    float s;  // smoothstep of the elapsed fraction
  };
  const Step steps[] = {{10.5f, 0.15625f}, {11.0f, 0.5f}, {11.5f, 0.84375f}};
  for (const Step& step : steps) {
    game->clock.now = step.now;
    AdvanceCameraTween(*game);
    SCOPED_TRACE(testing::Message() << "now " << step.now);
    EXPECT_NEAR(game->view.roll, 180 * (1 - step.s), 1e-3);
    EXPECT_NEAR(game->view.fade, step.s, 1e-5);
    // The zoom moves by an even factor: 3840 * (800 / 3840)^s.
    EXPECT_NEAR(game->view.viewWidth, 3840 * std::pow(800.0 / 3840.0, step.s), 0.05);
    EXPECT_FLOAT_EQ(game->view.viewHeight, game->view.viewWidth * 0.75f);
    EXPECT_TRUE(game->view.Tween().active);
  }
  game->clock.now = 12.5f;
  AdvanceCameraTween(*game);
  EXPECT_FLOAT_EQ(game->view.roll, 0.0f);
  EXPECT_NEAR(game->view.viewWidth, 800.0f, 0.01);
  EXPECT_FLOAT_EQ(game->view.fade, 1.0f);
  EXPECT_FALSE(game->view.Tween().active);

  // Once stopped, nothing more is written.
  game->view.roll = 42;
  game->clock.now = 13.0f;
  AdvanceCameraTween(*game);
  EXPECT_EQ(game->view.roll, 42.0f);
}

TEST_F(ViewTest, TheTweenGlidesTheCameraHomeOnlyWhenItIsAway) {
  struct Case {
    float cameraX, cameraY;
    int32_t channels;
  };
  const Case cases[] = {{0, 0, 3}, {120, 0, 5}, {0, -30, 5}};
  for (const Case& c : cases) {
    game->view.cameraX = c.cameraX;
    game->view.cameraY = c.cameraY;
    game->clock.now = 1.0f;
    StartCameraTween(*game, 1620, game->view.worldWidth, 0, 5);
    EXPECT_EQ(game->view.Tween().channelCount, c.channels);
    game->clock.now = 3.5f;  // half way
    AdvanceCameraTween(*game);
    SCOPED_TRACE(testing::Message() << "camera at (" << c.cameraX << ", " << c.cameraY << ")");
    EXPECT_FLOAT_EQ(game->view.cameraX, c.cameraX * 0.5f);
    EXPECT_FLOAT_EQ(game->view.cameraY, c.cameraY * 0.5f);
    game->clock.now = 7.0f;
    AdvanceCameraTween(*game);
    EXPECT_EQ(game->view.cameraX, 0.0f);
    EXPECT_EQ(game->view.cameraY, 0.0f);
    EXPECT_FLOAT_EQ(game->view.roll, 1620.0f);
    EXPECT_FLOAT_EQ(game->view.fade, 0.0f);
    game->view.roll = 0;
    game->view.viewWidth = 800;
    game->view.fade = 1;
  }
}

TEST_F(ViewTest, ANewTweenReplacesTheRunningOne) {
  game->clock.now = 1.0f;
  game->view.cameraX = 50;
  StartCameraTween(*game, 90, 800, 1, 1);
  game->view.cameraX = 0;
  StartCameraTween(*game, -90, 800, 1, 1);
  EXPECT_EQ(game->view.Tween().channelCount, 3);
  game->clock.now = 3.0f;
  AdvanceCameraTween(*game);
  EXPECT_FLOAT_EQ(game->view.roll, -90.0f);
  EXPECT_EQ(game->view.cameraX, 0.0f);
}

}  // namespace
