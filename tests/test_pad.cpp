// The gamepad as the game routes it: Start by mode, the controls of play, name entry
// by the d-pad, and what a plug and an unplug do.

#include <string>

#include "game/high_scores.h"
#include "game/keys.h"
#include "game/pad.h"
#include "tests/support/logic_fixture.h"

namespace {

class PadTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->now = 0.0f;
    game->UpdateFrame();  // the intro: attract screen
    game->OnPadPlugged("Virtual Controller");
  }
  void Press(int32_t input) {
    game->OnPad(input, true);
    game->OnPad(input, false);
  }
};

TEST_F(PadTest, StartStartsAGameAndThenPausesAndResumesIt) {
  EXPECT_STREQ(game->padName, "Virtual Controller");
  Press(kPadBack);
  EXPECT_EQ(game->mode, GameMode::Attract) << "Back does nothing on its own";
  Press(kPadStart);
  EXPECT_EQ(game->mode, GameMode::Play);
  Press(kPadStart);
  EXPECT_TRUE(game->paused);
  Press(kPadStart);
  EXPECT_FALSE(game->paused);
  game->EndGame();
  Press(kPadStart);
  EXPECT_TRUE(game->paused) << "in game over too";
}

TEST_F(PadTest, TheControlsOfPlayFollowTheirButtonsAxesAndTriggers) {
  game->StartGame();
  struct Case {
    int32_t input;
    unsigned bit;
  };
  const Case cases[] = {
      {kPadLeft, kControlLeft},
      {kPadStickLeft, kControlLeft},
      {kPadRight, kControlRight},
      {kPadStickRight, kControlRight},
      {kPadA, kControlFire},
      {kPadB, kControlThrust},
      {kPadRightTrigger, kControlThrust},
      {kPadX, kControlShield},
      {kPadLeftTrigger, kControlShield},
      {kPadDown, kControlStop},
      {kPadUp, 0},
      {kPadY, 0},
      {kPadBack, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    game->OnPad(c.input, true);
    EXPECT_EQ(game->controlBits, c.bit);
    game->OnPad(c.input, false);
    EXPECT_EQ(game->controlBits, 0u);
  }
  // The stick and the d-pad both turn: the turn lasts until both are let go.
  game->OnPad(kPadStickLeft, true);
  game->OnPad(kPadLeft, true);
  game->OnPad(kPadStickLeft, false);
  EXPECT_EQ(game->controlBits, kControlLeft);
  game->OnPad(kPadLeft, false);
  EXPECT_EQ(game->controlBits, 0u);
}

TEST_F(PadTest, UnpluggingInPlayLetsGoAndPauses) {
  game->OnPadUnplugged();
  EXPECT_FALSE(game->paused) << "nothing to pause on the attract screen";
  EXPECT_STREQ(game->padName, "");
  game->OnPadPlugged("Pad");
  game->StartGame();
  game->OnPad(kPadA, true);
  game->OnPad(kPadStickRight, true);
  game->OnPadUnplugged();
  EXPECT_TRUE(game->paused);
  EXPECT_EQ(game->controlBits, 0u);
  EXPECT_EQ(game->padHeld, 0u);
}

// In name entry the d-pad's up and down pick a character from A, right or A types it,
// left or B deletes, and Start engraves the name.
TEST_F(PadTest, TheDPadEntersAName) {
  game->score = 500;
  game->BeginNameEntry();
  ASSERT_EQ(nameCandidate, -1);
  Press(kPadUp);
  EXPECT_EQ(kPadNameCharacters[nameCandidate], 'A');
  Press(kPadA);
  Press(kPadUp);
  Press(kPadUp);
  Press(kPadRight);  // C
  Press(kPadDown);
  Press(kPadDown);
  Press(kPadDown);
  Press(kPadA);  // space, round past A
  Press(kPadDown);
  Press(kPadRight);  // 9
  EXPECT_STREQ(nameBuffer, "AC 9");
  Press(kPadB);
  Press(kPadLeft);
  EXPECT_STREQ(nameBuffer, "AC");
  for (int step = 0; step < 6; ++step) Press(kPadUp);  // from 9: space, A, B, C, D, E
  Press(kPadA);
  EXPECT_EQ(importCalls.highScoreKeeps, 0);
  Press(kPadStart);
  EXPECT_EQ(game->mode, GameMode::Attract);
  EXPECT_EQ(importCalls.highScoreKeeps, 1);
  EXPECT_STREQ(highScores[highlightRow].name, "ACE");
  EXPECT_EQ(highScores[highlightRow].score, 500);
}

TEST_F(PadTest, ANameTypedWithThePadStopsAtItsLongest) {
  game->score = 500;
  game->BeginNameEntry();
  for (int i = 0; i < kNameMaxLength + 5; ++i) Press(kPadA);
  EXPECT_EQ(nameLength, kNameMaxLength);
  EXPECT_EQ(std::string(nameBuffer), std::string(kNameMaxLength, 'A'));
}

}  // namespace
