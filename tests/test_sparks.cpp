// Spark bursts: the fade and its ramp over the last ticks, the life of a burst,
// bursts expiring out of order, the limits of 64 bursts and 10000 sparks, and the
// wrap toward the camera.

#include <cmath>

#include "effects/sparks.h"
#include "tests/support/logic_fixture.h"

namespace {

// Full alpha makes a spark's starting alpha 1 in its motion record, so the fade tests can compare
// it with a bare product of fade factors.
constexpr uint8_t kOpaqueWhite[4] = {255, 255, 255, 255};

class SparksTest : public LogicTest {
 protected:
  // A burst of n still sparks at (x, y).
  void MakeBurst(int n, int32_t life, float fade = 0.95f, float x = 0.0f, float y = 0.0f,
                 float vx = 0.0f, float vy = 0.0f) {
    // Begin, adds and end have to come in this order: the end turns the sparks added since the
    // begin into one burst record. No tick runs here, so life still counts from the caller's first
    // UpdateSparks.
    BeginSparkBurst(*game, 2.0f, fade, life);
    for (int i = 0; i < n; ++i) AddSpark(*game, x, y, vx, vy, kOpaqueWhite);
    EndSparkBurst(*game);
  }
};

// With a life of 25, ticks 1 to 20 multiply alpha by 0.95. The next four also scale that factor by
// the ticks left over five: tick 21 has 4 left, so 0.95 * 4/5 = 0.76, and tick 24 has 1 left, so
// 0.19. Tick 25 gives 0, and the burst goes on tick 26.
TEST_F(SparksTest, ABurstFadesByItsFactorThenRampsToNothing) {
  MakeBurst(1, 40, 1.0f);  // a longer-lived burst below
  MakeBurst(1, 25, 0.95f);
  ASSERT_EQ(game->effects.sparks.BurstCount(), 2);
  ASSERT_EQ(game->effects.sparks.Count(), 2);
  float expected = 1.0f;
  for (int tick = 1; tick <= 20; ++tick) {
    UpdateSparks(*game);
    expected *= 0.95f;
  }
  EXPECT_NEAR(game->effects.sparks.Motions()[1].alpha, std::pow(0.95f, 20.0f), 1e-5f);
  // The drawn alpha is a byte cut down, not rounded: 0.95 to the 20th is about 0.3585, times 255
  // is 91.4, stored as 91.
  EXPECT_EQ(game->effects.sparks.Sparks()[1].alpha,
            static_cast<uint8_t>(game->effects.sparks.Motions()[1].alpha * 255.0f));
  const float ramp[] = {0.76f, 0.57f, 0.38f, 0.19f};
  for (float factor : ramp) {
    UpdateSparks(*game);
    expected *= factor;
    EXPECT_NEAR(game->effects.sparks.Motions()[1].alpha, expected, 1e-5f);
  }
  UpdateSparks(*game);  // tick 25: the last, invisible
  EXPECT_EQ(game->effects.sparks.Motions()[1].alpha, 0.0f);
  EXPECT_EQ(game->effects.sparks.Sparks()[1].alpha, 0);
  EXPECT_EQ(game->effects.sparks.BurstCount(), 2);
  UpdateSparks(*game);  // tick 26: removed
  EXPECT_EQ(game->effects.sparks.BurstCount(), 1);
  EXPECT_EQ(game->effects.sparks.Count(), 1) << "cut back to the end of the burst still live";
  EXPECT_EQ(game->effects.sparks.Sparks()[0].alpha, 255)
      << "the fade of 1.0 keeps the other burst whole";
}

// The age check comes before the move. With life 0 the burst is gone on the first tick and x stays
// 10; with life 1 the spark moves once to 10 + 3 = 13 and goes on the second tick.
TEST_F(SparksTest, LifeZeroIsRemovedUnmovedAndLifeOneMovesOnce) {
  struct Case {
    int32_t life;
    float xAfterFirstTick;
    int32_t burstsAfterFirstTick;
  };
  const Case cases[] = {{0, 10.0f, 0}, {1, 13.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.life);
    game->effects.sparks.Clear();
    MakeBurst(1, c.life, 0.95f, 10.0f, 0.0f, 3.0f, 0.0f);
    UpdateSparks(*game);
    // For life 0 the burst is already removed here, yet slot 0 is still read: removal has to leave
    // the old spark data in place.
    EXPECT_FLOAT_EQ(game->effects.sparks.Sparks()[0].x, c.xAfterFirstTick);
    EXPECT_EQ(game->effects.sparks.BurstCount(), c.burstsAfterFirstTick);
    if (c.life == 1) {
      EXPECT_EQ(game->effects.sparks.Sparks()[0].alpha, 0) << "fully transparent on its only tick";
    }
    UpdateSparks(*game);
    EXPECT_EQ(game->effects.sparks.BurstCount(), 0);
    EXPECT_EQ(game->effects.sparks.Count(), 0);
  }
}

// A goes on tick 3 and B on tick 6. Compaction moves burst records down but leaves sparks in their
// slots, so the count stays at B's end, 3 + 4 = 7, with A's three slots unused below it.
TEST_F(SparksTest, BurstsExpiringOutOfOrder) {
  MakeBurst(3, 2);  // A: sparks 0..2
  MakeBurst(4, 5);  // B: sparks 3..6
  for (int i = 0; i < 3; ++i) UpdateSparks(*game);
  EXPECT_EQ(game->effects.sparks.BurstCount(), 1);
  EXPECT_EQ(game->effects.sparks.Bursts()[0].first, 3) << "B moved down to record 0";
  EXPECT_EQ(game->effects.sparks.Bursts()[0].count, 4);
  EXPECT_EQ(game->effects.sparks.Count(), 7) << "B's end";
  for (int i = 0; i < 3; ++i) UpdateSparks(*game);
  EXPECT_EQ(game->effects.sparks.BurstCount(), 0);
  EXPECT_EQ(game->effects.sparks.Count(), 0);
}

TEST_F(SparksTest, AtSixtyFourBurstsAFurtherOneShowsNothing) {
  // This burst holds slot 0 and the other 63 hold slots 1 to 63. Once it expires, the last live
  // burst ends at 64, so the count falls from 69 to 64 although 63 sparks are live.
  MakeBurst(1, 0);  // expires on the first tick
  for (int i = 1; i < kBurstCapacity; ++i) MakeBurst(1, 10);
  ASSERT_EQ(game->effects.sparks.BurstCount(), 64);
  MakeBurst(5, 10);
  EXPECT_EQ(game->effects.sparks.BurstCount(), 64);
  EXPECT_EQ(game->effects.sparks.Count(), 69) << "its sparks take slots until the next compaction";
  UpdateSparks(*game);
  EXPECT_EQ(game->effects.sparks.BurstCount(), 63);
  EXPECT_EQ(game->effects.sparks.Count(), 64);
}

TEST_F(SparksTest, TenThousandSparksAtMost) {
  // The five adds beyond the capacity are refused, and the burst's own count has to leave them out
  // too.
  MakeBurst(kSparkCapacity + 5, 10);
  EXPECT_EQ(game->effects.sparks.Count(), kSparkCapacity);
  EXPECT_EQ(game->effects.sparks.Bursts()[0].count, kSparkCapacity);
  MakeBurst(3, 10);  // every add refused: the burst is dropped
  EXPECT_EQ(game->effects.sparks.BurstCount(), 1);
  EXPECT_EQ(game->effects.sparks.Count(), kSparkCapacity);
}

TEST_F(SparksTest, EndingWithoutABeginDoesNothing) {
  EndSparkBurst(*game);
  // A burst that is begun and ended with no sparks leaves no record either.
  MakeBurst(0, 10);
  EXPECT_EQ(game->effects.sparks.BurstCount(), 0);
}

// The world repeats every 3840 across and 1920 up, so a spark moves by one such span when it is
// more than 1920 or 960 from the camera. With the camera at 1800, a spark at -1800 is 3600 away
// and goes to 2040, only 240 away.
TEST_F(SparksTest, SparksKeepToTheCopyNearestTheCamera) {
  struct Case {
    float cameraX, cameraY;
    float x, y;
    float xAfter, yAfter;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1921.0f, 0.0f, 1921.0f - 3840.0f, 0.0f},
      {0.0f, 0.0f, 1920.5f, 0.0f, 1920.5f, 0.0f},  // truncated to 1920: stays
      {0.0f, 0.0f, -1921.0f, -961.0f, -1921.0f + 3840.0f, -961.0f + 1920.0f},
      {1800.0f, 900.0f, -1800.0f, -900.0f, -1800.0f + 3840.0f, -900.0f + 1920.0f},
      {1800.0f, 0.0f, 1900.0f, 959.0f, 1900.0f, 959.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    game->effects.sparks.Clear();
    game->view.cameraX = c.cameraX;
    game->view.cameraY = c.cameraY;
    // The sparks have no velocity, so a change of position after the update comes from the wrap
    // alone.
    MakeBurst(1, 10, 0.95f, c.x, c.y);
    UpdateSparks(*game);
    EXPECT_FLOAT_EQ(game->effects.sparks.Sparks()[0].x, c.xAfter);
    EXPECT_FLOAT_EQ(game->effects.sparks.Sparks()[0].y, c.yAfter);
  }
}

TEST_F(SparksTest, ASparkStartsWithTheAlphaOfItsColour) {
  const uint8_t half[4] = {10, 20, 30, 128};
  BeginSparkBurst(*game, 1.5f, 0.95f, 5);
  AddSpark(*game, 1.0f, 2.0f, 3.0f, 4.0f, half);
  EndSparkBurst(*game);
  EXPECT_EQ(game->effects.sparks.Sparks()[0].red, 10);
  EXPECT_EQ(game->effects.sparks.Sparks()[0].green, 20);
  EXPECT_EQ(game->effects.sparks.Sparks()[0].blue, 30);
  EXPECT_EQ(game->effects.sparks.Sparks()[0].alpha, 128);
  // The byte is scaled by about 1/255, so 128 becomes roughly 0.502. The fade works on this float,
  // and the drawn byte is made from it.
  EXPECT_FLOAT_EQ(game->effects.sparks.Motions()[0].alpha, 128 * 0.003921569f);
  EXPECT_EQ(game->effects.sparks.Motions()[0].vx, 3.0f);
  EXPECT_EQ(game->effects.sparks.Bursts()[0].pointSize, 1.5f);
  EXPECT_EQ(game->effects.sparks.Bursts()[0].life, 5);
}

}  // namespace
