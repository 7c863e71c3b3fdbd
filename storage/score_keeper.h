#pragma once
// Keeping the Hall of Gromble between runs: loaded at start-up, saved right after a
// name is engraved, shared safely with another copy of the game running at once.
// Neither is ever called on a frame or a tick; both work in fixed buffers.

#include "game/high_scores.h"
#include "storage/keep_report.h"
#include "storage/keeper.h"
#include "storage/places.h"
#include "storage/replay_files.h"
#include "storage/scores_text.h"

// What the game shows when a save fails; the report's message goes to stderr.
constexpr const char* kCouldNotSaveScores = kHallOfGrombleNotSaved;
constexpr const char* kScoresFileName = "scores";

using ScoreKeeper = Keeper<ScoreTable>;

// The place the scores are kept in, from the environment.
StoragePlace ScoresPlace();

// Start-up, after the defaults: `table` holds them on entry and the file's rows on
// return. A missing file keeps the defaults silently; a damaged one keeps its readable
// rows, is moved aside as "scores.damaged" and the message says so. Each row's
// replayKept says whether its replay file is whole; a damaged one is named on
// `complaints` (when given) in a line of its own, and its row stands without a replay.
KeepReport LoadScores(ScoreKeeper& keeper, const StoragePlace& place,
                      HighScoreEntry (&table)[kHighScoreRows], FILE* complaints = nullptr);

// Right after a name is engraved: re-reads the file under the lock, engraves into it
// the rows this copy engraved since it last loaded or saved, writes it, and gives the
// merged table back in `table`. `replay` (when not null, and its key not kNoReplay) is
// written first; once the table is written, the replays no row names any more are
// removed. A failed save leaves `table` as it was, and a later save still writes its
// rows.
KeepReport SaveScores(ScoreKeeper& keeper, HighScoreEntry (&table)[kHighScoreRows],
                      const ReplayBytes* replay = nullptr);
