// Stereo as the simulation decides it: a sprite's sound is panned by where the sprite
// stands across the view from the ship (the nearest copy across the world's wrap, turned
// with the view), never farther than kWidestPan; the ship's own sounds, the jingles and
// every sound with stereo off stay in the middle; and the sound log keeps the ids alone.

#include <cmath>

#include "game/sounds.h"
#include "game/tuning.h"
#include "tests/support/logic_fixture.h"

namespace {

class StereoTest : public LogicTest {
 protected:
  // A sprite at (x, y) with the camera at (cameraX, cameraY); its pan.
  float PanAt(float x, float y, float cameraX = 0.0f, float cameraY = 0.0f) {
    game->view.cameraX = cameraX;
    game->view.cameraY = cameraY;
    Sprite* sprite = SpawnSprite(*game, Saucer, x, y, 0.0f, 0.0f, 0);
    EXPECT_NE(sprite, nullptr);
    if (sprite == nullptr) return NAN;
    float pan = SpritePan(*game, *sprite);
    KillSprite(*game, *sprite);
    return pan;
  }
};

TEST_F(StereoTest, ASpritesPanIsWhereItStandsAcrossTheView) {
  ASSERT_FLOAT_EQ(game->view.viewHalfWidth, 400.0f);
  struct Case {
    const char* what;
    float x, y, cameraX, cameraY, roll;
    float pan;
  };
  const float half = 0.5f * kWidestPan;
  const Case cases[] = {
      {"in the middle", 0, 0, 0, 0, 0, 0.0f},
      {"half way to the left edge", -200, 0, 0, 0, 0, -half},
      {"half way to the right edge, above", 200, 250, 0, 0, 0, half},
      {"at the left edge", -400, 0, 0, 0, 0, -kWidestPan},
      {"far beyond the right edge", 1500, 0, 0, 0, 0, kWidestPan},
      {"straight above", 0, 280, 0, 0, 0, 0.0f},
      {"across the seam: the nearest copy is to the right", -1760, 0, 1880, 0, 0, half},
      {"across the seam: the nearest copy is to the left", 1760, 0, -1880, 0, 0, -half},
      {"near the camera away from the origin", 1000, 500, 1200, 500, 0, -half},
      {"the view turned upside down", -200, 0, 0, 0, 180, half},
      {"the view turned a quarter: above is to the left", 0, 200, 0, 0, 90, -half},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->view.roll = c.roll;
    EXPECT_NEAR(PanAt(c.x, c.y, c.cameraX, c.cameraY), c.pan, 1e-4f);
  }
}

TEST_F(StereoTest, WithStereoOffEverySoundIsInTheMiddle) {
  game->settings.stereo = kStereoOff;
  EXPECT_EQ(PanAt(-400, 0), 0.0f);
  EXPECT_EQ(PanAt(300, 100), 0.0f);
}

// The real paths: an exploding saucer to the left pans its explosion left; the ship's
// own sounds and the jingles are in the middle wherever the camera is; the sound log
// keeps the ids as they were.
TEST_F(StereoTest, SpritesSoundWhereTheyAreAndTheShipAndTheJinglesInTheMiddle) {
  StartGame(*game);
  ASSERT_NE(game->player.ship, nullptr);
  int32_t ids[8];
  game->sounds.Take(ids, 8);

  Sprite* saucer =
      SpawnSprite(*game, Saucer, game->view.cameraX - 300.0f, game->view.cameraY, 0.0f, 0.0f, 0);
  ASSERT_NE(saucer, nullptr);
  EXPECT_EQ(importCalls.lastSound, SND_BadGuyDebut);
  EXPECT_LT(importCalls.lastSoundPan, -0.5f) << "its arrival, to the left";
  Explode(*game, *saucer, kSmallBlastTicks, kShatterPointSize);
  EXPECT_EQ(importCalls.lastSound, SND_Explosion);
  EXPECT_NEAR(importCalls.lastSoundPan, -0.75f * kWidestPan, 1e-4f);

  // The camera away from the ship, as it is before the ship's move in a tick.
  game->view.cameraX += 350.0f;
  PlaySpriteSfx(*game, *game->player.ship, SND_DudBullet);
  EXPECT_EQ(importCalls.lastSoundPan, 0.0f) << "a hit on the ship";
  AddScore(*game, 10000);
  CheckScoreMilestones(*game);
  EXPECT_EQ(importCalls.lastSound, SND_ExtraShip);
  EXPECT_EQ(importCalls.lastSoundPan, 0.0f) << "the jingles";

  int count = game->sounds.Take(ids, 8);
  ASSERT_GE(count, 4);
  EXPECT_EQ(ids[0], SND_BadGuyDebut);
  EXPECT_EQ(ids[1], SND_Explosion);
  EXPECT_EQ(ids[2], SND_DudBullet);
}

}  // namespace
