// Which sprites the radar shows: live ones with a radar colour less than 1000 world
// units from the camera, measured across the wrap.

#include "render/radar.h"
#include "tests/support/logic_fixture.h"

namespace {

class RadarTest : public LogicTest {};

TEST_F(RadarTest, ShowsSpritesWithARadarColourWithin1000Units) {
  struct Case {
    int32_t classId;
    float cameraX, x, y;
    bool shown;
  };
  const Case cases[] = {
      {Saucer, 0.0f, 999.9f, 0.0f, true},
      {Saucer, 0.0f, 1000.0f, 0.0f, false},
      {Cup, 0.0f, 0.0f, -999.0f, true},
      {Pickup, 1800.0f, -1800.0f, 0.0f, true},  // 240 units away across the wrap
      {Pickup, 0.0f, 600.0f, 800.0f, false},    // exactly 1000 on the diagonal
      {PlayerShot, 0.0f, 10.0f, 0.0f, false},   // no radar colour
      {Explosion, 0.0f, 10.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    ClearSprites(*game);
    game->view.cameraX = c.cameraX;
    Sprite* sprite = SpawnSpriteWithoutLaunch(*game, c.classId, c.x, c.y, 0, 0, 0);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(ShownOnRadar(*game, *sprite), c.shown) << c.classId << " at " << c.x << "," << c.y;
  }
  Sprite* saucer = SpawnSpriteWithoutLaunch(*game, Saucer, 10.0f, 0.0f, 0, 0, 0);
  KillSprite(*game, *saucer);
  EXPECT_FALSE(ShownOnRadar(*game, *saucer));
}

}  // namespace
