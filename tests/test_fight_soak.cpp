// Whole games played by a seeded random hand, headless: turning, thrusting, firing,
// shielding, the Q, P, R and J keys, names and new games, with every invariant checked
// after every frame. The million-tick run of the same hand is test_million_tick_soak.

#include "tests/support/logic_fixture.h"
#include "tests/support/random_hand.h"

namespace {

constexpr int kSoakFrames = 20000;

class FightSoakTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->imports = &SoakImports();
  }
};

TEST_F(FightSoakTest, RandomHandPlaysCleanly) {
  RandomHand hand(2024);
  SoakSummary summary = hand.Soak(*game, kSoakFrames);
  ASSERT_TRUE(summary.broken.empty()) << summary.broken;
  // The hand really played: games began, things were shot, the special enemies came.
  EXPECT_GE(summary.gamesStarted, 2);
  EXPECT_GT(summary.bestScore, 0);
  EXPECT_TRUE(summary.sawSpecials);
  EXPECT_GT(summary.mostSparks, 0);
}

}  // namespace
