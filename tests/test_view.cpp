// The view: extents from the window size, the camera that follows the ship across
// the wrap with the background scroll, and the eased camera tween.

#include <cmath>
#include <vector>

#include "game/camera.h"
#include "tests/support/logic_fixture.h"

namespace {

class ViewTest : public LogicTest {};

TEST_F(ViewTest, ExtentsFollowTheWindowShape) {
  struct Case {
    float width, height, vw;
    float vh, hudHalfHeight;
  };
  const Case cases[] = {
      {1024, 768, 800, 600, 300},          {1024, 0, 800, 0, 0},
      {1920, 1080, 800, 450, 225},         {1024, 768, 3840, 2880, 300},
      {0, 768, 800, 800 * 768, 768 * 400},  // no width: taken as one pixel
  };
  for (const Case& c : cases) {
    game->viewportWidth = c.width;
    game->viewportHeight = c.height;
    game->vw = c.vw;
    game->UpdateViewExtents();
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", vw " << c.vw);
    EXPECT_FLOAT_EQ(game->vh, c.vh);
    EXPECT_FLOAT_EQ(game->vwHalf, c.vw / 2);
    EXPECT_FLOAT_EQ(game->vhHalf, c.vh / 2);
    EXPECT_FLOAT_EQ(game->hudHalfWidth, 400.0f);
    EXPECT_FLOAT_EQ(game->hudHalfHeight, c.hudHalfHeight);
    EXPECT_TRUE(std::isfinite(game->vh));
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
    game->CenterCameraOn(x, y);
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(x, c.endX);
    EXPECT_EQ(y, c.endY);
    EXPECT_EQ(game->cameraX, c.endX);
    EXPECT_EQ(game->cameraY, c.endY);
    EXPECT_EQ(importCalls.scrollX, c.scrollX);
    EXPECT_EQ(importCalls.scrollY, c.scrollY);
  }

  // Without a background the camera still follows.
  game->imports = &NullImports();
  float x = 1930, y = 0;
  game->CenterCameraOn(x, y);
  EXPECT_EQ(game->cameraX, -1910.0f);
}

TEST_F(ViewTest, TheIntroTweenWritesNothingAtItsStartTime) {
  game->now = 2.0f;
  game->roll = 180;
  game->vw = game->worldWidth;
  game->fade = 0;
  game->vh = -1;  // the extents are not recomputed either
  game->StartCameraTween(0, 800, 1, 3);
  game->AdvanceCameraTween();
  EXPECT_EQ(game->roll, 180.0f);
  EXPECT_EQ(game->vw, 3840.0f);
  EXPECT_EQ(game->fade, 0.0f);
  EXPECT_EQ(game->vh, -1.0f);
  EXPECT_TRUE(cameraTween.active);
}

TEST_F(ViewTest, TheTweenEasesLinearAndZoomChannelsAndEndsOnTheTargets) {
  game->now = 10.0f;
  game->roll = 180;
  game->vw = 3840;
  game->fade = 0;
  game->StartCameraTween(0, 800, 1, 2);
  struct Step {
    float now;
    float s;  // smoothstep of the elapsed fraction
  };
  const Step steps[] = {{10.5f, 0.15625f}, {11.0f, 0.5f}, {11.5f, 0.84375f}};
  for (const Step& step : steps) {
    game->now = step.now;
    game->AdvanceCameraTween();
    SCOPED_TRACE(testing::Message() << "now " << step.now);
    EXPECT_NEAR(game->roll, 180 * (1 - step.s), 1e-3);
    EXPECT_NEAR(game->fade, step.s, 1e-5);
    // The zoom moves by an even factor: 3840 * (800 / 3840)^s.
    EXPECT_NEAR(game->vw, 3840 * std::pow(800.0 / 3840.0, step.s), 0.05);
    EXPECT_FLOAT_EQ(game->vh, game->vw * 0.75f);
    EXPECT_TRUE(cameraTween.active);
  }
  game->now = 12.5f;
  game->AdvanceCameraTween();
  EXPECT_FLOAT_EQ(game->roll, 0.0f);
  EXPECT_NEAR(game->vw, 800.0f, 0.01);
  EXPECT_FLOAT_EQ(game->fade, 1.0f);
  EXPECT_FALSE(cameraTween.active);

  // Once stopped, nothing more is written.
  game->roll = 42;
  game->now = 13.0f;
  game->AdvanceCameraTween();
  EXPECT_EQ(game->roll, 42.0f);
}

TEST_F(ViewTest, TheTweenGlidesTheCameraHomeOnlyWhenItIsAway) {
  struct Case {
    float cameraX, cameraY;
    int32_t channels;
  };
  const Case cases[] = {{0, 0, 3}, {120, 0, 5}, {0, -30, 5}};
  for (const Case& c : cases) {
    game->cameraX = c.cameraX;
    game->cameraY = c.cameraY;
    game->now = 1.0f;
    game->StartCameraTween(1620, game->worldWidth, 0, 5);
    EXPECT_EQ(cameraTween.channelCount, c.channels);
    game->now = 3.5f;  // half way
    game->AdvanceCameraTween();
    SCOPED_TRACE(testing::Message() << "camera at (" << c.cameraX << ", " << c.cameraY << ")");
    EXPECT_FLOAT_EQ(game->cameraX, c.cameraX * 0.5f);
    EXPECT_FLOAT_EQ(game->cameraY, c.cameraY * 0.5f);
    game->now = 7.0f;
    game->AdvanceCameraTween();
    EXPECT_EQ(game->cameraX, 0.0f);
    EXPECT_EQ(game->cameraY, 0.0f);
    EXPECT_FLOAT_EQ(game->roll, 1620.0f);
    EXPECT_FLOAT_EQ(game->fade, 0.0f);
    game->roll = 0;
    game->vw = 800;
    game->fade = 1;
  }
}

TEST_F(ViewTest, ANewTweenReplacesTheRunningOne) {
  game->now = 1.0f;
  game->cameraX = 50;
  game->StartCameraTween(90, 800, 1, 1);
  game->cameraX = 0;
  game->StartCameraTween(-90, 800, 1, 1);
  EXPECT_EQ(cameraTween.channelCount, 3);
  game->now = 3.0f;
  game->AdvanceCameraTween();
  EXPECT_FLOAT_EQ(game->roll, -90.0f);
  EXPECT_EQ(game->cameraX, 0.0f);
}

}  // namespace
