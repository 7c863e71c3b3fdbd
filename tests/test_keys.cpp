// Key routing: each mode's handler first, then the keys that act in every mode; the
// controls on the keys the settings bind them to, the digits' volume, and the debug keys
// only while they are on.

#include "game/controls.h"
#include "game/keys.h"
#include "tests/support/logic_fixture.h"

namespace {

class KeysTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->clock.now = 0.0f;
    UpdateFrame(*game);  // the intro: attract screen
  }
  void Press(int key) {
    OnKey(*game, key, true);
    OnKey(*game, key, false);
  }
  void EnterPlay() { StartGame(*game); }
  void EnterGameOver() {
    StartGame(*game);
    EndGame(*game);
  }
};

TEST_F(KeysTest, AttractKeysTurnPagesAndStartAGame) {
  game->screen.attractPage = 3;
  game->clock.ticks = 40;
  Press('N');
  EXPECT_EQ(game->screen.attractPage, 4);
  EXPECT_EQ(game->clock.ticks, 0u);
  Press('N');
  EXPECT_EQ(game->screen.attractPage, 0);
  // Held N repeats its press.
  OnKey(*game, 'N', true);
  OnKey(*game, 'N', true);
  EXPECT_EQ(game->screen.attractPage, 2);
  OnKey(*game, 'N', false);
  Press('P');
  EXPECT_EQ(game->screen.mode, GameMode::Play);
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
    game->player.controlBits = 0;
    EXPECT_FALSE(OnKey(*game, c.key, true)) << c.key;  // presses also go to the global keys
    EXPECT_EQ(game->player.controlBits, c.bit) << c.key;
    EXPECT_TRUE(OnKey(*game, c.key, false)) << c.key;
    EXPECT_EQ(game->player.controlBits, 0u) << c.key;
  }
  OnKey(*game, kKeySpace, true);
  OnKey(*game, kKeyLeft, true);
  EXPECT_EQ(game->player.controlBits, 3u);
}

TEST_F(KeysTest, HeldKeysSurviveAGameStartAndReleasesElsewhereLeaveThem) {
  OnKey(*game, kKeyShift, true);  // attract: not a control key here
  EXPECT_EQ(game->player.controlBits, 0u);
  EnterPlay();
  OnKey(*game, kKeyLeft, true);
  EndGame(*game);
  OnKey(*game, kKeyLeft, false);  // released during game over
  EXPECT_EQ(game->player.controlBits, kControlLeft);
  StartGame(*game);
  EXPECT_EQ(game->player.controlBits, kControlLeft);
}

TEST_F(KeysTest, WithTheDebugKeysQEndsTheGameAtOnceWhateverShipsRemain) {
  game->screen.debugKeys = true;
  EnterPlay();
  game->player.lives = 3;
  Press('Q');
  EXPECT_EQ(game->screen.mode, GameMode::GameOver);
  EXPECT_STREQ(game->messages.center, "Game Over");
}

// Q hit by mistake costs nothing: it asks, the pause key plays on, and only a second Q
// ends the game.
TEST_F(KeysTest, WithoutThemQAsksBeforeItEndsTheGame) {
  EnterPlay();
  game->player.lives = 3;
  Press('Q');
  EXPECT_EQ(game->screen.mode, GameMode::Play);
  EXPECT_TRUE(game->clock.paused);
  EXPECT_EQ(game->clock.pauseNote, PauseNote::EndQuestion);
  Press('P');
  EXPECT_FALSE(game->clock.paused) << "P plays on";
  EXPECT_EQ(game->clock.pauseNote, PauseNote::Resume);
  Press('Q');
  Press('Q');
  EXPECT_EQ(game->screen.mode, GameMode::GameOver);
  EXPECT_FALSE(game->clock.paused);
  EXPECT_STREQ(game->messages.center, "Game Over");
}

// P in game over does nothing: the countdown to the next screen runs on.
TEST_F(KeysTest, GameOverIgnoresPAndQAndKeepsTheDebugKeys) {
  game->screen.debugKeys = true;
  EnterGameOver();
  uint32_t slots = game->pool.slotsUsed;
  Press('P');
  EXPECT_FALSE(game->clock.paused);
  Press('Q');
  EXPECT_EQ(game->screen.mode, GameMode::GameOver);
  EXPECT_EQ(game->pool.slotsUsed, static_cast<int32_t>(slots));
  Press('E');
  EXPECT_STREQ(game->messages.center, "Test Message");
  Press('F');
  EXPECT_TRUE(game->screen.showDebug);
  float roll = game->view.roll;
  Press(kKeyLeftBracket);
  Press(kKeyLeftBracketChar);
  EXPECT_FLOAT_EQ(game->view.roll, roll + 12.0f);
  Press(kKeyRightBracket);
  Press(kKeyRightBracketChar);
  EXPECT_FLOAT_EQ(game->view.roll, roll);
  Press('B');
  EXPECT_EQ(importCalls.backgroundRebuilds, 1);
}

TEST_F(KeysTest, NameEntryLettersAlsoReachTheDebugKeys) {
  game->screen.debugKeys = true;
  EnterGameOver();
  game->player.score = 10;
  BeginNameEntry(*game);
  ASSERT_EQ(game->screen.mode, GameMode::NameEntry);
  bool debugBefore = game->screen.showDebug;
  Press('F');
  Press('R');
  Press('E');
  EXPECT_NE(game->screen.showDebug, debugBefore);
  EXPECT_STREQ(game->messages.center, "Test Message");
}

TEST_F(KeysTest, ZoomStopsAtItsLimits) {
  game->screen.debugKeys = true;
  for (int i = 0; i < 200; ++i) Press(kKeyNumpadPlus);
  EXPECT_GT(game->view.viewWidth, 100.0f);
  EXPECT_LE(game->view.viewWidth * 0.952381f, 100.0f);
  for (int i = 0; i < 200; ++i) Press(kKeyNumpadMinus);
  EXPECT_LT(game->view.viewWidth, game->view.worldWidth);
  EXPECT_GE(game->view.viewWidth * 1.05f, game->view.worldWidth);
  EXPECT_FLOAT_EQ(game->view.viewHeight,
                  game->view.viewWidth * game->view.viewportHeight / game->view.viewportWidth);
}

// Without the debug keys F, E, B, J, R, the brackets and the keypad's + and - change
// nothing in play, and in name entry they only type.
TEST_F(KeysTest, WithoutTheDebugKeysTheyDoNothing) {
  const int keys[] = {'F',
                      'E',
                      'B',
                      'J',
                      'R',
                      kKeyLeftBracket,
                      kKeyLeftBracketChar,
                      kKeyRightBracket,
                      kKeyRightBracketChar,
                      kKeyNumpadPlus,
                      kKeyNumpadMinus};
  EnterPlay();
  int32_t slots = game->pool.slotsUsed;
  uint32_t draws = game->random.State();
  float roll = game->view.roll, viewWidth = game->view.viewWidth;
  for (int key : keys) Press(key);
  EXPECT_EQ(game->pool.slotsUsed, slots) << "no enemy called in";
  EXPECT_EQ(game->random.State(), draws);
  EXPECT_FALSE(game->screen.showDebug);
  EXPECT_STREQ(game->messages.center, "Flisking...");
  EXPECT_FLOAT_EQ(game->view.roll, roll);
  EXPECT_FLOAT_EQ(game->view.viewWidth, viewWidth);
  EXPECT_EQ(importCalls.backgroundRebuilds, 0);
  EnterGameOver();
  game->player.score = 10;
  BeginNameEntry(*game);
  Press('F');
  Press('E');
  Press('B');
  EXPECT_STREQ(game->nameEntry.Name(), "FEB");
  EXPECT_FALSE(game->screen.showDebug);
  EXPECT_STREQ(game->messages.center, "Game Over");
  EXPECT_EQ(importCalls.backgroundRebuilds, 0);
}

TEST_F(KeysTest, ReleasesAreTakenAndUnknownPressesDoNothing) {
  EXPECT_TRUE(OnKey(*game, 'Z', false));
  GameMode mode = game->screen.mode;
  int32_t page = game->screen.attractPage;
  for (int key : {'8', '9', 'Z', 'K'}) {
    EXPECT_FALSE(OnKey(*game, key, true)) << key;
  }
  EXPECT_EQ(game->screen.mode, mode);
  EXPECT_EQ(game->screen.attractPage, page);
  EXPECT_EQ(game->settings.volume, kHighestVolume) << "8 and 9 leave the volume";
  EXPECT_STREQ(game->messages.status, "");
}

// The digits 0 to 7 set the volume wherever no name is typed, and are kept at once.
TEST_F(KeysTest, DigitsSetTheVolumeOutsideNameEntry) {
  Press('3');
  EXPECT_EQ(game->settings.volume, 3);
  EXPECT_STREQ(game->messages.status, "Volume 3");
  EXPECT_EQ(importCalls.settingsKeeps, 1);
  EnterPlay();
  Press('0');
  EXPECT_EQ(game->settings.volume, 0);
  EnterGameOver();
  Press('7');
  EXPECT_EQ(game->settings.volume, 7);
  game->player.score = 10;
  BeginNameEntry(*game);
  Press('5');
  EXPECT_EQ(game->settings.volume, 7) << "in name entry a digit types";
  EXPECT_STREQ(game->nameEntry.Name(), "5");
  EXPECT_EQ(importCalls.settingsKeeps, 3);
}

// "Volume N" stands for two seconds over the status line, which then comes back; a
// message said meanwhile stays.
TEST_F(KeysTest, TheVolumeMessageGivesTheStatusLineBackAfterTwoSeconds) {
  game->messages.SetStatus("%s", "Could not save the Hall of Gromble");
  game->clock.now = 10.0f;
  Press('4');
  game->clock.now = 11.0f;
  Press('5');
  EXPECT_STREQ(game->messages.status, "Volume 5");
  game->clock.now = 12.9f;
  UpdateFrame(*game);
  EXPECT_STREQ(game->messages.status, "Volume 5") << "two seconds from the last change";
  game->clock.now = 13.0f;
  UpdateFrame(*game);
  EXPECT_STREQ(game->messages.status, "Could not save the Hall of Gromble");

  Press('6');
  game->messages.SetStatus("%s", "Reached sprite limit");
  game->clock.now = 20.0f;
  UpdateFrame(*game);
  EXPECT_STREQ(game->messages.status, "Reached sprite limit");
}

// A control put on another key moves to it: the new key holds the control's bit, the
// old one does nothing, and name entry still types both.
TEST_F(KeysTest, ABoundKeyMovesItsControlAndTheOldKeyIsFree) {
  BindControl(game->settings, kFire, KeyBinding{{'K', kNoKey}});
  BindControl(game->settings, kPause, KeyBinding{{kKeyEnter, kNoKey}});
  EnterPlay();
  OnKey(*game, 'K', true);
  EXPECT_EQ(game->player.controlBits, kControlFire);
  OnKey(*game, 'K', false);
  OnKey(*game, kKeySpace, true);
  EXPECT_EQ(game->player.controlBits, 0u);
  Press('P');
  EXPECT_FALSE(game->clock.paused);
  Press(kKeyEnter);
  EXPECT_TRUE(game->clock.paused);
  game->player.score = 10;
  BeginNameEntry(*game);
  Press('K');
  Press(kKeySpace);
  EXPECT_STREQ(game->nameEntry.Name(), "K ");
}

}  // namespace
