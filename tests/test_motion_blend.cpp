// Smooth motion's arithmetic, without a display: how far a frame stands between two
// ticks, where a sprite and the camera are drawn there (across the world's seam the
// short way, a jump drawn where it lands), and what a tick notes for it.

#include "game/keys.h"
#include "render/motion_blend.h"
#include "tests/support/logic_fixture.h"

namespace {

class MotionBlendTest : public LogicTest {
 protected:
  // A frame `sinceTickMs` after a tick at 10 s.
  void FrameAfterTick(int sinceTickMs) {
    game->clock.lastTickTime = 10.0;
    game->clock.now = 10.0 + sinceTickMs / 1000.0;
  }
};

TEST_F(MotionBlendTest, TheFractionIsThePartOfTheTickThatHasPassed) {
  struct Case {
    int sinceTickMs;
    bool smoothMotion;
    float fraction;
  };
  const Case cases[] = {
      {0, true, 0.0f},   {17, true, 0.34f}, {25, true, 0.5f},
      {50, true, 1.0f},  {400, true, 1.0f},  // long after: where the last tick left everything
      {-30, true, 0.0f},                     // a clock set back behind the tick
      {25, false, 1.0f},                     // smooth motion off: always the tick positions
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sinceTickMs << " ms, smooth " << c.smoothMotion);
    FrameAfterTick(c.sinceTickMs);
    game->settings.smoothMotion = c.smoothMotion ? kSmoothMotionOn : kSmoothMotionOff;
    EXPECT_FLOAT_EQ(TickFraction(*game), c.fraction);
  }
}

TEST_F(MotionBlendTest, ASpriteIsDrawnBetweenItsLastTwoPositionsAtTheCopyNearTheCamera) {
  struct Case {
    const char* what;
    float prevX, x, cameraX;
    int sinceTickMs;
    float drawnX;
  };
  const Case cases[] = {
      {"a fifth of the way", 0.0f, 40.0f, 0.0f, 10, 8.0f},
      {"across the seam the short way", 1910.0f, -1910.0f, 1900.0f, 25, 1920.0f},
      {"the copy near a camera across the seam", 1910.0f, 1930.0f - 3840.0f, -1900.0f, 25,
       -1920.0f},
      {"a jump is drawn where it lands", 900.0f, 0.0f, 0.0f, 25, 0.0f},
      {"at the tick's place: where it was", 100.0f, 140.0f, 0.0f, 0, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameAfterTick(c.sinceTickMs);
    game->view.cameraX = game->view.cameraXBeforeTick = game->view.cameraXAfterTick = c.cameraX;
    Sprite* sprite = SpawnSprite(*game, Cup, c.prevX, 50.0f, 0.0f, 0.0f, 0);
    ASSERT_NE(sprite, nullptr);
    sprite->x = c.x;
    Vec2 drawn = DrawnSpritePosition(*game, *sprite);
    EXPECT_NEAR(drawn.x, c.drawnX, 1e-3f);
    EXPECT_FLOAT_EQ(drawn.y, 50.0f);
  }
}

TEST_F(MotionBlendTest, TheCameraBlendsOnlyWhatTheTickMoved) {
  FrameAfterTick(25);
  game->view.cameraXBeforeTick = 100.0f;
  game->view.cameraX = game->view.cameraXAfterTick = 120.0f;
  game->view.cameraY = game->view.cameraYBeforeTick = game->view.cameraYAfterTick = -5.0f;
  EXPECT_FLOAT_EQ(DrawnCamera(*game).x, 110.0f);
  EXPECT_FLOAT_EQ(DrawnCamera(*game).y, -5.0f);
  // A tween (or a new game) has placed the camera since the tick: drawn where it is.
  game->view.cameraX = 60.0f;
  EXPECT_FLOAT_EQ(DrawnCamera(*game).x, 60.0f);
}

// A tick notes where everything stood when it began and where it left the camera: the
// ship's step and the camera's are what drawing blends.
TEST_F(MotionBlendTest, ATickNotesThePositionsItMovesFrom) {
  StartGame(*game);
  SetSpriteClass(*game, *game->player.ship, Teapot, false);
  game->player.controlBits = kControlThrust;
  for (int i = 0; i < 5; ++i) Tick();
  Sprite& ship = *game->player.ship;
  float x = ship.x, y = ship.y;
  Tick();
  EXPECT_FLOAT_EQ(ship.prevX, x);
  EXPECT_FLOAT_EQ(ship.prevY, y);
  EXPECT_NE(ship.y, y) << "the ship thrusts";
  EXPECT_FLOAT_EQ(game->view.cameraYBeforeTick, y);
  EXPECT_FLOAT_EQ(game->view.cameraYAfterTick, ship.y);
  EXPECT_FLOAT_EQ(game->view.cameraY, ship.y);
}

}  // namespace
