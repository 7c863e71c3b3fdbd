#pragma once
// What `vorplen --scores` and `vorplen --reset-scores` do, apart from the command line
// that chooses them. Each writes its words to `out` and its troubles to `err`, and
// returns the exit code.

#include <cstdio>

#include "game/high_scores.h"
#include "storage/places.h"

constexpr const char* kResetSuffix = "old";  // the file set aside by a reset: "scores.old"

// Prints the Hall of Gromble, one row a line: position, score and name, and
// "(replay)" after a row whose replay is kept (vorplen --playdemo hall:N plays it).
// `defaults` is the table a missing file means. Exit code 0.
int PrintHallOfGromble(const StoragePlace& place, const HighScoreEntry (&defaults)[kHighScoreRows],
                       FILE* out, FILE* err);

// Moves the scores file aside as "scores.old" (or the next free name), and each replay
// beside it as "replay-KEY.old", without asking, so the next start shows the defaults.
// Exit code 0, or 1 when the file or a replay stays.
int ResetHallOfGromble(const StoragePlace& place, FILE* out, FILE* err);
