#pragma once
// The settings file's table: for each setting (game/settings.h) its key in the file and
// the values it may take. A new setting is a field of Settings and one row of
// kSettingRows; the file, its reading and its merging follow from the table.

#include <cstdint>

#include "game/controls.h"
#include "game/settings.h"

// How a setting's value is written.
enum class SettingForm : int32_t {
  Number,     // a decimal number in a range, with a '-' before it where the range goes
              // below 0
  Word,       // one of a few words
  Keys,       // the keys of a control by name, "Ctrl or Up"
  PadInputs,  // the gamepad inputs of a control by name, "B or right trigger"
  Name,       // the last name engraved, quoted as the Hall of Gromble's file quotes it
};

// A value of a setting that is written as a word.
struct SettingWord {
  const char* word;  // in the file, e.g. "full screen"
  int32_t value;
};

// A whole-number field of the settings, which a row of the file sets.
using SettingField = int32_t Settings::*;

struct SettingRow {
  const char* key;  // in the file, e.g. "start in"
  SettingForm form;
  SettingField field;        // Number and Word: the field it sets
  int32_t lowest, highest;   // Number: the range
  const SettingWord* words;  // Word: the words it may be
  int32_t wordCount;
  int32_t action;  // Keys, PadInputs: the ControlAction whose keys (inputs) these are
};

// Smooth motion, stereo and the debug keys are each on or off.
constexpr SettingWord kOnOffSettingWords[kSmoothMotionCount] = {
    {kSmoothMotionWords[kSmoothMotionOff], kSmoothMotionOff},
    {kSmoothMotionWords[kSmoothMotionOn], kSmoothMotionOn},
};

constexpr SettingWord kVsyncSettingWords[kVsyncCount] = {
    {kVsyncWords[kVsyncOff], kVsyncOff},
    {kVsyncWords[kVsyncOn], kVsyncOn},
    {kVsyncWords[kVsyncAdaptive], kVsyncAdaptive},
};

constexpr SettingWord kStartInSettingWords[kStartInCount] = {
    {kStartInWords[kStartInAsk], kStartInAsk},
    {kStartInWords[kStartInFullScreen], kStartInFullScreen},
    {kStartInWords[kStartInWindow], kStartInWindow},
};

constexpr SettingRow NumberSetting(const char* key, SettingField field, int32_t lowest,
                                   int32_t highest) {
  return {key, SettingForm::Number, field, lowest, highest, nullptr, 0, 0};
}
constexpr SettingRow WordSetting(const char* key, SettingField field, const SettingWord* words,
                                 int32_t wordCount) {
  return {key, SettingForm::Word, field, 0, 0, words, wordCount, 0};
}
constexpr SettingRow KeysSetting(int32_t action) {
  return {kControlRows[action].name, SettingForm::Keys, nullptr, 0, 0, nullptr, 0, action};
}
constexpr SettingRow PadInputsSetting(int32_t action) {
  return {kControlRows[action].padKey, SettingForm::PadInputs, nullptr, 0, 0, nullptr, 0, action};
}
constexpr SettingRow NameSetting(const char* key) {
  return {key, SettingForm::Name, nullptr, 0, 0, nullptr, 0, 0};
}

constexpr SettingRow kSettingRows[] = {
    NumberSetting("volume", &Settings::volume, kLowestVolume, kHighestVolume),
    WordSetting("start in", &Settings::startIn, kStartInSettingWords, kStartInCount),
    WordSetting("smooth motion", &Settings::smoothMotion, kOnOffSettingWords, kSmoothMotionCount),
    WordSetting("stereo", &Settings::stereo, kOnOffSettingWords, kSmoothMotionCount),
    NumberSetting("display", &Settings::display, kDisplayWithWindow, kMostDisplays),
    WordSetting("vsync", &Settings::vsync, kVsyncSettingWords, kVsyncCount),
    NumberSetting("window x", &Settings::windowX, -kFarthestWindowCorner, kFarthestWindowCorner),
    NumberSetting("window y", &Settings::windowY, -kFarthestWindowCorner, kFarthestWindowCorner),
    NumberSetting("window width", &Settings::windowWidth, kNoWindowPlace, kLargestWindowEdge),
    NumberSetting("window height", &Settings::windowHeight, kNoWindowPlace, kLargestWindowEdge),
    KeysSetting(kTurnLeft),
    KeysSetting(kTurnRight),
    KeysSetting(kThrust),
    KeysSetting(kFire),
    KeysSetting(kShield),
    KeysSetting(kStop),
    KeysSetting(kPause),
    PadInputsSetting(kTurnLeft),
    PadInputsSetting(kTurnRight),
    PadInputsSetting(kThrust),
    PadInputsSetting(kFire),
    PadInputsSetting(kShield),
    PadInputsSetting(kStop),
    PadInputsSetting(kPause),
    WordSetting("debug keys", &Settings::debugKeys, kOnOffSettingWords, kSmoothMotionCount),
    NameSetting("last name"),
};

constexpr int32_t kSettingCount =
    static_cast<int32_t>(sizeof kSettingRows / sizeof kSettingRows[0]);

// Whether the settings hold a value the row allows.
bool SettingAllows(const SettingRow& row, const Settings& settings);
// Whether two records hold the same value of the row's setting.
bool SameSetting(const SettingRow& row, const Settings& a, const Settings& b);
// Copies the row's setting from one record to another.
void CopySetting(const SettingRow& row, const Settings& from, Settings& to);
