#pragma once
// How two copies of the game share one Hall of Gromble. A copy knows the table as it
// last loaded or saved it (`kept`); the rows of its table that are not in `kept` are
// the ones it engraved since. A save puts those rows into the table on the disk, so
// rows the other copy engraved stay, and rows both copies started from are not doubled.

#include <cstdint>

#include "game/high_scores.h"
#include "storage/scores_text.h"

constexpr int32_t kNoScoreRow = -1;

bool SameRow(const HighScoreEntry& a, const HighScoreEntry& b);

// Puts a row into the table as name entry does: below every strictly greater score,
// above its equals; the last row drops out. Returns the row it went to, or kNoScoreRow
// when every row beats it.
int32_t EngraveRow(ScoreTable& table, const HighScoreEntry& row);

// The rows of `table` that are not in `kept` (each row of `kept` accounts for one equal
// row of `table`), in table order. Empty rows are never engraved. Returns their number.
int32_t RowsEngravedSince(const ScoreTable& kept, const ScoreTable& table, ScoreTable& engraved);

// Engraves into `onDisk` the rows `table` gained since `kept`, lowest first, so that
// rows of equal score keep the order they had in `table`.
void MergeEngravings(ScoreTable& onDisk, const ScoreTable& kept, const ScoreTable& table);

// The first row equal to `row`, or kNoScoreRow: where a row went after a merge.
int32_t FindRow(const ScoreTable& table, const HighScoreEntry& row);
