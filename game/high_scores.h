#pragma once
// The Hall of Gromble: the ten best scores, kept between runs by the shell (through
// the imports) and in memory while the game runs.

#include <cstdint>

constexpr int kHighScoreRows = 10;
constexpr int kNameCapacity = 36;
constexpr int kNameMaxLength = 32;

// The status message when the table could not be kept on the disk.
constexpr const char* kHallOfGrombleNotSaved = "Could not save the Hall of Gromble";

struct HighScoreEntry {
  int32_t score;  // 0 marks an empty row
  char name[kNameCapacity];
};

extern HighScoreEntry highScores[kHighScoreRows];
extern int32_t highlightRow;
extern char nameBuffer[kNameCapacity];
extern int32_t nameLength;
// The character the gamepad's d-pad has picked at the cursor, as an index into
// kPadNameCharacters; kNoNameCandidate until the d-pad is used in this name entry.
extern int32_t nameCandidate;
constexpr int32_t kNoNameCandidate = -1;

// What the d-pad steps through, in order, wrapping at both ends.
constexpr const char kPadNameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
constexpr int32_t kPadNameCharacterCount = sizeof kPadNameCharacters - 1;

void ResetHighScores();
