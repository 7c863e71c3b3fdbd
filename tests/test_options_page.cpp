// The options page: opening and leaving it, choosing lines, changing the volume, the
// start-up answer, smooth motion, stereo, the display and vsync, binding keys so that no
// two controls ever share one, and every change kept at once; and the rules of binding
// on their own.

#include <initializer_list>

#include "game/controls.h"
#include "game/key_names.h"
#include "game/keys.h"
#include "game/options_page.h"
#include "game/pad.h"
#include "game/volume.h"
#include "tests/support/logic_fixture.h"

namespace {

constexpr int32_t kVolumeRow = 0;
constexpr int32_t kStartInRow = 1;
constexpr int32_t kSmoothMotionRow = 2;
constexpr int32_t kStereoRow = 3;
constexpr int32_t kDisplayRow = 4;
constexpr int32_t kVsyncRow = 5;
constexpr int32_t kFirstControlRow = 6;  // turn left, then the controls in their order

class OptionsPageTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->clock.now = 0.0f;
    UpdateFrame(*game);  // the intro: attract screen
    Press('O');
    ASSERT_TRUE(game->options.open);
  }
  void Press(int key) {
    OnKey(*game, key, true);
    OnKey(*game, key, false);
  }
  void Choose(int32_t line) {
    while (game->options.line != line) Press(kKeyDown);
  }
  const KeyBinding& Keys(int32_t action) const { return game->settings.bindings[action]; }
};

TEST_F(OptionsPageTest, OOpensThePageAndOOrEscLeaveIt) {
  EXPECT_EQ(game->options.line, kVolumeRow);
  Press('O');
  EXPECT_FALSE(game->options.open);
  Press('O');
  EXPECT_TRUE(EscapeKey(*game)) << "Esc goes back instead of quitting";
  EXPECT_FALSE(game->options.open);
  EXPECT_FALSE(EscapeKey(*game)) << "off the page, Esc is the window's: it quits";
  EXPECT_TRUE(game->screen.quitRequested);
  EXPECT_EQ(game->screen.mode, GameMode::Attract);
}

TEST_F(OptionsPageTest, TheAttractCycleStandsWhileThePageIsOpen) {
  int32_t page = game->screen.attractPage;
  uint32_t ticks = game->clock.ticks;
  for (int frame = 0; frame < 400; ++frame) {
    game->clock.now += 0.051f;
    UpdateFrame(*game);
  }
  EXPECT_EQ(game->screen.attractPage, page);
  EXPECT_EQ(game->clock.ticks, ticks);
  EXPECT_GT(importCalls.attractDraws, 400) << "the page is drawn all the while";
  Press('P');
  Press('N');
  EXPECT_EQ(game->screen.mode, GameMode::Attract) << "P starts no game from the page";
  EXPECT_EQ(game->screen.attractPage, page);
  Press('O');
  game->clock.now += 0.051f;
  UpdateFrame(*game);
  EXPECT_EQ(game->clock.ticks, ticks + 1) << "the cycle goes on where it stood";
}

// Up and Down go round every line but the gamepad's, which is only shown.
TEST_F(OptionsPageTest, UpAndDownGoRoundTheLinesThatCanBeChosen) {
  for (int32_t line = 1; line < kOptionsLineCount - 1; ++line) {
    Press(kKeyDown);
    EXPECT_EQ(game->options.line, line);
  }
  Press(kKeyDown);
  EXPECT_EQ(game->options.line, kVolumeRow) << "past the last control, back to the top";
  Press(kKeyUp);
  EXPECT_EQ(game->options.line, kOptionsLineCount - 2);
  EXPECT_EQ(kOptionsLines[kOptionsLineCount - 1].kind, kGamepadLine);
}

TEST_F(OptionsPageTest, LeftAndRightChangeTheValuesOfTheirLinesAndKeepThem) {
  Press(kKeyLeft);
  Press(kKeyLeft);
  EXPECT_EQ(game->settings.volume, 5);
  EXPECT_STREQ(game->messages.status, "Volume 5");
  EXPECT_FLOAT_EQ(importCalls.soundGain, VolumeGain(5));
  for (int i = 0; i < 10; ++i) Press(kKeyRight);
  EXPECT_EQ(game->settings.volume, kHighestVolume) << "the volume stops at its ends";
  int keepsBefore = importCalls.settingsKeeps;
  Choose(kStartInRow);
  const int32_t cycle[] = {kStartInFullScreen, kStartInWindow, kStartInAsk, kStartInFullScreen};
  for (int32_t expected : cycle) {
    Press(kKeyRight);
    EXPECT_EQ(game->settings.startIn, expected);
  }
  Press(kKeyLeft);
  EXPECT_EQ(game->settings.startIn, kStartInAsk);
  Choose(kSmoothMotionRow);
  Press(kKeyRight);
  EXPECT_EQ(game->settings.smoothMotion, kSmoothMotionOff);
  Press(kKeyLeft);
  EXPECT_EQ(game->settings.smoothMotion, kSmoothMotionOn);
  Choose(kStereoRow);
  Press(kKeyLeft);
  EXPECT_EQ(game->settings.stereo, kStereoOff);
  Press(kKeyRight);
  EXPECT_EQ(game->settings.stereo, kStereoOn);
  EXPECT_EQ(importCalls.settingsKeeps, keepsBefore + 9) << "each change kept at once";
}

// The display goes round the window's and each display the shell found; vsync goes
// round off, on and adaptive, but past adaptive where the driver lacks it. Each change is
// kept at once.
TEST_F(OptionsPageTest, LeftAndRightChooseTheDisplayAndVsync) {
  game->desktop.displayCount = 2;
  int keepsBefore = importCalls.settingsKeeps;
  Choose(kDisplayRow);
  const int32_t displays[] = {1, 2, kDisplayWithWindow, 1};
  for (int32_t expected : displays) {
    Press(kKeyRight);
    EXPECT_EQ(game->settings.display, expected);
  }
  Press(kKeyLeft);
  Press(kKeyLeft);
  EXPECT_EQ(game->settings.display, 2);
  game->desktop.displayCount = 1;  // the second display was unplugged
  Press(kKeyRight);
  EXPECT_EQ(game->settings.display, 1) << "a display that is gone steps on from the window's";

  Choose(kVsyncRow);
  const struct {
    bool adaptive;
    int step;
    int32_t from, to;
  } vsyncCases[] = {
      {false, 1, kVsyncOn, kVsyncOff},      {false, 1, kVsyncOff, kVsyncOn},
      {false, -1, kVsyncOff, kVsyncOn},     {true, 1, kVsyncOn, kVsyncAdaptive},
      {true, 1, kVsyncAdaptive, kVsyncOff}, {true, -1, kVsyncOff, kVsyncAdaptive},
  };
  for (const auto& c : vsyncCases) {
    SCOPED_TRACE(kVsyncWords[c.from]);
    game->desktop.adaptiveVsync = c.adaptive;
    game->settings.vsync = c.from;
    Press(c.step > 0 ? kKeyRight : kKeyLeft);
    EXPECT_EQ(game->settings.vsync, c.to);
  }
  EXPECT_EQ(importCalls.settingsKeeps, keepsBefore + 7 + 6) << "each change kept at once";
}

// What a save of the settings brings back on a later frame, as the imports say it.
SaveNews settingsNews = SaveNews::None;
int32_t volumeOnTheDisk = 0;
SaveNews AnswerSettings(Settings& settings) {
  if (settingsNews == SaveNews::Finished) settings.volume = volumeOnTheDisk;
  SaveNews news = settingsNews;
  settingsNews = SaveNews::None;
  return news;
}

// A finished save brings another copy's volume, which is heard at once; a failed one
// says so on the status line and keeps the game's settings.
TEST_F(OptionsPageTest, ASavesOutcomeIsHeardOnTheNextFrame) {
  GameImports imports = LogicTestImports();
  imports.takeKeptSettings = AnswerSettings;
  game->imports = &imports;
  Press(kKeyLeft);
  ASSERT_EQ(game->settings.volume, 6);
  settingsNews = SaveNews::Finished;
  volumeOnTheDisk = 2;
  UpdateFrame(*game);
  EXPECT_EQ(game->settings.volume, 2);
  EXPECT_FLOAT_EQ(importCalls.soundGain, VolumeGain(2));
  EXPECT_STRNE(game->messages.status, kSettingsNotSaved);
  Press(kKeyRight);
  settingsNews = SaveNews::Failed;
  UpdateFrame(*game);
  EXPECT_EQ(game->settings.volume, 3);
  EXPECT_STREQ(game->messages.status, kSettingsNotSaved);
  game->imports = &LogicTestImports();
}

// Enter waits for the next key: its own repeats bind nothing, a key no control may take
// leaves it waiting, Esc keeps the old keys, and the key pressed becomes the control's.
TEST_F(OptionsPageTest, EnterBindsTheNextKeyToTheChosenControl) {
  Choose(kFirstControlRow + kFire);
  OnKey(*game, kKeyEnter, true);
  OnKey(*game, kKeyEnter, true);  // held: the keyboard repeats it
  EXPECT_EQ(Keys(kFire).keys[0], kKeySpace);
  OnKey(*game, kKeyEnter, false);
  EXPECT_EQ(game->options.wait, kOptionsAwaitingKey);
  for (int refused :
       std::initializer_list<int>{kKeyF1, kKeyEsc, '3', 'Q', kKeyTab, kKeyNumpadPlus}) {
    Press(refused);
    EXPECT_EQ(game->options.wait, kOptionsAwaitingKey) << KeyName(refused);
    EXPECT_EQ(game->options.refusedKey, refused) << "the page names the key it refused";
  }
  EXPECT_EQ(game->settings.volume, kHighestVolume) << "a digit refused sets no volume";
  EXPECT_TRUE(EscapeKey(*game));
  EXPECT_TRUE(game->options.open) << "Esc while waiting only cancels";
  EXPECT_EQ(Keys(kFire).keys[0], kKeySpace);

  int keepsBefore = importCalls.settingsKeeps;
  Press(kKeyEnter);
  Press('K');
  EXPECT_EQ(game->options.wait, kOptionsChoosing);
  EXPECT_EQ(Keys(kFire).keys[0], 'K');
  EXPECT_EQ(Keys(kFire).keys[1], kNoKey);
  EXPECT_EQ(importCalls.settingsKeeps, keepsBefore + 1);
  Press(kKeyEnter);
  Press(kKeyUp);
  EXPECT_EQ(Keys(kFire).keys[0], kKeyUp) << "while waiting, Up is a key like another";
  EXPECT_EQ(Keys(kShield).keys[0], kKeyCtrl);
  EXPECT_EQ(Keys(kShield).keys[1], kNoKey) << "the shield gave Up away";

  Press(kKeyBackspace);
  EXPECT_EQ(Keys(kFire).keys[0], kKeySpace) << "Backspace gives the control its own keys";
  EXPECT_EQ(Keys(kShield).keys[0], kKeyCtrl);
}

// A control waiting for its key takes a gamepad input as well: Back is refused, and a
// button taken from another control leaves that one the buttons the first had.
// Backspace gives a control its own keys and buttons both.
TEST_F(OptionsPageTest, AWaitingControlTakesAGamepadInputToo) {
  OnPadPlugged(*game, "Virtual Controller");
  auto pressPad = [this](int32_t input) {
    OnPad(*game, input, true);
    OnPad(*game, input, false);
  };
  const PadBinding& fire = game->settings.padBindings[kFire];
  const PadBinding& shield = game->settings.padBindings[kShield];
  Choose(kFirstControlRow + kFire);
  pressPad(kPadY);
  EXPECT_EQ(fire.inputs[0], kPadA) << "not waiting: the gamepad binds nothing";
  int keepsBefore = importCalls.settingsKeeps;
  Press(kKeyEnter);
  pressPad(kPadBack);
  EXPECT_EQ(game->options.wait, kOptionsAwaitingKey) << "Back is not for the controls";
  pressPad(kPadY);
  EXPECT_EQ(game->options.wait, kOptionsChoosing);
  EXPECT_EQ(fire.inputs[0], kPadY);
  EXPECT_EQ(fire.inputs[1], kNoPadInput);
  EXPECT_EQ(Keys(kFire).keys[0], kKeySpace) << "its keys stay";
  EXPECT_EQ(importCalls.settingsKeeps, keepsBefore + 1);
  EXPECT_EQ(game->screen.mode, GameMode::Attract);

  Choose(kFirstControlRow + kShield);
  Press(kKeyEnter);
  pressPad(kPadY);
  EXPECT_EQ(shield.inputs[0], kPadY);
  EXPECT_EQ(fire.inputs[0], kPadX) << "the fire takes the shield's first button";
  Press(kKeyBackspace);
  EXPECT_EQ(shield.inputs[0], kPadX);
  EXPECT_EQ(shield.inputs[1], kPadLeftTrigger);
  Choose(kFirstControlRow + kFire);
  Press(kKeyBackspace);
  EXPECT_EQ(fire.inputs[0], kPadA);
  EXPECT_FALSE(ControlsShareAPadInput(game->settings));
  pressPad(kPadStart);
  EXPECT_EQ(game->screen.mode, GameMode::Attract) << "Start starts no game from the page";
}

// Without the debug keys their letters and brackets are a player's to bind (a WASD-like
// layout with E and R); with them on, the page refuses them as it refuses Q.
TEST_F(OptionsPageTest, DebugKeysAreBoundOnlyWhileTheyAreOff) {
  const struct {
    int32_t action;
    int key;
  } layout[] = {{kFire, 'E'}, {kShield, 'R'}, {kThrust, 'F'}, {kStop, kKeyLeftBracket}};
  for (const auto& bind : layout) {
    Choose(kFirstControlRow + bind.action);
    Press(kKeyEnter);
    Press(bind.key);
    EXPECT_EQ(game->options.wait, kOptionsChoosing) << KeyName(bind.key);
    EXPECT_EQ(Keys(bind.action).keys[0], bind.key) << KeyName(bind.key);
  }
  game->screen.debugKeys = true;
  Choose(kFirstControlRow + kPause);
  Press(kKeyEnter);
  for (int key : std::initializer_list<int>{'B', 'J', 'E', kKeyRightBracket}) {
    Press(key);
    EXPECT_EQ(game->options.wait, kOptionsAwaitingKey) << KeyName(key);
    EXPECT_EQ(game->options.refusedKey, key);
  }
  EXPECT_EQ(Keys(kPause).keys[0], 'P');
  Press('K');
  EXPECT_EQ(Keys(kPause).keys[0], 'K');
  EXPECT_EQ(game->options.refusedKey, kNoKey) << "a key bound clears the refusal";
}

// A key taken from another control leaves that one with the keys the first had (or its
// own, or any free key): every control keeps a key, and no key has two controls.
TEST(ControlBinding, AKeyMovesAndNoControlIsLeftWithout) {
  struct Case {
    const char* what;
    int32_t action;
    KeyBinding keys;
    int32_t other;          // the control that held a key of `keys`
    KeyBinding otherAfter;  // and what it holds afterwards
  };
  const Case cases[] = {
      {"a free key", kFire, {{'K', kNoKey}}, kShield, {{kKeyCtrl, kKeyUp}}},
      {"a key of a control with two", kFire, {{kKeyUp, kNoKey}}, kShield, {{kKeyCtrl, kNoKey}}},
      {"the only key of another: they swap",
       kFire,
       {{kKeyShift, kNoKey}},
       kThrust,
       {{kKeySpace, kNoKey}}},
      {"both keys of another", kStop, {{kKeyCtrl, kKeyUp}}, kShield, {{kKeyDown, kNoKey}}},
      {"the keys of two others", kPause, {{kKeyLeft, kKeyRight}}, kTurnRight, {{'A', kNoKey}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings settings = DefaultSettings();
    BindControl(settings, c.action, c.keys);
    EXPECT_EQ(settings.bindings[c.action].keys[0], c.keys.keys[0]);
    EXPECT_EQ(settings.bindings[c.other].keys[0], c.otherAfter.keys[0]);
    EXPECT_EQ(settings.bindings[c.other].keys[1], c.otherAfter.keys[1]);
    EXPECT_FALSE(ControlsShareAKey(settings));
    for (const KeyBinding& binding : settings.bindings) EXPECT_TRUE(IsWellFormedBinding(binding));
  }
  // The pause key given to turn left gives turn left's own key to the pause.
  Settings settings = DefaultSettings();
  BindControl(settings, kTurnLeft, KeyBinding{{'P', kNoKey}});
  EXPECT_EQ(settings.bindings[kPause].keys[0], kKeyLeft);
}

TEST(ControlBinding, OnlyKeysWithoutAMeaningOfTheirOwnMayBeBound) {
  for (int key : std::initializer_list<int>{'A', 'K', 'O', 'P', 'N', kKeySpace, kKeyEnter,
                                            kKeyBackspace, kKeyLeft, kKeyShift, kKeyCtrl}) {
    EXPECT_TRUE(IsBindableKey(key)) << KeyName(key);
    EXPECT_TRUE(MayBindKey(key, true)) << KeyName(key);
  }
  // The debug keys but the keypad's: bindable while the debug keys are off.
  for (int key :
       std::initializer_list<int>{'B', 'E', 'F', 'J', 'R', kKeyLeftBracket, kKeyRightBracket}) {
    EXPECT_TRUE(IsBindableKey(key)) << KeyName(key);
    EXPECT_TRUE(MayBindKey(key, false)) << KeyName(key);
    EXPECT_FALSE(MayBindKey(key, true)) << KeyName(key);
  }
  for (int key :
       std::initializer_list<int>{kKeyEsc, kKeyF1, '0', '7', '8', '9', 'Q', kKeyTab, kKeyNumpadPlus,
                                  kKeyNumpadMinus, kKeyAlt, kNoKey, 200}) {
    EXPECT_FALSE(IsBindableKey(key)) << key;
    EXPECT_FALSE(MayBindKey(key, false)) << key;
  }
  EXPECT_FALSE(IsWellFormedBinding(KeyBinding{{'K', 'K'}}));
  EXPECT_FALSE(IsWellFormedBinding(KeyBinding{{kNoKey, 'K'}}));
  EXPECT_FALSE(ControlsShareAKey(DefaultSettings()));
}

}  // namespace
