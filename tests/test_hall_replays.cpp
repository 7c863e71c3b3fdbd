// The replays kept beside the Hall of Gromble: the key a row keeps in the scores file,
// the replay written with the save that engraves its row and removed once its row has
// left the table, the link kept through another copy's merge and a reload, a damaged or
// missing replay leaving its row standing without one, and the two scores commands.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "storage/replay_files.h"
#include "storage/score_commands.h"
#include "storage/score_keeper.h"
#include "storage/score_merge.h"
#include "tests/kept_world.h"
#include "tests/support/scratch_folder.h"

using namespace kept_world;

namespace {

// Runs real saves, loads and merges of the score table in a scratch folder and looks at which
// replay files lie beside it afterwards. A row and its replay are tied by a 64-bit key: the row
// carries it in the scores file, and the replay's file name spells it in hexadecimal. The
// fixture's tests load a table through a keeper first, then engrave and save with that same pair.
// A second keeper on the same folder stands for a restart or for another running copy. The key
// tests at the top need no folder, as they work on text and rows in memory.
const std::string kRecording =
    "# vorplen 1.0.0: a game of the Hall of Gromble (vorplen --playdemo FILE shows it)\n"
    "recorded-by vorplen 1.0.0 0123456789abcdef\n"
    "frame\n";

// Leaves replayKept as Row() made it, so a caller that wants the mark sets it itself.
HighScoreEntry KeyedRow(int32_t score, const char* name, uint64_t key) {
  HighScoreEntry row = Row(score, name);
  row.replay = key;
  return row;
}

// Pads the key to 16 lower-case digits, so 0xa1 gives "replay-00000000000000a1": 23 characters and
// the terminator, well inside the buffer.
std::string ReplayName(uint64_t key) {
  char name[32];
  std::snprintf(name, sizeof name, "replay-%016llx", static_cast<unsigned long long>(key));
  return name;
}

class HallReplaysTest : public ::testing::Test {
 protected:
  std::string Folder() const { return scratch.Join("vorplen"); }
  std::string File(const std::string& name) const { return Folder() + "/" + name; }
  StoragePlace Place() const { return PlaceIn(Folder()); }

  // The table is put back to the defaults before the load, so whatever a test finds in it beyond
  // them came from the folder.
  KeepReport Start(ScoreKeeper& keeper, ScoreTable& table, FILE* complaints = nullptr) {
    table = DefaultTable();
    return LoadScores(keeper, Place(), table.rows, complaints);
  }

  // A game engraved as name entry does, its recording kept with the save.
  KeepReport EngraveWithReplay(ScoreKeeper& keeper, ScoreTable& table, int32_t score,
                               const char* name, uint64_t key) {
    HighScoreEntry row = KeyedRow(score, name, key);
    // The mark is set before the row is engraved, so that it enters the table with the row.
    row.replayKept = true;
    EngraveRow(table, row);
    // The replay must carry the same key as the row just engraved: the key is the only link
    // between the two.
    replay->key = key;
    replay->size = kRecording.size();
    std::memcpy(replay->bytes, kRecording.data(), kRecording.size());
    // One call hands over both the rows and the recording. The buffer belongs to the fixture and
    // is filled anew for each game.
    return SaveScores(keeper, table.rows, replay.get());
  }

  // Matches on the prefix alone, so names ending in ".new" or ".old" are listed as well. The
  // tidying and reset tests rely on that.
  std::vector<std::string> ReplayFiles() const {
    std::vector<std::string> names;
    for (const std::string& name : FolderNames(Folder())) {
      if (name.rfind("replay-", 0) == 0) names.push_back(name);
    }
    return names;
  }

  ScratchFolder scratch;
  std::unique_ptr<ReplayBytes> replay = std::make_unique<ReplayBytes>();
};

TEST(HallReplayKeys, ARowKeepsItsKeyInTheFileAndAFileWithoutKeysReadsAsBefore) {
  ScoreTable table = TableOf({KeyedRow(900, "ACE", 0x0123456789abcdefull), Row(800, "BOB")});
  std::string text = ScoresText(table);
  // A row without a replay is written with nothing after its name, which is the form of a file
  // that has no keys at all.
  EXPECT_EQ(text, "vorplen scores 1\n900 \"ACE\" replay 0123456789abcdef\n800 \"BOB\"\nend\n");
  ScoresReading reading;
  ReadScoresText(text.data(), text.size(), reading);
  EXPECT_EQ(reading.damage.problems, 0);
  EXPECT_EQ(reading.table.rows[0].replay, 0x0123456789abcdefull);
  EXPECT_EQ(reading.table.rows[1].replay, kNoReplay);

  struct Case {
    const char* line;
    const char* reason;
  };
  // Two kinds of refusal: sixteen characters in the key's place that are no valid key (capitals,
  // all zeros) get the replay's own reason, while a wrong length, another word or a missing space
  // spoils the line as a whole.
  const Case cases[] = {
      {"900 \"ACE\" replay 0123456789ABCDEF", "a replay that is not 16 hexadecimal digits"},
      {"900 \"ACE\" replay 0000000000000000", "a replay that is not 16 hexadecimal digits"},
      {"900 \"ACE\" replay 0123456789abcde", "not a score and a quoted name"},
      {"900 \"ACE\" replay 0123456789abcdef0", "not a score and a quoted name"},
      {"900 \"ACE\" film 0123456789abcdef", "not a score and a quoted name"},
      {"900 \"ACE\"replay 0123456789abcdef", "not a score and a quoted name"},
      {"900 \"ACE", "not a score and a quoted name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string damaged = std::string("vorplen scores 1\n") + c.line + "\n800 \"BOB\"\nend\n";
    // The same reading is used for every case, and one problem is expected each time, so a read
    // must start its count afresh.
    ReadScoresText(damaged.data(), damaged.size(), reading);
    EXPECT_EQ(reading.damage.problems, 1);
    // Only the beginning of the reason is compared; more text may follow it.
    EXPECT_EQ(std::string(reading.damage.firstReason).rfind(c.reason, 0), 0u)
        << reading.damage.firstReason;
    // The damaged row is dropped whole, score and name included, and the row after it is still
    // read.
    EXPECT_EQ(RowTexts(reading.table), (std::vector<std::string>{"800 BOB"}));
  }
}

TEST(HallReplayKeys, KeysAreNeverNoneAndNeverRepeat) {
  std::vector<uint64_t> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back(MakeReplayKey());
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_NE(keys[i], kNoReplay);
    // Each key is compared with all those before it, so a repeat is found however far apart the
    // two were made.
    for (size_t j = 0; j < i; ++j) ASSERT_NE(keys[i], keys[j]);
  }
}

// Rows equal but for their replays are two games: a merge keeps both.
TEST(HallReplayKeys, AMergeTellsRowsApartByTheirReplays) {
  // Score and name are equal here, so the key alone must tell the two games apart.
  EXPECT_FALSE(SameRow(KeyedRow(500, "ACE", 1), KeyedRow(500, "ACE", 2)));
  HighScoreEntry marked = KeyedRow(500, "ACE", 1);
  marked.replayKept = true;
  EXPECT_TRUE(SameRow(marked, KeyedRow(500, "ACE", 1))) << "the mark is not part of the row";
}

TEST_F(HallReplaysTest, AReplayIsSavedWithItsRowAndGoesWhenItsRowLeavesTheTable) {
  ScoreKeeper keeper;
  ScoreTable table;
  Start(keeper, table);
  // The eight default rows end at 3600, so 500 lands in the ninth row, index 8.
  ASSERT_EQ(EngraveWithReplay(keeper, table, 500, "ACE", 0xa1).outcome, KeepOutcome::Kept);
  EXPECT_EQ(ReplayFiles(), (std::vector<std::string>{ReplayName(0xa1)}));
  EXPECT_EQ(ReadWholeFile(File(ReplayName(0xa1))), kRecording);
  EXPECT_TRUE(table.rows[8].replayKept);

  // A restart finds the row with its replay.
  ScoreKeeper again;
  ScoreTable reloaded;
  FILE* complaints = tmpfile();
  Start(again, reloaded, complaints);
  EXPECT_EQ(reloaded.rows[8].replay, 0xa1u);
  EXPECT_TRUE(reloaded.rows[8].replayKept);
  // A position of 0 means that nothing was written: a whole replay loads without a complaint.
  EXPECT_EQ(std::ftell(complaints), 0);
  std::fclose(complaints);

  // Two better games push ACE's row out: its replay goes with it.
  ASSERT_EQ(EngraveWithReplay(keeper, table, 700, "BOB", 0xb2).outcome, KeepOutcome::Kept);
  // BOB's 700 takes index 8 and moves ACE to 9; CAT's 600 then takes 9 and pushes ACE off the
  // table. The save that drops the row also removes its file.
  ASSERT_EQ(EngraveWithReplay(keeper, table, 600, "CAT", 0xc3).outcome, KeepOutcome::Kept);
  EXPECT_EQ(ReplayFiles(), (std::vector<std::string>{ReplayName(0xb2), ReplayName(0xc3)}));
}

// Another copy saving its own row keeps this copy's row, its key and its replay.
TEST_F(HallReplaysTest, AnotherCopysMergeKeepsTheLinkBetweenARowAndItsReplay) {
  ScoreKeeper first, second;
  ScoreTable firstTable, secondTable;
  Start(first, firstTable);
  // Both copies load before either saves, so the second can learn of ACE's row only through the
  // merge in its own save.
  Start(second, secondTable);
  ASSERT_EQ(EngraveWithReplay(first, firstTable, 5000, "ACE", 0xace).outcome, KeepOutcome::Kept);
  EngraveRow(secondTable, Row(4500, "BOB"));
  ASSERT_EQ(SaveScores(second, secondTable.rows).outcome, KeepOutcome::Kept);
  // The row sought has no replayKept mark. It is found all the same because the comparison leaves
  // the mark out, and the mark is then checked by itself.
  int32_t row = FindRow(secondTable, KeyedRow(5000, "ACE", 0xace));
  ASSERT_EQ(row, 1) << "the first copy's row came into the second's table with its key";
  EXPECT_TRUE(secondTable.rows[row].replayKept);
  EXPECT_EQ(ReplayFiles(), (std::vector<std::string>{ReplayName(0xace)}));
}

TEST_F(HallReplaysTest, ADamagedOrMissingReplayLeavesItsRowStandingWithoutOne) {
  ScoreKeeper keeper;
  ScoreTable table;
  Start(keeper, table);
  ASSERT_EQ(EngraveWithReplay(keeper, table, 9000, "ACE", 0xa1).outcome, KeepOutcome::Kept);
  ASSERT_EQ(EngraveWithReplay(keeper, table, 8000, "BOB", 0xb2).outcome, KeepOutcome::Kept);
  ASSERT_EQ(EngraveWithReplay(keeper, table, 7000, "CAT", 0xc3).outcome, KeepOutcome::Kept);
  WriteWholeFile(File(ReplayName(0xa1)), "not a recording at all\n");
  // Only the final newline is cut off. A recording short by a single byte already counts as
  // damaged.
  WriteWholeFile(File(ReplayName(0xc3)), kRecording.substr(0, kRecording.size() - 1));
  std::remove(File(ReplayName(0xb2)).c_str());

  ScoreKeeper again;
  ScoreTable reloaded;
  FILE* complaints = tmpfile();
  KeepReport report = Start(again, reloaded, complaints);
  EXPECT_STREQ(report.message, "") << "the table itself is whole";
  EXPECT_EQ(RowTexts(reloaded), RowTexts(table)) << "every row stands";
  // The mark is cleared for all three games, whether the file was damaged or gone, while scores
  // and names stay.
  for (const HighScoreEntry& row : reloaded.rows) EXPECT_FALSE(row.replayKept) << row.name;
  std::rewind(complaints);
  std::vector<std::string> lines;
  char line[512];
  while (std::fgets(line, sizeof line, complaints) != nullptr) lines.push_back(line);
  std::fclose(complaints);
  ASSERT_EQ(lines.size(), 2u) << "one line for each damaged replay, none for the missing one";
  // The complaints follow the table's order, ACE at 9000 before CAT at 7000, and each names its
  // row by score and name.
  EXPECT_NE(lines[0].find("9000 \"ACE\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("is damaged: the row has no replay"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("7000 \"CAT\""), std::string::npos) << lines[1];
}

// What a crash left (a half-written replay, one whose table never got written) goes with
// the next save; what a reset set aside stays.
TEST_F(HallReplaysTest, ASaveTidiesWhatACrashLeftButKeepsWhatWasSetAside) {
  ScoreKeeper keeper;
  ScoreTable table;
  Start(keeper, table);
  ASSERT_EQ(EngraveWithReplay(keeper, table, 500, "ACE", 0xa1).outcome, KeepOutcome::Kept);
  // Three leftovers: a write that never finished, a whole recording whose key no row has, and one
  // under the ".old" name. The next save removes the first two.
  WriteWholeFile(File(ReplayName(0xb2) + ".new"), "half");
  WriteWholeFile(File(ReplayName(0xc3)), kRecording);
  WriteWholeFile(File(ReplayName(0xd4) + ".old"), kRecording);
  // At 400 BOB takes the last row below ACE's 500, so no row leaves the table and ACE's replay
  // must survive the tidying.
  ASSERT_EQ(EngraveWithReplay(keeper, table, 400, "BOB", 0xe5).outcome, KeepOutcome::Kept);
  EXPECT_EQ(ReplayFiles(), (std::vector<std::string>{ReplayName(0xa1), ReplayName(0xd4) + ".old",
                                                     ReplayName(0xe5)}));
}

TEST_F(HallReplaysTest, TheScoresCommandsMarkTheReplaysAndResetSetsThemAside) {
  ScoreKeeper keeper;
  ScoreTable table;
  Start(keeper, table);
  ASSERT_EQ(EngraveWithReplay(keeper, table, 500, "ACE", 0xa1).outcome, KeepOutcome::Kept);
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  FILE* err = tmpfile();
  EXPECT_EQ(PrintHallOfGromble(Place(), DefaultTable().rows, out, err), 0);
  // The stream has to be closed before text and size are read, since only a flush or a close
  // brings them up to date. The buffer is then the test's to free.
  std::fclose(out);
  std::string printed(text, size);
  std::free(text);
  EXPECT_NE(printed.find(" 8     3600  wexo\n 9      500  ACE  (replay)\n"), std::string::npos)
      << printed;

  out = tmpfile();
  EXPECT_EQ(ResetHallOfGromble(Place(), out, err), 0);
  // Both commands were given the same err stream, so this one check covers the printing and the
  // reset.
  EXPECT_EQ(std::ftell(err), 0);
  std::fclose(out);
  std::fclose(err);
  // The reset renames the replay and does not delete it; its bytes are compared next.
  EXPECT_EQ(ReplayFiles(), (std::vector<std::string>{ReplayName(0xa1) + ".old"}));
  EXPECT_EQ(ReadWholeFile(File(ReplayName(0xa1) + ".old")), kRecording);
}

}  // namespace
