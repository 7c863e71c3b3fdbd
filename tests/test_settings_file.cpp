// The settings file: its form, what a damaged one still gives, and keeping it on the
// disk with the same care as the Hall of Gromble.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "game/keys.h"
#include "game/pad.h"
#include "storage/kept_saver.h"
#include "storage/settings_keeper.h"
#include "storage/settings_text.h"
#include "tests/kept_world.h"
#include "tests/support/scratch_folder.h"

using namespace kept_world;
using namespace std::string_literals;

namespace {

const std::string kHeader = "vorplen settings 1\n";
// What follows the volume and the start-up answer in a first start's file: smooth
// motion, stereo, the display, vsync, no window place yet, the keys and gamepad inputs
// of the controls, the debug keys and the last name engraved.
const std::string kDefaultKeys =
    "turn left = Left\nturn right = Right\nthrust = Shift\n"
    "fire = Space\nshield = Ctrl or Up\nstop = Down\npause = P\n";
const std::string kDefaultPadInputs =
    "gamepad turn left = d-pad left or left stick left\n"
    "gamepad turn right = d-pad right or left stick right\n"
    "gamepad thrust = B or right trigger\ngamepad fire = A\n"
    "gamepad shield = X or left trigger\ngamepad stop = d-pad down\ngamepad pause = Start\n";
const std::string kDefaultRest =
    "smooth motion = on\nstereo = on\ndisplay = 0\nvsync = on\nwindow x = 0\nwindow y = 0\n"
    "window width = 0\nwindow height = 0\n" +
    kDefaultKeys + kDefaultPadInputs + "debug keys = off\nlast name = \"\"\n";
const std::string kEnd = "end\n";

// The size is passed along with the bytes, so a NUL inside the text is read as part of the file.
// The defaults go in as the values to fall back on.
SettingsReading Read(const std::string& text) {
  SettingsReading reading;
  ReadSettingsText(text.data(), text.size(), DefaultSettings(), reading);
  return reading;
}

// The string is cut to the size the writer returns. Settings the writer refuses give size 0, so a
// refusal shows up as an empty string.
std::string Text(const Settings& settings) {
  char text[kKeptFileCapacity];
  size_t size = WriteSettingsText(settings, text, sizeof text);
  return std::string(text, size);
}

// Nothing is checked here, so a test can also build settings that must not be written, such as
// volume 8 or start-up answer 17.
Settings With(int32_t volume, int32_t startIn) {
  Settings settings = DefaultSettings();
  settings.volume = volume;
  settings.startIn = startIn;
  return settings;
}

TEST(SettingsFile, WritesOneKeyALineAndReadsEveryValueBack) {
  EXPECT_EQ(Text(DefaultSettings()),
            kHeader + "volume = 7\nstart in = ask\n" + kDefaultRest + kEnd);
  EXPECT_EQ(Text(With(0, kStartInFullScreen)),
            kHeader + "volume = 0\nstart in = full screen\n" + kDefaultRest + kEnd);
  for (int32_t volume = kLowestVolume; volume <= kHighestVolume; ++volume) {
    for (const SettingWord& mode : kStartInSettingWords) {
      SettingsReading reading = Read(Text(With(volume, mode.value)));
      EXPECT_EQ(reading.damage.problems, 0);
      EXPECT_EQ(reading.settings.volume, volume);
      EXPECT_EQ(reading.settings.startIn, mode.value);
    }
  }
  // Values no row allows are not written at all.
  EXPECT_EQ(Text(With(8, kStartInAsk)), "");
  EXPECT_EQ(Text(With(3, 17)), "");
  Settings shared = DefaultSettings();
  shared.bindings[kFire].keys[0] = kKeyLeft;
  EXPECT_EQ(Text(shared), "") << "two controls on one key";
  shared = DefaultSettings();
  shared.padBindings[kFire].inputs[0] = kPadB;
  EXPECT_EQ(Text(shared), "") << "two controls on one gamepad input";
}

// A file written before stereo and the gamepad's inputs could be set reads whole: they
// keep their defaults.
TEST(SettingsFile, AFileFromBeforeStereoAndTheGamepadInputsReadsWhole) {
  SettingsReading reading =
      Read(kHeader + "volume = 4\nstart in = window\nsmooth motion = off\n" + kDefaultKeys + kEnd);
  EXPECT_EQ(reading.damage.problems, 0);
  EXPECT_EQ(reading.settingsRead, 10);
  EXPECT_EQ(reading.settings.stereo, kStereoOn);
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    EXPECT_EQ(reading.settings.padBindings[action].inputs[0],
              kControlRows[action].defaultPadInputs.inputs[0]);
  }
  EXPECT_EQ(Read(kHeader + "stereo = off\n" + kEnd).settings.stereo, kStereoOff);
}

// A control's keys by name: one, or two joined by "or"; only keys a control may take.
TEST(SettingsFile, ReadsTheKeysOfEachControl) {
  struct Case {
    const char* line;
    int32_t action;
    KeyBinding keys;  // {kNoKey, kNoKey}: the line is damage, the keys stay the default
  };
  const Case cases[] = {
      {"fire = K", kFire, {{'K', kNoKey}}},
      {"thrust = Enter or Backspace", kThrust, {{kKeyEnter, kKeyBackspace}}},
      {"  pause =  K  ", kPause, {{'K', kNoKey}}},
      {"\tpause\t=\tK\t", kPause, {{'K', kNoKey}}},
      {"fire = k", kFire, {}},
      {"fire = F1", kFire, {}},
      {"fire = Esc", kFire, {}},
      {"fire = 5", kFire, {}},
      {"fire = Q", kFire, {}},
      {"fire = Tab", kFire, {}},
      {"fire = E", kFire, {{'E', kNoKey}}},  // a debug key, free for a player's controls
      {"shield = [ or R", kShield, {{kKeyLeftBracket, 'R'}}},
      {"fire = Keypad +", kFire, {}},
      {"fire = K or K", kFire, {}},
      {"fire = K or L or M", kFire, {}},
      {"fire = K or", kFire, {}},
      {"fire = or K", kFire, {}},
      {"fire = ", kFire, {}},
      {"fire = Alt", kFire, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SettingsReading reading = Read(kHeader + c.line + "\n" + kEnd);
    bool whole = c.keys.keys[0] != kNoKey;
    EXPECT_EQ(reading.damage.problems, whole ? 0 : 1);
    const KeyBinding& expected = whole ? c.keys : DefaultSettings().bindings[c.action];
    EXPECT_EQ(reading.settings.bindings[c.action].keys[0], expected.keys[0]);
    EXPECT_EQ(reading.settings.bindings[c.action].keys[1], expected.keys[1]);
  }
}

// A control's gamepad inputs by name, as its keys are: one, or two joined by "or"; any
// input but Back.
TEST(SettingsFile, ReadsTheGamepadInputsOfEachControl) {
  struct Case {
    const char* line;
    int32_t action;
    PadBinding inputs;  // {kNoPadInput, ...}: the inputs stay the default
  };
  constexpr PadBinding kDefault = {{kNoPadInput, kNoPadInput}};
  const Case cases[] = {
      {"gamepad fire = Y", kFire, {{kPadY, kNoPadInput}}},
      {"gamepad thrust = left stick up or right trigger",
       kThrust,
       {{kPadStickUp, kPadRightTrigger}}},
      {" gamepad stop\t=  left stick down ", kStop, {{kPadStickDown, kNoPadInput}}},
      {"gamepad fire = Back", kFire, kDefault},
      {"gamepad fire = y", kFire, kDefault},
      {"gamepad fire = Y or Y", kFire, kDefault},
      {"gamepad fire = A or B or X", kFire, kDefault},
      {"gamepad fire = Space", kFire, kDefault},
      {"gamepad fire = ", kFire, kDefault},
      {"fire = K", kFire, kDefault},  // the keys: the gamepad's inputs stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SettingsReading reading = Read(kHeader + c.line + "\n" + kEnd);
    bool read = c.inputs.inputs[0] != kNoPadInput;
    const PadBinding& expected = read ? c.inputs : DefaultSettings().padBindings[c.action];
    EXPECT_EQ(reading.settings.padBindings[c.action].inputs[0], expected.inputs[0]);
    EXPECT_EQ(reading.settings.padBindings[c.action].inputs[1], expected.inputs[1]);
    EXPECT_EQ(reading.settingsRead, 1 - reading.damage.problems);
  }
  SettingsReading shared = Read(kHeader + "gamepad fire = Y\ngamepad stop = Y\nfire = K\n" + kEnd);
  EXPECT_STREQ(shared.damage.firstReason, "two controls on one gamepad input");
  EXPECT_EQ(shared.settings.padBindings[kFire].inputs[0], kPadA) << "every control keeps its own";
  EXPECT_EQ(shared.settings.bindings[kFire].keys[0], 'K') << "the keys are read all the same";
}

// The debug keys' switch, and the last name engraved: a name as name entry types it (or
// as the first rows of every table have it), in quotes, or "" for none.
TEST(SettingsFile, ReadsTheDebugKeysAndTheLastName) {
  struct Case {
    const char* line;
    int32_t debugKeys;
    const char* lastName;
    bool damaged;
  };
  const Case cases[] = {
      {"debug keys = on", kDebugKeysOn, "", false},
      {"debug keys = Off", kDebugKeysOff, "", false},
      {"debug keys = yes", kDebugKeysOff, "", true},
      {"last name = \"ACE\"", kDebugKeysOff, "ACE", false},
      {"last name = \" A B \"", kDebugKeysOff, " A B ", false},
      {"last name = \"wexo\"", kDebugKeysOff, "wexo", false},
      {"last name = \"\"", kDebugKeysOff, "", false},
      {"last name = ACE", kDebugKeysOff, "", true},
      {"last name = \"ACE", kDebugKeysOff, "", true},
      {"last name = \"", kDebugKeysOff, "", true},
      {"last name = \"A\"CE\"", kDebugKeysOff, "", true},
      {"last name = \"ACE!\"", kDebugKeysOff, "", true},
      {"last name = \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456\"", kDebugKeysOff, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SettingsReading reading = Read(kHeader + c.line + "\n" + kEnd);
    EXPECT_EQ(reading.damage.problems > 0, c.damaged);
    EXPECT_EQ(reading.settings.debugKeys, c.debugKeys);
    EXPECT_STREQ(reading.settings.lastName, c.lastName);
    EXPECT_STREQ(Read(Text(reading.settings)).settings.lastName, c.lastName) << "written back";
  }
}

// The display, vsync and the window's place: a corner left of or above the primary
// display is below 0, and a file from before these settings keeps their defaults.
TEST(SettingsFile, ReadsTheDisplayVsyncAndTheWindowsPlace) {
  Settings placed = DefaultSettings();
  placed.display = 2;
  placed.vsync = kVsyncAdaptive;
  placed.windowX = -1910;
  placed.windowY = -4;
  placed.windowWidth = 1272;
  placed.windowHeight = 960;
  const std::string text = Text(placed);
  EXPECT_NE(text.find("display = 2\nvsync = adaptive\nwindow x = -1910\nwindow y = -4\n"
                      "window width = 1272\nwindow height = 960\n"),
            std::string::npos)
      << text;
  SettingsReading reading = Read(text);
  EXPECT_EQ(reading.damage.problems, 0);
  EXPECT_EQ(Text(reading.settings), text);

  struct Case {
    const char* line;
    bool damaged;
  };
  const Case cases[] = {
      {"window x = -0", true},     {"window x = --5", true},       {"window x = -", true},
      {"window x = 5-", true},     {"window y = -1000000", false}, {"window y = -1000001", true},
      {"window width = -1", true}, {"window width = 65536", true}, {"display = 9", true},
      {"display = 8", false},      {"vsync = Adaptive", false},    {"vsync = sometimes", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Read(kHeader + c.line + "\n" + kEnd).damage.problems > 0, c.damaged);
  }

  reading = Read(kHeader + "volume = 3\nstart in = window\nsmooth motion = off\n" + kEnd);
  EXPECT_EQ(reading.damage.problems, 0) << "a file written before these settings";
  EXPECT_EQ(reading.settings.display, kDisplayWithWindow);
  EXPECT_EQ(reading.settings.vsync, kVsyncOn);
  EXPECT_EQ(reading.settings.windowWidth, kNoWindowPlace);
}

// Two controls on one key, however the file came to say so: every control keeps the
// keys it started with, and the file counts as damaged.
TEST(SettingsFile, ControlsThatShareAKeyAllKeepTheirKeys) {
  // Fire and stop clash on K. Thrust takes no part in the clash, yet it too goes back from Space
  // to Shift, and the whole clash counts as one problem.
  SettingsReading reading = Read(kHeader + "fire = K\nthrust = Space\nstop = K\n" + kEnd);
  EXPECT_EQ(reading.damage.problems, 1);
  EXPECT_STREQ(reading.damage.firstReason, "two controls on one key");
  // Comparing the written texts checks the volume, the start-up answer and every control's keys at
  // once.
  EXPECT_EQ(Text(reading.settings), Text(DefaultSettings()));
  // A key given back by one control may go to another in the same file.
  reading = Read(kHeader + "fire = K\nthrust = Space\n" + kEnd);
  EXPECT_EQ(reading.damage.problems, 0);
  EXPECT_EQ(reading.settings.bindings[kThrust].keys[0], kKeySpace);
}

// What the report counts as kept: the settings whose values the reading kept, so a
// control's key given back for a shared key is not among them.
TEST(SettingsFile, CountsOnlyTheSettingsItKept) {
  struct Case {
    std::string lines;
    int32_t kept;
  };
  const Case cases[] = {
      {"volume = 3\nfire = K\n", 2},
      {"volume = 3\nfire = Left\n", 1},
      {"volume = 3\nfire = Left\nturn left = Left\n", 2},
      {"fire = K\nthrust = K\n", 0},
      {"volume = 3\nvolume = 4\ncolour = red\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(Read(kHeader + c.lines + kEnd).settingsRead, c.kept);
  }
}

// The text is a std::string so that a case can hold NUL bytes. The damaged flag says only whether
// there are problems, as one text may have several.
struct SettingsCase {
  const char* what;
  std::string text;
  int32_t volume, startIn;
  bool damaged;
};

TEST(SettingsFile, KeepsWhatCanBeReadOfADamagedFile) {
  const int32_t v = kHighestVolume;  // the default volume
  const SettingsCase cases[] = {
      {"whole", kHeader + "volume = 3\nstart in = window\n" + kEnd, 3, kStartInWindow, false},
      {"spaced by hand", kHeader + "volume=3\n  start in  =  window \n" + kEnd, 3, kStartInWindow,
       false},
      {"tabs around the '='", kHeader + "volume\t=\t3\n\tstart in \t= window\t\n" + kEnd, 3,
       kStartInWindow, false},
      {"words in capitals", kHeader + "start in = Full Screen\nsmooth motion = OFF\n" + kEnd, v,
       kStartInFullScreen, false},
      {"a word in odd capitals", kHeader + "start in = wINDOW\n" + kEnd, v, kStartInWindow, false},
      {"a setting left out keeps its default", kHeader + "volume = 2\n" + kEnd, 2, kStartInAsk,
       false},
      {"an unknown setting", kHeader + "colour = red\nvolume = 2\n" + kEnd, 2, kStartInAsk, true},
      {"a setting given twice", kHeader + "volume = 2\nvolume = 5\n" + kEnd, 2, kStartInAsk, true},
      {"volumes out of range",
       kHeader + "volume = 8\nvolume = -1\nvolume = 07\nvolume = 99999999999\nvolume = \n" + kEnd,
       v, kStartInAsk, true},
      {"a start-up answer it does not know", kHeader + "start in = fullscreen\nvolume = 1\n" + kEnd,
       1, kStartInAsk, true},
      {"not key = value", kHeader + "volume 3\nstart in = window\n" + kEnd, v, kStartInWindow,
       true},
      {"NUL bytes", kHeader + "volume = 3\0\nstart in = window\n"s + kEnd, v, kStartInWindow, true},
      {"CRLF line ends", "vorplen settings 1\r\nvolume = 3\r\nend\r\n", 3, kStartInAsk, true},
      {"cut short", kHeader + "volume = 3\nstart i", 3, kStartInAsk, true},
      {"a later version", "vorplen settings 2\nvolume = 3\nend\n", v, kStartInAsk, true},
      {"the scores file", "vorplen scores 1\n500 \"ACE\"\nend\n", v, kStartInAsk, true},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsReading reading = Read(c.text);
    EXPECT_EQ(reading.damage.problems > 0, c.damaged);
    EXPECT_EQ(reading.settings.volume, c.volume);
    EXPECT_EQ(reading.settings.startIn, c.startIn);
  }
}

TEST(SettingsFile, RandomDamageAlwaysReadsAsAllowedValues) {
  const std::string whole = Text(With(4, kStartInFullScreen));
  // The fixed seed gives the same 5000 damaged texts on each run, so a failure can be repeated.
  std::mt19937 random(99);
  for (int trial = 0; trial < 5000; ++trial) {
    std::string text = whole;
    // Erasing can use up the text, and the remainder by a size of zero below would be undefined,
    // so the loop stops on an empty text.
    for (int change = 0; change < 3 && !text.empty(); ++change) {
      size_t at = random() % text.size();
      if (random() % 2) {
        text[at] = static_cast<char>(random());
      } else {
        // Takes out one to four bytes. Near the end of the text erase removes just what is left,
        // so the count needs no limit.
        text.erase(at, 1 + random() % 4);
      }
    }
    SettingsReading reading = Read(text);
    for (const SettingRow& row : kSettingRows) {
      ASSERT_TRUE(SettingAllows(row, reading.settings)) << text;
    }
    // Whatever the damage left must also make the trip through writer and reader without a
    // problem.
    SettingsReading again = Read(Text(reading.settings));
    ASSERT_EQ(again.damage.problems, 0) << text;
  }
}

// The scratch folder stands for the config home.
class SettingsKeepingTest : public ::testing::Test {
 protected:
  // The fixture never makes this folder. One test checks that loading does not make it either, and
  // another puts a plain file in its place.
  std::string Folder() const { return scratch.Join("vorplen"); }
  std::string File(const std::string& name = "settings") const { return Folder() + "/" + name; }

  // Stands for one start of the game. The settings are reset first, so what they hold afterwards
  // comes from the defaults and the load, and the keeper is then ready for SaveSettings.
  KeepReport Start(SettingsKeeper& keeper, Settings& settings) {
    settings = DefaultSettings();
    return LoadSettings(keeper, PlaceIn(Folder()), settings);
  }

  ScratchFolder scratch;
};

TEST_F(SettingsKeepingTest, AChangeIsSavedAndTheNextStartHasIt) {
  SettingsKeeper keeper;
  Settings settings;
  // With no folder yet, the load is an ordinary first start: it gives no message and leaves the
  // disk alone. The folder appears with the first save.
  KeepReport report = Start(keeper, settings);
  EXPECT_STREQ(report.message, "");
  EXPECT_FALSE(PathExists(Folder()));
  settings.volume = 2;
  ASSERT_EQ(SaveSettings(keeper, settings).outcome, KeepOutcome::Kept);
  EXPECT_EQ(PathMode(Folder()), 0700);
  EXPECT_EQ(ReadWholeFile(File()), kHeader + "volume = 2\nstart in = ask\n" + kDefaultRest + kEnd);

  // A new keeper and new settings share nothing with the first pair, so the volume 2 can only come
  // from the file.
  SettingsKeeper next;
  Settings restarted;
  EXPECT_STREQ(Start(next, restarted).message, "");
  EXPECT_EQ(restarted.volume, 2);

  EXPECT_EQ(LoadSettings(next, PlaceFrom(kSettingsPlaceRule, "", ""), restarted).outcome,
            KeepOutcome::InMemoryOnly);
}

TEST_F(SettingsKeepingTest, TwoCopiesKeepEachOthersChanges) {
  SettingsKeeper first, second;
  Settings firstSettings, secondSettings;
  Start(first, firstSettings);
  Start(second, secondSettings);
  firstSettings.volume = 1;
  ASSERT_EQ(SaveSettings(first, firstSettings).outcome, KeepOutcome::Kept);
  secondSettings.startIn = kStartInWindow;
  ASSERT_EQ(SaveSettings(second, secondSettings).outcome, KeepOutcome::Kept);
  EXPECT_EQ(secondSettings.volume, 1) << "the first copy's change stays";
  EXPECT_EQ(ReadWholeFile(File()),
            kHeader + "volume = 1\nstart in = window\n" + kDefaultRest + kEnd);

  // The same setting changed by both: the later change wins.
  firstSettings.startIn = kStartInFullScreen;
  ASSERT_EQ(SaveSettings(first, firstSettings).outcome, KeepOutcome::Kept);
  EXPECT_EQ(ReadWholeFile(File()),
            kHeader + "volume = 1\nstart in = full screen\n" + kDefaultRest + kEnd);

  // Both copies put a key of their own on a control: each keeps its own, and when they
  // would share a key, the copy that saves last has its keys on every control.
  BindControl(firstSettings, kFire, KeyBinding{{'K', kNoKey}});
  ASSERT_EQ(SaveSettings(first, firstSettings).outcome, KeepOutcome::Kept);
  BindControl(secondSettings, kThrust, KeyBinding{{'L', kNoKey}});
  ASSERT_EQ(SaveSettings(second, secondSettings).outcome, KeepOutcome::Kept);
  EXPECT_EQ(secondSettings.bindings[kFire].keys[0], 'K');
  EXPECT_EQ(secondSettings.bindings[kThrust].keys[0], 'L');
  BindControl(firstSettings, kStop, KeyBinding{{'L', kNoKey}});
  ASSERT_EQ(SaveSettings(first, firstSettings).outcome, KeepOutcome::Kept);
  EXPECT_EQ(firstSettings.bindings[kStop].keys[0], 'L');
  EXPECT_EQ(firstSettings.bindings[kThrust].keys[0], kKeyShift) << "the first copy's own";
  EXPECT_FALSE(ControlsShareAKey(firstSettings));

  // So with the gamepad's inputs.
  BindControl(secondSettings, kFire, PadBinding{{kPadY, kNoPadInput}});
  ASSERT_EQ(SaveSettings(second, secondSettings).outcome, KeepOutcome::Kept);
  BindControl(firstSettings, kShield, PadBinding{{kPadY, kNoPadInput}});
  ASSERT_EQ(SaveSettings(first, firstSettings).outcome, KeepOutcome::Kept);
  EXPECT_EQ(firstSettings.padBindings[kShield].inputs[0], kPadY);
  EXPECT_EQ(firstSettings.padBindings[kFire].inputs[0], kPadA) << "the first copy's own";
  EXPECT_FALSE(ControlsShareAPadInput(firstSettings));
}

TEST_F(SettingsKeepingTest, ADamagedFileKeepsWhatCouldBeReadAndIsMovedAside) {
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
    int32_t volume;
    const char* kept;  // what the message says was kept
  };
  const Case cases[] = {
      {"an unknown key",
       [](const std::string& path) {
         WriteWholeFile(path, "vorplen settings 1\ncolour = red\nvolume = 2\nend\n");
       },
       2, "kept 1 setting;"},
      {"two controls on one key",
       [](const std::string& path) {
         WriteWholeFile(path, "vorplen settings 1\nvolume = 2\nfire = Left\nend\n");
       },
       2, "kept 1 setting;"},
      {"CRLF line ends",
       [](const std::string& path) {
         WriteWholeFile(path, "vorplen settings 1\r\nvolume = 2\r\nend\r\n");
       },
       2, "kept 1 setting;"},
      {"a FIFO in its place",
       [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, kHighestVolume,
       "nothing in it could be read"},
      {"a folder in its place",
       [](const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }, kHighestVolume,
       "nothing in it could be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder caseFolder;
    std::string folder = caseFolder.Join("vorplen");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    c.make(folder + "/settings");
    SettingsKeeper keeper;
    Settings settings = DefaultSettings();
    KeepReport report = LoadSettings(keeper, PlaceIn(folder), settings);
    EXPECT_NE(std::string(report.message).find(folder + "/settings.damaged"), std::string::npos)
        << report.message;
    EXPECT_NE(std::string(report.message).find(c.kept), std::string::npos) << report.message;
    EXPECT_EQ(settings.volume, c.volume);
    EXPECT_TRUE(PathExists(folder + "/settings.damaged"));
    SettingsKeeper again;
    Settings next = DefaultSettings();
    EXPECT_STREQ(LoadSettings(again, PlaceIn(folder), next).message, "");
    EXPECT_EQ(next.volume, c.volume);
  }
}

// The settings handed over are saved off the game's thread: what comes back holds what
// another copy changed meanwhile and what the game changed since it handed them over,
// each setting's latest value winning.
TEST_F(SettingsKeepingTest, HandedSettingsComeBackWithAnotherCopysChange) {
  FILE* reports = std::tmpfile();
  {
    KeptSaver saver(reports);
    Settings settings = DefaultSettings();
    saver.LoadSettings(PlaceIn(Folder()), settings);
    SettingsKeeper other;
    Settings otherSettings;
    Start(other, otherSettings);
    otherSettings.startIn = kStartInWindow;
    ASSERT_EQ(SaveSettings(other, otherSettings).outcome, KeepOutcome::Kept);

    settings.volume = 3;
    saver.HandSettings(settings);
    settings.smoothMotion = kSmoothMotionOff;  // after the hand-over: not in this save
    ASSERT_TRUE(saver.Settle(10000));
    KeepOutcome outcome = KeepOutcome::Failed;
    ASSERT_TRUE(saver.TakeSettings(settings, outcome));
    EXPECT_EQ(outcome, KeepOutcome::Kept);
    EXPECT_EQ(settings.volume, 3);
    EXPECT_EQ(settings.startIn, kStartInWindow);
    EXPECT_EQ(settings.smoothMotion, kSmoothMotionOff);
    EXPECT_EQ(ReadWholeFile(File()),
              kHeader + "volume = 3\nstart in = window\n" + kDefaultRest + kEnd);
    EXPECT_FALSE(saver.TakeSettings(settings, outcome)) << "one outcome, taken once";
  }
  std::fclose(reports);
}

// A settings file that is a link to the player's own file elsewhere: that file is read
// and replaced, and the link stays.
TEST_F(SettingsKeepingTest, ALinkedFileIsWrittenThrough) {
  ASSERT_EQ(mkdir(Folder().c_str(), 0700), 0);
  std::string mine = scratch.Join("dotfiles-settings");
  WriteWholeFile(mine, kHeader + "volume = 5\n" + kEnd);
  ASSERT_EQ(symlink(mine.c_str(), File().c_str()), 0);
  SettingsKeeper keeper;
  Settings settings;
  EXPECT_STREQ(Start(keeper, settings).message, "");
  EXPECT_EQ(settings.volume, 5);
  settings.startIn = kStartInFullScreen;
  ASSERT_EQ(SaveSettings(keeper, settings).outcome, KeepOutcome::Kept);
  struct stat status;
  ASSERT_EQ(lstat(File().c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(ReadWholeFile(mine),
            kHeader + "volume = 5\nstart in = full screen\n" + kDefaultRest + kEnd);
  EXPECT_FALSE(PathExists(mine + ".new"));
}

TEST_F(SettingsKeepingTest, AFailedSaveSaysSoAndKeepsTheChange) {
  // A plain file has the folder's name, so no path below it can be created and the save has to
  // fail.
  WriteWholeFile(Folder(), "a file where the folder should be\n");
  SettingsKeeper keeper;
  Settings settings;
  Start(keeper, settings);
  settings.volume = 3;
  KeepReport report = SaveSettings(keeper, settings);
  EXPECT_EQ(report.outcome, KeepOutcome::Failed);
  // Searching backwards from position 0 can match only at the start, so this checks how the
  // message begins and leaves the rest of it open.
  EXPECT_EQ(std::string(report.message).rfind(kCouldNotSaveSettings, 0), 0u) << report.message;
  EXPECT_EQ(settings.volume, 3);
}

}  // namespace
