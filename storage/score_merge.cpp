// Merging what one copy of the game engraved into the table on the disk.

#include "storage/score_merge.h"

#include <cstring>

// Finds the rows one copy of the game added since it last loaded or saved, and puts them into the
// table from the disk. MergeEngravings collects them with RowsEngravedSince, which compares
// through SameRow, then inserts them one by one with EngraveRow.
bool SameRow(const HighScoreEntry& a, const HighScoreEntry& b) {
  return a.score == b.score && a.replay == b.replay &&
         std::strncmp(a.name, b.name, kNameCapacity) == 0;
}

int32_t EngraveRow(ScoreTable& table, const HighScoreEntry& row) {
  int32_t at = 0;
  for (int32_t above = kHighScoreRows - 1; above >= 0; --above) {
    // Searching upwards, the first greater score fixes the place: a new 50 meeting 90, 50, 30 goes
    // to row 1, above the old 50.
    if (table.rows[above].score > row.score) {
      at = above + 1;
      break;
    }
  }
  if (at == kHighScoreRows) return kNoScoreRow;
  for (int32_t below = kHighScoreRows - 1; below > at; --below) {
    // Shifting starts at the bottom so that no row is overwritten before it is copied.
    table.rows[below] = table.rows[below - 1];
  }
  table.rows[at] = row;
  return at;
}

int32_t RowsEngravedSince(const ScoreTable& kept, const ScoreTable& table, ScoreTable& engraved) {
  engraved = ScoreTable{};
  bool accounted[kHighScoreRows] = {};
  int32_t count = 0;
  for (const HighScoreEntry& row : table.rows) {
    if (row.score <= 0) continue;
    bool known = false;
    for (int32_t k = 0; k < kHighScoreRows && !known; ++k) {
      if (!accounted[k] && SameRow(kept.rows[k], row)) {
        accounted[k] = true;
        known = true;
      }
    }
    if (!known) engraved.rows[count++] = row;
  }
  return count;
}

void MergeEngravings(ScoreTable& onDisk, const ScoreTable& kept, const ScoreTable& table) {
  ScoreTable engraved;
  int32_t count = RowsEngravedSince(kept, table, engraved);
  for (int32_t row = count - 1; row >= 0; --row) EngraveRow(onDisk, engraved.rows[row]);
}

int32_t FindRow(const ScoreTable& table, const HighScoreEntry& row) {
  for (int32_t at = 0; at < kHighScoreRows; ++at) {
    if (SameRow(table.rows[at], row)) return at;
  }
  return kNoScoreRow;
}
