#pragma once
// The Hall of Gromble: ten best scores of this run, in memory only.

#include <cstdint>

constexpr int kHighScoreRows = 10;
constexpr int kNameCapacity = 36;
constexpr int kNameMaxLength = 32;

struct HighScoreEntry {
  int32_t score;  // 0 marks an empty row
  char name[kNameCapacity];
};

extern HighScoreEntry highScores[kHighScoreRows];
extern int32_t highlightRow;
extern char nameBuffer[kNameCapacity];
extern int32_t nameLength;

void ResetHighScores();
