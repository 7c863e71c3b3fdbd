// The Hall of Gromble under real processes: a copy of the game killed at any instant of
// a save leaves a whole table, and two copies saving at once lose neither's rows.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "storage/score_keeper.h"
#include "storage/score_merge.h"
#include "tests/kept_world.h"
#include "tests/support/scratch_folder.h"

using namespace kept_world;

namespace {

constexpr int kChildDone = 0;
constexpr int kChildLoadFailed = 2;
constexpr int kChildSaveFailed = 3;

// Round k of the saving child writes ten rows of its own, all above round k-1's, so the
// table on the disk after any round is exactly that round's table.
constexpr int32_t kFirstRoundScore = 1000000;
constexpr int32_t kRowsPerRound = kHighScoreRows;

// Each round's best row is a game with a replay, saved with the round's table.
uint64_t RoundReplayKey(int32_t round) {
  return static_cast<uint64_t>(round) + 1;
}

ScoreTable RoundTable(int32_t round) {
  ScoreTable table{};
  for (int32_t row = 0; row < kHighScoreRows; ++row) {
    std::string name = "R" + std::to_string(round) + " " + std::to_string(row);
    table.rows[row] =
        Row(kFirstRoundScore + round * kRowsPerRound + (kHighScoreRows - 1 - row), name.c_str());
  }
  table.rows[0].replay = RoundReplayKey(round);
  return table;
}

// A replay of some size, so that kills fall in its writing too.
constexpr size_t kRoundReplayBytes = 256 * 1024;
std::unique_ptr<ReplayBytes> RoundReplay(int32_t round) {
  auto replay = std::make_unique<ReplayBytes>();
  std::string text = "# vorplen 0: a game of the Hall of Gromble\nrecorded-by vorplen 0 0\n";
  while (text.size() < kRoundReplayBytes) text += "frame\n";
  replay->key = RoundReplayKey(round);
  replay->size = text.size();
  std::memcpy(replay->bytes, text.data(), text.size());
  return replay;
}

constexpr int32_t kNoRound = -1;       // a table no round saved: a mix, a damaged file
constexpr int32_t kBeforeRounds = -2;  // the defaults: no round saved yet

// The round a table was saved in.
int32_t RoundOf(const ScoreTable& table) {
  if (RowTexts(table) == RowTexts(DefaultTable())) return kBeforeRounds;
  int32_t round = (table.rows[0].score - kFirstRoundScore) / kRowsPerRound;
  return round >= 0 && RowTexts(table) == RowTexts(RoundTable(round)) ? round : kNoRound;
}

void SleepMicroseconds(long microseconds) {
  timespec pause{microseconds / 1000000, (microseconds % 1000000) * 1000};
  nanosleep(&pause, nullptr);
}

long MicrosecondsSince(const timespec& start) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000000 + (now.tv_nsec - start.tv_nsec) / 1000;
}

// How long one save takes here and now (the disk's flushes vary from machine to machine).
long SaveMicroseconds(const StoragePlace& place) {
  constexpr int kSaves = 20;
  ScoreKeeper keeper;
  ScoreTable table = DefaultTable();
  LoadScores(keeper, place, table.rows);
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  std::unique_ptr<ReplayBytes> replay = RoundReplay(0);
  for (int save = 0; save < kSaves; ++save) {
    table = RoundTable(save);
    replay->key = RoundReplayKey(save);
    SaveScores(keeper, table.rows, replay.get());
  }
  return MicrosecondsSince(start) / kSaves + 1;
}

// The child: goes on from the round on the disk and saves round after round until
// killed; it tells the parent through `ready` when it has loaded.
[[noreturn]] void SaveRoundsForever(const StoragePlace& place, int ready) {
  ScoreKeeper keeper;
  ScoreTable table = DefaultTable();
  KeepReport report = LoadScores(keeper, place, table.rows);
  int32_t onDisk = RoundOf(table);
  if (report.message[0] != '\0' || onDisk == kNoRound) _exit(kChildLoadFailed);
  int32_t round = onDisk == kBeforeRounds ? 0 : onDisk + 1;
  std::unique_ptr<ReplayBytes> replay = RoundReplay(round);
  char byte = 'r';
  if (write(ready, &byte, 1) != 1) _exit(kChildLoadFailed);
  for (;; ++round) {
    table = RoundTable(round);
    replay->key = RoundReplayKey(round);
    if (SaveScores(keeper, table.rows, replay.get()).outcome != KeepOutcome::Kept) {
      _exit(kChildSaveFailed);
    }
  }
}

// Each child is killed at a random moment within its first three saves or so, so the
// kills fall all over a save: writing the replay and the table, flushing, renaming,
// flushing the folder, removing the replay that left. The table is always a whole one,
// and its best row's replay, written before it, is always there and whole.
TEST(ScoreProcesses, AKillAtAnyInstantOfASaveLeavesAWholeTable) {
  ScratchFolder scratch;
  StoragePlace place = PlaceIn(scratch.Join("vorplen"));
  ScratchFolder timing;
  long lifeMicroseconds = 3 * SaveMicroseconds(PlaceIn(timing.Join("vorplen")));
  std::mt19937 random(77);
  constexpr int kKills = 200;
  int32_t lastRound = kBeforeRounds;
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveRoundsForever(place, ready[1]);
    }
    close(ready[1]);
    char byte;
    bool loaded = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (loaded)
      SleepMicroseconds(static_cast<long>(random() % static_cast<unsigned long>(lifeMicroseconds)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

    ScoreKeeper keeper;
    ScoreTable table = DefaultTable();
    KeepReport report = LoadScores(keeper, place, table.rows);
    ASSERT_STREQ(report.message, "") << "after kill " << kill;
    int32_t round = RoundOf(table);
    ASSERT_NE(round, kNoRound) << "after kill " << kill << " the table is no round's whole table";
    if (round >= 0) {
      ASSERT_EQ(table.rows[0].replay, RoundReplayKey(round));
      ASSERT_TRUE(table.rows[0].replayKept)
          << "after kill " << kill << " round " << round << "'s replay is not whole";
    }
    ASSERT_GE(round, lastRound) << "the table never goes back";
    lastRound = round;
  }
  RecordProperty("rounds", lastRound + 1);
  RecordProperty("save_microseconds", lifeMicroseconds / 3);
  for (const std::string& name : FolderNames(place.folder.text)) {
    EXPECT_TRUE(name == "scores" || name == "scores.lock" || name == "scores.new" ||
                name.rfind("replay-", 0) == 0)
        << name;
  }
  EXPECT_GT(lastRound, kKills / 4) << "the children saved between the kills";
}

// Two copies that loaded the same table engrave five names each, saving after each,
// both starting at the same instant: all ten rows are in the file afterwards.
TEST(ScoreProcesses, TwoCopiesSavingAtOnceKeepBothCopiesRows) {
  constexpr int kAttempts = 8;
  constexpr int kGamesEach = 5;
  const char* const kNames[] = {"LEFT", "RIGHT"};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    SCOPED_TRACE(attempt);
    ScratchFolder scratch;
    StoragePlace place = PlaceIn(scratch.Join("vorplen"));
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int side = 0; side < 2; ++side) {
      children[side] = fork();
      ASSERT_GE(children[side], 0);
      if (children[side] != 0) continue;
      close(ready[0]);
      close(go[1]);
      ScoreKeeper keeper;
      ScoreTable table = DefaultTable();
      if (LoadScores(keeper, place, table.rows).outcome != KeepOutcome::Kept) {
        _exit(kChildLoadFailed);
      }
      char byte = 'r';
      if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 0) _exit(kChildLoadFailed);
      for (int game = 0; game < kGamesEach; ++game) {
        std::string name = kNames[side] + std::to_string(game);
        EngraveRow(table, Row(900000 + 10 * game + 5 * side, name.c_str()));
        if (SaveScores(keeper, table.rows).outcome != KeepOutcome::Kept) _exit(kChildSaveFailed);
      }
      _exit(kChildDone);
    }
    close(ready[1]);
    close(go[0]);
    // Both are ready when both bytes came (or a child ended early); then both start.
    char byte;
    int readyCount = 0;
    while (readyCount < 2 && read(ready[0], &byte, 1) == 1) readyCount += 1;
    EXPECT_EQ(readyCount, 2);
    close(go[1]);
    close(ready[0]);
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), kChildDone);
    }

    ScoreKeeper keeper;
    ScoreTable table = DefaultTable();
    LoadScores(keeper, place, table.rows);
    std::vector<std::string> expected;
    for (int game = kGamesEach - 1; game >= 0; --game) {
      for (int side = 1; side >= 0; --side) {
        expected.push_back(std::to_string(900000 + 10 * game + 5 * side) + " " + kNames[side] +
                           std::to_string(game));
      }
    }
    EXPECT_EQ(RowTexts(table), expected);
  }
}

}  // namespace
