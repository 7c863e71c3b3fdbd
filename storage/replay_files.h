#pragma once
// The replays of the Hall of Gromble: the recording of each game the table honours, kept
// beside the scores file in a file of its own, "replay-KEY", named by the key its row
// holds (16 hexadecimal digits). A key is made of the clock, the process and a count,
// so two copies of the game running at once never name two games alike, and a row keeps
// its replay through every merge with another copy's table and every reload.
//
// Replays are written and removed only under the scores file's lock, in the save that
// writes the table: a replay goes to the disk (atomically, as the table does) before
// the table that names it, and once the table is written every replay it no longer
// names goes. So a crash at any instant leaves a whole table, and at worst a replay no
// row names, which the next save removes.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "game/high_scores.h"
#include "storage/places.h"
#include "storage/scores_text.h"

// The longest replay kept: about an hour of play. A longer game keeps its score and has
// no replay.
constexpr size_t kLongestReplayBytes = 4u * 1024u * 1024u;
constexpr const char* kReplayFilePrefix = "replay-";
// What a replay file begins with: the recorder's first two lines.
constexpr const char* kReplayFirstLine = "# vorplen ";
constexpr const char* kReplaySecondLine = "recorded-by vorplen ";

// A replay handed over to be kept, in a buffer of its own.
struct ReplayBytes {
  uint64_t key;  // kNoReplay: none
  size_t size;
  char bytes[kLongestReplayBytes];
};

// A new key, never kNoReplay, from the real clock, the process and a count.
uint64_t MakeReplayKey();

// The path of a row's replay in the scores' folder; false when it does not fit.
bool ReplayPath(const char* folder, uint64_t key, PathText& out);

enum class ReplayFileState {
  Missing,  // no file (or none that can be opened)
  Whole,    // a recording of the game's, of a size it keeps
  Damaged,  // something else
};
// Looks at a replay file: its size and its first two lines.
ReplayFileState CheckReplayFile(const char* path);

// Writes a replay into the folder atomically; 0 or the errno of the step that failed.
int WriteReplayFile(const char* folder, const ReplayBytes& replay);

// Every row's replayKept from whether its file is whole. With `complaints` given, each
// damaged file is named there in one line.
void MarkKeptReplays(const char* folder, ScoreTable& table, FILE* complaints);

// Removes every replay file in the folder (and any left half-written) that no row of
// `table` names. Returns how many went.
int RemoveUnlistedReplays(const char* folder, const ScoreTable& table);

// Moves every replay file of the folder aside with `suffix` (a reset), naming the first
// in `firstAside`; returns how many were moved, or -1 (with errno) when one could not be.
int SetAsideReplays(const char* folder, const char* suffix, PathText& firstAside);
