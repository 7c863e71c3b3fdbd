/*
 * Turns a "hall:N" demo name into the path of that row's replay, loading the scores on each call
 * and keeping names of another kind apart from rows that cannot be played.
 */
#include "replay/hall_replays.h"

#include <cstdio>
#include <cstring>

#include "game/high_scores.h"
#include "replay/script_text.h"
#include "storage/replay_files.h"
#include "storage/score_keeper.h"

namespace {

constexpr int kFirstRowNumber = 1;

}  // namespace

HallDemoLookup FindHallDemo(const char* demo, PathText& path) {
  size_t prefix = std::strlen(kHallDemoPrefix);
  if (std::strncmp(demo, kHallDemoPrefix, prefix) != 0) return HallDemoLookup::NotHall;
  int64_t number = 0;
  ScriptError error{};
  if (!ParseInteger(demo + prefix, kFirstRowNumber, kHighScoreRows, &number, error)) {
    std::fprintf(stderr,
                 "vorplen: %s names no row of the Hall of Gromble: rows are hall:%d to hall:%d\n",
                 Shown(demo).text, kFirstRowNumber, kHighScoreRows);
    return HallDemoLookup::Refused;
  }
  HallOfGromble defaults;
  ScoreKeeper keeper;
  StoragePlace place = ScoresPlace();
  PrintKeepReport(LoadScores(keeper, place, defaults.rows, stderr), stderr);
  // Rows count from 1 but the array from 0, so hall:1 reads rows[0]; the range given to
  // ParseInteger keeps the index from going negative.
  const HighScoreEntry& row = defaults.rows[number - kFirstRowNumber];
  // ReplayPath is tried last, so a row with no score or no kept replay leaves path untouched.
  if (row.score == 0 || !row.replayKept || !ReplayPath(place.folder.text, row.replay, path)) {
    std::fprintf(stderr, "vorplen: row %d of the Hall of Gromble has no replay\n",
                 static_cast<int>(number));
    return HallDemoLookup::Refused;
  }
  return HallDemoLookup::Found;
}
