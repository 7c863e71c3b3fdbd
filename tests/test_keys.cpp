// Key routing: each mode's handler first, then the keys that act in every mode; the
// controls on the keys the settings bind them to, and the digits' volume.

#include "game/controls.h"
#include "game/keys.h"
#include "tests/support/logic_fixture.h"

namespace {

class KeysTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->now = 0.0f;
    game->UpdateFrame();  // the intro: attract screen
  }
  void Press(int key) {
    game->OnKey(key, true);
    game->OnKey(key, false);
  }
  void EnterPlay() { game->StartGame(); }
  void EnterGameOver() {
    game->StartGame();
    game->EndGame();
  }
};

TEST_F(KeysTest, AttractKeysTurnPagesAndStartAGame) {
  game->attractPage = 3;
  game->ticks = 40;
  Press('N');
  EXPECT_EQ(game->attractPage, 4);
  EXPECT_EQ(game->ticks, 0u);
  Press('N');
  EXPECT_EQ(game->attractPage, 0);
  // Held N repeats its press.
  game->OnKey('N', true);
  game->OnKey('N', true);
  EXPECT_EQ(game->attractPage, 2);
  game->OnKey('N', false);
  Press('P');
  EXPECT_EQ(game->mode, GameMode::Play);
}

TEST_F(KeysTest, PlayControlKeysSetAndClearTheirBits) {
  EnterPlay();
  struct Case {
    int key;
    uint32_t bit;
  };
  const Case cases[] = {
      {kKeySpace, kControlFire},   {kKeyLeft, kControlLeft},   {kKeyRight, kControlRight},
      {kKeyShift, kControlThrust}, {kKeyCtrl, kControlShield}, {kKeyUp, kControlShield},
      {kKeyDown, kControlStop},
  };
  for (const Case& c : cases) {
    game->controlBits = 0;
    EXPECT_FALSE(game->OnKey(c.key, true)) << c.key;  // presses also go to the global keys
    EXPECT_EQ(game->controlBits, c.bit) << c.key;
    EXPECT_TRUE(game->OnKey(c.key, false)) << c.key;
    EXPECT_EQ(game->controlBits, 0u) << c.key;
  }
  game->OnKey(kKeySpace, true);
  game->OnKey(kKeyLeft, true);
  EXPECT_EQ(game->controlBits, 3u);
}

TEST_F(KeysTest, HeldKeysSurviveAGameStartAndReleasesElsewhereLeaveThem) {
  game->OnKey(kKeyShift, true);  // attract: not a control key here
  EXPECT_EQ(game->controlBits, 0u);
  EnterPlay();
  game->OnKey(kKeyLeft, true);
  game->EndGame();
  game->OnKey(kKeyLeft, false);  // released during game over
  EXPECT_EQ(game->controlBits, kControlLeft);
  game->StartGame();
  EXPECT_EQ(game->controlBits, kControlLeft);
}

TEST_F(KeysTest, QEndsTheGameAtOnceWhateverShipsRemain) {
  EnterPlay();
  game->lives = 3;
  Press('Q');
  EXPECT_EQ(game->mode, GameMode::GameOver);
  EXPECT_STREQ(game->centerMessage, "Game Over");
}

TEST_F(KeysTest, GameOverPausesOnPIgnoresQAndKeepsTheGlobalKeys) {
  EnterGameOver();
  uint32_t slots = game->spriteSlotsUsed;
  Press('P');
  EXPECT_TRUE(game->paused);
  Press('P');
  EXPECT_FALSE(game->paused);
  Press('Q');
  EXPECT_EQ(game->mode, GameMode::GameOver);
  EXPECT_EQ(game->spriteSlotsUsed, static_cast<int32_t>(slots));
  Press('E');
  EXPECT_STREQ(game->centerMessage, "Test Message");
  Press('F');
  EXPECT_TRUE(game->showDebug);
  float roll = game->roll;
  Press(kKeyLeftBracket);
  Press(kKeyLeftBracketChar);
  EXPECT_FLOAT_EQ(game->roll, roll + 12.0f);
  Press(kKeyRightBracket);
  Press(kKeyRightBracketChar);
  EXPECT_FLOAT_EQ(game->roll, roll);
  Press('B');
  EXPECT_EQ(importCalls.backgroundRebuilds, 1);
}

TEST_F(KeysTest, NameEntryLettersAlsoReachTheGlobalKeys) {
  EnterGameOver();
  game->score = 10;
  game->BeginNameEntry();
  ASSERT_EQ(game->mode, GameMode::NameEntry);
  bool debugBefore = game->showDebug;
  Press('F');
  Press('R');
  Press('E');
  EXPECT_NE(game->showDebug, debugBefore);
  EXPECT_STREQ(game->centerMessage, "Test Message");
}

TEST_F(KeysTest, ZoomStopsAtItsLimits) {
  for (int i = 0; i < 200; ++i) Press(kKeyNumpadPlus);
  EXPECT_GT(game->vw, 100.0f);
  EXPECT_LE(game->vw * 0.952381f, 100.0f);
  for (int i = 0; i < 200; ++i) Press(kKeyNumpadMinus);
  EXPECT_LT(game->vw, game->worldWidth);
  EXPECT_GE(game->vw * 1.05f, game->worldWidth);
  EXPECT_FLOAT_EQ(game->vh, game->vw * game->viewportHeight / game->viewportWidth);
}

TEST_F(KeysTest, ReleasesAreTakenAndUnknownPressesDoNothing) {
  EXPECT_TRUE(game->OnKey('Z', false));
  GameMode mode = game->mode;
  int32_t page = game->attractPage;
  for (int key : {'8', '9', 'Z', 'K'}) {
    EXPECT_FALSE(game->OnKey(key, true)) << key;
  }
  EXPECT_EQ(game->mode, mode);
  EXPECT_EQ(game->attractPage, page);
  EXPECT_EQ(game->settings.volume, kHighestVolume) << "8 and 9 leave the volume";
  EXPECT_STREQ(game->statusMessage, "");
}

// The digits 0 to 7 set the volume wherever no name is typed, and are kept at once.
TEST_F(KeysTest, DigitsSetTheVolumeOutsideNameEntry) {
  Press('3');
  EXPECT_EQ(game->settings.volume, 3);
  EXPECT_STREQ(game->statusMessage, "Volume 3");
  EXPECT_EQ(importCalls.settingsKeeps, 1);
  EnterPlay();
  Press('0');
  EXPECT_EQ(game->settings.volume, 0);
  EnterGameOver();
  Press('7');
  EXPECT_EQ(game->settings.volume, 7);
  game->score = 10;
  game->BeginNameEntry();
  Press('5');
  EXPECT_EQ(game->settings.volume, 7) << "in name entry a digit types";
  EXPECT_STREQ(nameBuffer, "5");
  EXPECT_EQ(importCalls.settingsKeeps, 3);
}

// "Volume N" stands for two seconds over the status line, which then comes back; a
// message said meanwhile stays.
TEST_F(KeysTest, TheVolumeMessageGivesTheStatusLineBackAfterTwoSeconds) {
  game->SetStatusMessage("%s", "Could not save the Hall of Gromble");
  game->now = 10.0f;
  Press('4');
  game->now = 11.0f;
  Press('5');
  EXPECT_STREQ(game->statusMessage, "Volume 5");
  game->now = 12.9f;
  game->UpdateFrame();
  EXPECT_STREQ(game->statusMessage, "Volume 5") << "two seconds from the last change";
  game->now = 13.0f;
  game->UpdateFrame();
  EXPECT_STREQ(game->statusMessage, "Could not save the Hall of Gromble");

  Press('6');
  game->SetStatusMessage("%s", "Reached sprite limit");
  game->now = 20.0f;
  game->UpdateFrame();
  EXPECT_STREQ(game->statusMessage, "Reached sprite limit");
}

// A control put on another key moves to it: the new key holds the control's bit, the
// old one does nothing, and name entry still types both.
TEST_F(KeysTest, ABoundKeyMovesItsControlAndTheOldKeyIsFree) {
  BindControl(game->settings, kFire, KeyBinding{{'K', kNoKey}});
  BindControl(game->settings, kPause, KeyBinding{{kKeyEnter, kNoKey}});
  EnterPlay();
  game->OnKey('K', true);
  EXPECT_EQ(game->controlBits, kControlFire);
  game->OnKey('K', false);
  game->OnKey(kKeySpace, true);
  EXPECT_EQ(game->controlBits, 0u);
  Press('P');
  EXPECT_FALSE(game->paused);
  Press(kKeyEnter);
  EXPECT_TRUE(game->paused);
  game->score = 10;
  game->BeginNameEntry();
  Press('K');
  Press(kKeySpace);
  EXPECT_STREQ(nameBuffer, "K ");
}

}  // namespace
