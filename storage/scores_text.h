#pragma once
// The Hall of Gromble's file:
//
//   vorplen scores 1
//   777770 "wexo"
//   4800 "wexo" replay 3f09c2a17b5d8e64
//   end
//
// one row a line, best first, each a score (1 to 2147483647, no leading zero) and a
// name in double quotes (at most 32 letters, digits and spaces), and for a row whose
// game was recorded the key of its replay file (16 lower-case hexadecimal digits, not
// all zero: storage/replay_files.h). A file written before replays were kept reads as
// it always did: its rows have none. Empty rows are not
// written. Reading never trusts the file: each line that is not such a row is noted
// as damage and skipped, and the rows that were read are put back in table order.

#include <cstddef>
#include <cstdint>

#include "game/high_scores.h"
#include "storage/kept_text.h"

constexpr KeptTextKind kScoresText = {"scores", 1};

// The table as a value that can be copied and compared.
struct ScoreTable {
  HighScoreEntry rows[kHighScoreRows];
};

inline ScoreTable TableOfRows(const HighScoreEntry (&rows)[kHighScoreRows]) {
  ScoreTable table;
  for (int32_t row = 0; row < kHighScoreRows; ++row) table.rows[row] = rows[row];
  return table;
}

inline void CopyRows(const ScoreTable& table, HighScoreEntry (&rows)[kHighScoreRows]) {
  for (int32_t row = 0; row < kHighScoreRows; ++row) rows[row] = table.rows[row];
}

struct ScoresReading {
  ScoreTable table;  // the rows read, best first; the rest empty
  int32_t rows;      // how many rows were read
  Damage damage;
};

// Reads a file's bytes, of any content and length.
void ReadScoresText(const char* bytes, size_t size, ScoresReading& reading);

// Writes the table's text into `out`; returns its length, or 0 when the table holds a
// row the file cannot hold (an empty row above a full one, a row out of order, a name
// with other characters) or the text does not fit.
size_t WriteScoresText(const ScoreTable& table, char* out, size_t capacity);

// Whether a name holds only what a row of the file may: name entry's letters, digits
// and spaces, and the lower-case letters of the default rows, at most 32 of them.
bool IsKeptName(const char* text, size_t length);
