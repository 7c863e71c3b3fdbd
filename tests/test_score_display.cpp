// The odometer: digits roll together with the units from the old score to the new,
// a running roll stretches to a new target, and the bell rings once at rest.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "assets/sound_bank.h"
#include "game/odometer.h"
#include "game/sounds.h"
#include "tests/support/logic_fixture.h"

namespace {

constexpr float kCellPixels = 60.0f;
constexpr float kStripPixels = 1024.0f;
constexpr float kStripWidthPixels = 64.0f;

class ScoreDisplayTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->clock.now = 10.0f;
    CreateScoreDigits(*game);
  }
  // The digits' frames, left to right.
  void ExpectFrames(const int32_t (&frames)[kScoreDigitCount]) {
    for (int k = 0; k < kScoreDigitCount; ++k) {
      EXPECT_EQ(game->odometer.Digits()[k].frame, frames[k]) << "digit " << k;
    }
  }
  // How far the digit's texture window sits below its cell's top, in strip pixels
  // scaled like the roll's offset (1/64 of the normalised strip per unit).
  float RollOffset(int k) {
    const Sprite& digit = game->odometer.Digits()[k];
    float cellTop = digit.frame * kCellPixels / kStripPixels;
    return (digit.texV - cellTop) * kStripWidthPixels;
  }
  int BellsRung() {
    int32_t log[64];
    int n = game->sounds.Take(log, 64);
    int bells = 0;
    for (int i = 0; i < n; ++i) bells += log[i] == SND_BELL;
    return bells;
  }
};

TEST_F(ScoreDisplayTest, NewDigitsReadZeroAtTheTopRight) {
  EXPECT_EQ(game->player.lastSeenScore, -1);
  for (int k = 0; k < kScoreDigitCount; ++k) {
    const Sprite& digit = game->odometer.Digits()[k];
    EXPECT_TRUE(digit.active);
    EXPECT_EQ(digit.classId, ScoreDigit);
    EXPECT_FLOAT_EQ(digit.x, 200.0f + 33.0f * k);
    EXPECT_FLOAT_EQ(digit.y, game->view.hudHalfHeight - 16.0f);
    EXPECT_FLOAT_EQ(digit.halfSize, 16.0f);
    EXPECT_FLOAT_EQ(digit.red, 0.25f);
    EXPECT_FLOAT_EQ(digit.alpha, 0.5f);
    EXPECT_EQ(digit.frame, 0);
  }
}

TEST_F(ScoreDisplayTest, DigitsRollTogetherWithTheUnits) {
  SetScoreDisplay(*game, 1200, 1300);
  // Half way: 1250 is whole, every digit still.
  game->clock.now = 11.0f;
  UpdateScoreDisplay(*game);
  ExpectFrames({0, 0, 1, 2, 5, 0});
  for (int k = 0; k < kScoreDigitCount; ++k) EXPECT_NEAR(RollOffset(k), 0.0f, 1e-3f) << k;

  // 1299.4: units, tens and hundreds roll by 0.4 toward 1300, the thousands stay.
  game->clock.now = 10.0f + 1.988f;
  UpdateScoreDisplay(*game);
  ExpectFrames({0, 0, 1, 2, 9, 9});
  EXPECT_NEAR(RollOffset(5), 0.4f, 2e-3f);
  EXPECT_NEAR(RollOffset(4), 0.4f, 2e-3f);
  EXPECT_NEAR(RollOffset(3), 0.4f, 2e-3f);
  EXPECT_NEAR(RollOffset(2), 0.0f, 1e-3f);
  EXPECT_EQ(BellsRung(), 0);
  EXPECT_TRUE(game->odometer.Roll().active);

  game->clock.now = 12.5f;
  UpdateScoreDisplay(*game);
  ExpectFrames({0, 0, 1, 3, 0, 0});
  EXPECT_EQ(BellsRung(), 1);
  EXPECT_FALSE(game->odometer.Roll().active);
  UpdateScoreDisplay(*game);  // at rest: nothing more
  EXPECT_EQ(BellsRung(), 0);
}

TEST_F(ScoreDisplayTest, ANewScoreStretchesTheRunningRoll) {
  SetScoreDisplay(*game, 1000, 2000);
  game->clock.now = 10.5f;  // 1.5 s left
  SetScoreDisplay(*game, 2000, 3000);
  EXPECT_EQ(game->odometer.Roll().fromScore, 1000);
  EXPECT_EQ(game->odometer.Roll().toScore, 3000);
  EXPECT_FLOAT_EQ(game->odometer.Roll().startTime, 10.0f);
  EXPECT_FLOAT_EQ(game->odometer.Roll().duration, 2.5f);
  int bells = 0;
  for (float t = 10.5f; t < 12.49f; t += 0.1f) {
    game->clock.now = t;
    UpdateScoreDisplay(*game);
    bells += BellsRung();
  }
  EXPECT_EQ(bells, 0);
  EXPECT_TRUE(game->odometer.Roll().active);
  for (float t = 12.5f; t < 13.5f; t += 0.1f) {
    game->clock.now = t;
    UpdateScoreDisplay(*game);
    bells += BellsRung();
  }
  EXPECT_EQ(bells, 1);
  ExpectFrames({0, 0, 3, 0, 0, 0});
}

TEST_F(ScoreDisplayTest, AnUnchangedScoreRingsAtTheNextFrame) {
  SetScoreDisplay(*game, 500, 500);
  UpdateScoreDisplay(*game);
  EXPECT_EQ(BellsRung(), 1);
  ExpectFrames({0, 0, 0, 5, 0, 0});
}

// The reading shown, left to right, as a string of digits.
std::string Shown(const Game& game) {
  std::string digits;
  for (const Sprite& digit : game.odometer.Digits()) digits += static_cast<char>('0' + digit.frame);
  return digits;
}

// A score of more than six digits shows every one of them; a negative one reads like an
// odometer turned back past zero (six digits). The arithmetic stays defined throughout.
TEST_F(ScoreDisplayTest, EveryDigitOfAScoreShows) {
  struct Case {
    int32_t from, to;
    const char* shown;
  };
  const Case cases[] = {
      {0, 1247617, "1247617"},
      {0, 999999, "999999"},
      {0, -5, "999995"},
      {0, std::numeric_limits<int32_t>::max(), "2147483647"},
      {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), "516352"},
  };
  for (const Case& c : cases) {
    game->odometer.Stop();
    game->clock.now = 20.0f;
    SetScoreDisplay(*game, c.from, c.to);
    game->clock.now = 20.7f;
    UpdateScoreDisplay(*game);  // mid-roll
    game->clock.now = 23.0f;
    UpdateScoreDisplay(*game);
    SCOPED_TRACE(c.to);
    EXPECT_EQ(Shown(*game), c.shown);
    EXPECT_FALSE(game->odometer.Roll().active);
  }
}

// Rolling past 999,999 the seventh digit comes in at the left, rolling from 0 toward 1
// with the others, and the row keeps its units at the HUD's right edge; a new game
// shows six digits again.
TEST_F(ScoreDisplayTest, ASeventhDigitGrowsAtTheLeftAsTheRollReachesIt) {
  SetScoreDisplay(*game, 999990, 1000010);
  game->clock.now = 10.0f + 0.95f;  // 999999.5
  UpdateScoreDisplay(*game);
  ASSERT_EQ(game->odometer.Digits().size(), 7u);
  EXPECT_EQ(Shown(*game), "0999999");
  EXPECT_NEAR(RollOffset(0), 0.5f, 2e-2f);
  game->clock.now = 13.0f;
  UpdateScoreDisplay(*game);
  EXPECT_EQ(Shown(*game), "1000010");
  float right = game->view.hudHalfWidth - 35.0f;
  for (size_t k = 0; k < 7; ++k) {
    EXPECT_FLOAT_EQ(game->odometer.Digits()[k].x, right - 33.0f * static_cast<float>(6 - k)) << k;
  }
  CreateScoreDigits(*game);
  EXPECT_EQ(Shown(*game), "000000");
}

}  // namespace
