// The scores commands of the command line.

#include "storage/score_commands.h"

#include <cerrno>
#include <cstring>

#include "storage/file_lock.h"
#include "storage/replay_files.h"
#include "storage/score_keeper.h"
#include "storage/set_aside.h"

namespace {

// Prints the score table, or resets it by moving its files aside, and gives an exit code. Printing
// works on a copy of the defaults that LoadScores may replace. A reset moves the table first and
// the replays second, releases the lock, and only then reports how the moves went, so their errors
// are held in variables until the end.
constexpr int kExitDone = 0;
constexpr int kExitFileStays = 1;
constexpr int kScoreColumnWidth = 7;
// After the name of a row that can be watched.
constexpr const char* kReplayMark = "  (replay)";

}  // namespace

int PrintHallOfGromble(const StoragePlace& place, const HighScoreEntry (&defaults)[kHighScoreRows],
                       FILE* out, FILE* err) {
  HighScoreEntry table[kHighScoreRows];
  for (int row = 0; row < kHighScoreRows; ++row) table[row] = defaults[row];
  ScoreKeeper keeper;
  PrintKeepReport(LoadScores(keeper, place, table, err), err);
  for (int row = 0; row < kHighScoreRows; ++row) {
    // An empty row is skipped without renumbering, so the printed position stays the row's place
    // in the table.
    if (table[row].score == 0) continue;
    std::fprintf(out, "%2d  %*d  %.*s%s\n", row + 1, kScoreColumnWidth,
                 static_cast<int>(table[row].score), kNameMaxLength, table[row].name,
                 table[row].replayKept ? kReplayMark : "");
  }
  return kExitDone;
}

int ResetHallOfGromble(const StoragePlace& place, FILE* out, FILE* err) {
  PathText file{}, lockPath{};
  if (!place.known) {
    char note[kPlaceNoteCapacity];
    DescribePlace(place, note);
    std::fprintf(out, "The Hall of Gromble is not kept anywhere: %s\n", note);
    return kExitDone;
  }
  if (!JoinPath(file, place.folder.text, kScoresFileName) ||
      !JoinPath(lockPath, place.folder.text, kScoresFileName, ".lock")) {
    std::fprintf(err, "vorplen: the path of the scores in %s is too long\n", place.folder.text);
    return kExitFileStays;
  }
  FileLock lock{-1};
  // Without the folder there is nowhere to put a lock file, so the lock keeps its starting -1.
  if (FolderExists(place.folder.text)) TakeFileLock(lockPath.text, false, lock);
  PathText aside{}, replayAside{};
  int error = SetAside(file.text, kResetSuffix, aside);
  // Replays are moved even when there is no table, since some may be left beside it. If the table
  // could not be moved for another reason they stay, because its rows may still name them.
  int replays = error == 0 || error == ENOENT
                    ? SetAsideReplays(place.folder.text, kResetSuffix, replayAside)
                    : 0;
  // errno has to be read before the lock is released, which could overwrite it.
  int replayError = replays < 0 ? errno : 0;
  ReleaseFileLock(lock);
  if (replayError != 0) {
    std::fprintf(err, "vorplen: could not set the replays of the Hall of Gromble aside: %s\n",
                 std::strerror(replayError));
  }
  if (error == ENOENT || error == ENOTDIR) {
    std::fprintf(out, "Nothing to reset: no Hall of Gromble is saved in %s\n", place.folder.text);
    return kExitDone;
  }
  if (error != 0) {
    std::fprintf(err, "vorplen: could not reset the Hall of Gromble: moving %s aside: %s\n",
                 file.text, std::strerror(error));
    return kExitFileStays;
  }
  if (replays > 0) {
    std::fprintf(out,
                 "The Hall of Gromble is reset; the old table is in %s, its %d replay%s "
                 "beside it (%s)\n",
                 aside.text, replays, replays == 1 ? "" : "s", replayAside.text);
  } else {
    std::fprintf(out, "The Hall of Gromble is reset; the old table is in %s\n", aside.text);
  }
  // A table moved without all its replays still ends in exit code 1, although the reset was
  // announced.
  return replayError != 0 ? kExitFileStays : kExitDone;
}
