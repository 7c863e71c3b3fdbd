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
    game->clock.now = 0.0f;
    UpdateFrame(*game);  // the intro: attract screen
    OnPadPlugged(*game, "Virtual Controller");
  }
  void Press(int32_t input) {
    OnPad(*game, input, true);
    OnPad(*game, input, false);
  }
};

TEST_F(PadTest, StartStartsAGameAndThenPausesAndResumesIt) {
  EXPECT_STREQ(game->pad.Name(), "Virtual Controller");
  Press(kPadBack);
  EXPECT_EQ(game->screen.mode, GameMode::Attract) << "Back does nothing on its own";
  Press(kPadStart);
  EXPECT_EQ(game->screen.mode, GameMode::Play);
  Press(kPadStart);
  EXPECT_TRUE(game->clock.paused);
  Press(kPadStart);
  EXPECT_FALSE(game->clock.paused);
  EndGame(*game);
  Press(kPadStart);
  EXPECT_TRUE(game->clock.paused) << "in game over too";
}

TEST_F(PadTest, TheControlsOfPlayFollowTheirButtonsAxesAndTriggers) {
  StartGame(*game);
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
    OnPad(*game, c.input, true);
    EXPECT_EQ(game->player.controlBits, c.bit);
    OnPad(*game, c.input, false);
    EXPECT_EQ(game->player.controlBits, 0u);
  }
  // The stick and the d-pad both turn: the turn lasts until both are let go.
  OnPad(*game, kPadStickLeft, true);
  OnPad(*game, kPadLeft, true);
  OnPad(*game, kPadStickLeft, false);
  EXPECT_EQ(game->player.controlBits, kControlLeft);
  OnPad(*game, kPadLeft, false);
  EXPECT_EQ(game->player.controlBits, 0u);
}

TEST_F(PadTest, UnpluggingInPlayLetsGoAndPauses) {
  OnPadUnplugged(*game);
  EXPECT_FALSE(game->clock.paused) << "nothing to pause on the attract screen";
  EXPECT_STREQ(game->pad.Name(), "");
  OnPadPlugged(*game, "Pad");
  StartGame(*game);
  OnPad(*game, kPadA, true);
  OnPad(*game, kPadStickRight, true);
  OnPadUnplugged(*game);
  EXPECT_TRUE(game->clock.paused);
  EXPECT_EQ(game->player.controlBits, 0u);
  EXPECT_EQ(game->pad.Held(), 0u);
}

// In name entry the d-pad's up and down pick a character from A, right or A types it,
// left or B deletes, and Start engraves the name.
TEST_F(PadTest, TheDPadEntersAName) {
  game->player.score = 500;
  BeginNameEntry(*game);
  ASSERT_EQ(game->nameEntry.Candidate(), -1);
  Press(kPadUp);
  EXPECT_EQ(kPadNameCharacters[game->nameEntry.Candidate()], 'A');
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
  EXPECT_STREQ(game->nameEntry.Name(), "AC 9");
  Press(kPadB);
  Press(kPadLeft);
  EXPECT_STREQ(game->nameEntry.Name(), "AC");
  for (int step = 0; step < 6; ++step) Press(kPadUp);  // from 9: space, A, B, C, D, E
  Press(kPadA);
  EXPECT_EQ(importCalls.highScoreKeeps, 0);
  Press(kPadStart);
  EXPECT_EQ(game->screen.mode, GameMode::Attract);
  EXPECT_EQ(importCalls.highScoreKeeps, 1);
  EXPECT_STREQ(game->hall.rows[game->hall.highlightRow].name, "ACE");
  EXPECT_EQ(game->hall.rows[game->hall.highlightRow].score, 500);
}

TEST_F(PadTest, ANameTypedWithThePadStopsAtItsLongest) {
  game->player.score = 500;
  BeginNameEntry(*game);
  for (int i = 0; i < kNameMaxLength + 5; ++i) Press(kPadA);
  EXPECT_EQ(game->nameEntry.Length(), kNameMaxLength);
  EXPECT_EQ(std::string(game->nameEntry.Name()), std::string(kNameMaxLength, 'A'));
}

}  // namespace
