#pragma once
// The player's settings and the table that says, for each one, its name in the file,
// its field, its default and the values it may take. A new setting is a field here and
// one row of kSettingRows; the file, its reading and its merging follow from the table.

#include <cstdint>

// What the start-up question does when no command-line flag decides it.
constexpr int32_t kStartModeAsk = 0;
constexpr int32_t kStartModeFullScreen = 1;
constexpr int32_t kStartModeWindow = 2;

constexpr int32_t kLowestVolume = 0;   // silent
constexpr int32_t kHighestVolume = 7;  // full

struct Settings {
  int32_t volume;     // the master volume step, kLowestVolume..kHighestVolume
  int32_t startMode;  // one of the kStartMode values
};

// A value of a setting that is written as a word.
struct SettingWord {
  const char* word;  // in the file, e.g. "full screen"
  int32_t value;
};

struct SettingRow {
  const char* key;  // in the file, e.g. "start mode"
  int32_t Settings::*field;
  int32_t defaultValue;
  int32_t lowest, highest;   // a number in this range, where `words` is null
  const SettingWord* words;  // else one of these words
  int32_t wordCount;
};

constexpr SettingWord kStartModeWords[] = {
    {"ask", kStartModeAsk},
    {"full screen", kStartModeFullScreen},
    {"window", kStartModeWindow},
};

constexpr int32_t kStartModeWordCount =
    static_cast<int32_t>(sizeof kStartModeWords / sizeof kStartModeWords[0]);

// clang-format off
constexpr SettingRow kSettingRows[] = {
    // key         field                 default         lowest, highest  or words
    {"volume",     &Settings::volume,    kHighestVolume, kLowestVolume, kHighestVolume, nullptr, 0},
    {"start mode", &Settings::startMode, kStartModeAsk,  0, 0, kStartModeWords, kStartModeWordCount},
};
// clang-format on

constexpr int32_t kSettingCount =
    static_cast<int32_t>(sizeof kSettingRows / sizeof kSettingRows[0]);

// Every setting at its default.
Settings DefaultSettings();

// Whether `value` is one the row allows.
bool SettingAllows(const SettingRow& row, int32_t value);
