// The gamepads as the game routes them: Start by mode, the controls of play as the
// settings bind them, name entry by the d-pad, what a plug and an unplug do, and two
// gamepads at once: either drives, the one last used leads, and they never fight over
// one control.

#include <string>

#include "game/controls.h"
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
  EXPECT_EQ(game->screen.mode, GameMode::Attract) << "Back does nothing on the attract screen";
  EXPECT_FALSE(game->screen.quitRequested);
  Press(kPadStart);
  EXPECT_EQ(game->screen.mode, GameMode::Play);
  Press(kPadStart);
  EXPECT_TRUE(game->clock.paused);
  Press(kPadStart);
  EXPECT_FALSE(game->clock.paused);
  EndGame(*game);
  Press(kPadStart);
  EXPECT_FALSE(game->clock.paused) << "game over runs on";
  OnFocusLost(*game);
  Press(kPadStart);
  EXPECT_FALSE(game->clock.paused) << "but Start resumes a game over paused";
}

// Back asks "Quit?" as Esc does: Start plays on, a second Back quits (a score that
// enters the Hall of Gromble goes to name entry first, where Start engraves and quits).
TEST_F(PadTest, BackAsksAndASecondBackQuits) {
  StartGame(*game);
  Press(kPadBack);
  EXPECT_TRUE(game->clock.paused);
  EXPECT_EQ(game->clock.pauseNote, PauseNote::QuitQuestion);
  EXPECT_TRUE(game->pad.UsedLast());
  Press(kPadStart);
  EXPECT_FALSE(game->clock.paused);
  Press(kPadBack);
  Press(kPadBack);
  EXPECT_TRUE(game->screen.quitRequested);

  game->screen.quitRequested = false;
  StartGame(*game);
  game->player.score = 300;
  Press(kPadBack);
  Press(kPadBack);
  EXPECT_EQ(game->screen.mode, GameMode::NameEntry);
  EXPECT_FALSE(game->screen.quitRequested);
  Press(kPadUp);
  Press(kPadA);
  Press(kPadStart);
  EXPECT_TRUE(game->screen.quitRequested);
  EXPECT_EQ(game->hall.rows[game->hall.highlightRow].score, 300);
  EXPECT_STREQ(game->hall.rows[game->hall.highlightRow].name, "A");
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
      {kPadStickUp, 0},
      {kPadStickDown, 0},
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

// Rebound inputs move the controls with them; Start still starts a game from the attract
// screen, as P does whatever the keys.
TEST_F(PadTest, TheControlsFollowTheInputsTheSettingsBindThemTo) {
  BindControl(game->settings, kFire, PadBinding{{kPadY, kNoPadInput}});
  BindControl(game->settings, kPause, PadBinding{{kPadStickDown, kNoPadInput}});
  Press(kPadStart);
  ASSERT_EQ(game->screen.mode, GameMode::Play);
  OnPad(*game, kPadY, true);
  EXPECT_EQ(game->player.controlBits, kControlFire);
  OnPad(*game, kPadY, false);
  OnPad(*game, kPadA, true);
  EXPECT_EQ(game->player.controlBits, 0u) << "A fires no more";
  OnPad(*game, kPadA, false);
  Press(kPadStart);
  EXPECT_FALSE(game->clock.paused) << "Start pauses no more";
  Press(kPadStickDown);
  EXPECT_TRUE(game->clock.paused);
  EXPECT_EQ(game->player.controlBits, 0u) << "the pause is a press, never a held control";
}

class TwoPadsTest : public PadTest {
 protected:
  void SetUp() override {
    PadTest::SetUp();
    OnPadConnected(*game, 3, "Second Pad", false);
    StartGame(*game);
  }
  static constexpr int32_t kFirst = 0;
  static constexpr int32_t kSecond = 3;
};

TEST_F(TwoPadsTest, EitherGamepadDrivesAndTheOneLastUsedLeads) {
  EXPECT_EQ(game->pad.Connected(), 2);
  EXPECT_EQ(game->pad.Leader(), kFirst) << "the first plugged in leads until another is used";
  OnPadInput(*game, kSecond, kPadA, true);
  EXPECT_EQ(game->pad.Leader(), kSecond);
  EXPECT_STREQ(game->pad.Name(), "Second Pad");
  EXPECT_EQ(game->player.controlBits, kControlFire);
  OnPadInput(*game, kSecond, kPadA, false);
  OnPadInput(*game, kFirst, kPadStickLeft, true);
  EXPECT_EQ(game->pad.Leader(), kFirst);
  EXPECT_EQ(game->player.controlBits, kControlLeft);
  OnPadInput(*game, kFirst, kPadStickLeft, false);
  OnPadInput(*game, kSecond, kPadStart, true);
  EXPECT_TRUE(game->clock.paused) << "the second gamepad's Start pauses";
  OnPadInput(*game, kSecond, kPadStart, false);
}

// A control held on one gamepad and let go on the other stays as the leading one says;
// a gamepad that does not lead moves nothing by letting go.
TEST_F(TwoPadsTest, TwoGamepadsNeverFightOverOneControl) {
  OnPadInput(*game, kFirst, kPadA, true);
  OnPadInput(*game, kFirst, kPadLeft, true);
  ASSERT_EQ(game->player.controlBits, kControlFire | kControlLeft);
  OnPadInput(*game, kSecond, kPadA, true);
  EXPECT_EQ(game->player.controlBits, kControlFire) << "the second leads: it does not turn";
  OnPadInput(*game, kSecond, kPadA, false);
  EXPECT_EQ(game->player.controlBits, 0u) << "the leading gamepad let go of the fire";
  OnPadInput(*game, kFirst, kPadLeft, false);
  EXPECT_EQ(game->player.controlBits, 0u);
  OnPadInput(*game, kFirst, kPadB, true);
  EXPECT_EQ(game->player.controlBits, kControlFire | kControlThrust)
      << "leading again, the first brings the fire it still holds";
  OnPadInput(*game, kSecond, kPadB, false);  // a release it never pressed
  EXPECT_EQ(game->player.controlBits, kControlFire | kControlThrust);
}

// The leading gamepad unplugged lets go of what it held and pauses; the lead passes to
// the other, whose held inputs then count. One that does not lead goes quietly.
TEST_F(TwoPadsTest, OnlyTheLeadingGamepadUnpluggedPauses) {
  OnPadInput(*game, kFirst, kPadX, true);
  OnPadInput(*game, kSecond, kPadRight, true);
  ASSERT_EQ(game->player.controlBits, kControlRight);
  OnPadGone(*game, kFirst);
  EXPECT_FALSE(game->clock.paused);
  EXPECT_EQ(game->player.controlBits, kControlRight);
  EXPECT_EQ(game->pad.Connected(), 1);
  OnPadConnected(*game, kFirst, "Virtual Controller", false);
  EXPECT_EQ(game->pad.Leader(), kSecond) << "a gamepad plugged in takes no lead";
  OnPadInput(*game, kFirst, kPadX, true);
  EXPECT_EQ(game->player.controlBits, kControlShield);
  OnPadGone(*game, kFirst);
  EXPECT_TRUE(game->clock.paused);
  EXPECT_EQ(game->pad.Leader(), kSecond);
  EXPECT_EQ(game->player.controlBits, kControlRight) << "the second still holds its right";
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
