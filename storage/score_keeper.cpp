// The Hall of Gromble as a kind of kept file.

#include "storage/score_keeper.h"

#include <cstring>

#include "storage/kept_flow.h"
#include "storage/score_merge.h"

namespace {

constexpr KeptFile kScoresFile = {
    kScoresFileName, kScoresText,         "row",
    "rows",          kCouldNotSaveScores, "the Hall of Gromble is kept"};

struct ScoresKind {
  using Record = ScoreTable;

  static const KeptFile& File() { return kScoresFile; }

  // The file's rows replace the table: a row the file lacks is empty.
  static void Read(const char* bytes, size_t size, ScoreTable& table, int32_t& entries,
                   Damage& damage) {
    // Left uninitialised here because ReadScoresText clears the whole reading before it places a
    // row.
    ScoresReading reading;
    ReadScoresText(bytes, size, reading);
    table = reading.table;
    entries = reading.rows;
    AddDamage(damage, reading.damage);
  }

  static size_t Write(const ScoreTable& table, char* out, size_t capacity) {
    return WriteScoresText(table, out, capacity);
  }

  static void Merge(ScoreTable& onDisk, const ScoreTable& kept, const ScoreTable& current) {
    MergeEngravings(onDisk, kept, current);
  }
};

// The replays beside the table: the one handed over goes first, and those no row names
// any more go once the table is written.
struct ReplaysBeside {
  const ReplayBytes* replay;

  void BeforeRecord(const ScoreKeeper& keeper, KeepReport& report) {
    if (replay == nullptr || replay->key == kNoReplay) return;
    int error = WriteReplayFile(keeper.place.folder.text, *replay);
    if (error != 0) {
      AddToReport(report, "could not save the replay of the game just played: %s",
                  std::strerror(error));
    }
  }

  void AfterRecord(const ScoreKeeper& keeper, ScoreTable& merged) {
    RemoveUnlistedReplays(keeper.place.folder.text, merged);
    MarkKeptReplays(keeper.place.folder.text, merged, nullptr);
  }
};

}  // namespace

StoragePlace ScoresPlace() {
  return PlaceFromEnvironment(kScoresPlaceRule);
}

KeepReport LoadScores(ScoreKeeper& keeper, const StoragePlace& place,
                      HighScoreEntry (&table)[kHighScoreRows], FILE* complaints) {
  ScoreTable current = TableOfRows(table);
  KeepReport report = LoadKept<ScoresKind>(keeper, place, current);
  if (keeper.place.known) MarkKeptReplays(keeper.place.folder.text, current, complaints);
  CopyRows(current, table);
  return report;
}

KeepReport SaveScores(ScoreKeeper& keeper, HighScoreEntry (&table)[kHighScoreRows],
                      const ReplayBytes* replay) {
  ScoreTable current = TableOfRows(table);
  KeepReport report = SaveKept<ScoresKind>(keeper, current, ReplaysBeside{replay});
  CopyRows(current, table);
  return report;
}
