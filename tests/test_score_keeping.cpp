// The Hall of Gromble kept on the disk: where it goes, a load of every kind of damaged
// file, saves that merge what two copies of the game engraved, a folder the game may not
// write to, and the two scores commands.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "storage/file_lock.h"
#include "storage/kept_saver.h"
#include "storage/score_commands.h"
#include "storage/score_keeper.h"
#include "storage/score_merge.h"
#include "tests/kept_world.h"
#include "tests/support/scratch_folder.h"

using namespace kept_world;

namespace {

// Runs the score keeper against real files the way a game does: the defaults go into a table,
// LoadScores puts the file's rows in their place, EngraveRow adds a row and SaveScores merges the
// table with the file. SaveScores is given no place, so a keeper has to go through LoadScores
// before it can save. Results are checked in the running copy's table, in the names and bytes on
// the disk, and through RowsOnDisk, which starts one more copy.
const std::string kHeader = "vorplen scores 1\n";
const std::string kEnd = "end\n";

std::vector<std::string> DefaultRows() {
  return RowTexts(DefaultTable());
}

// The scratch folder stands for the data home; the game's folder is in it.
class ScoreKeepingTest : public ::testing::Test {
 protected:
  // The fixture does not create this path: it is missing until MakeFolder or a first save makes
  // it, which lets a test see that a load leaves it missing.
  std::string Folder() const { return scratch.Join("vorplen"); }
  std::string File(const std::string& name = "scores") const { return Folder() + "/" + name; }
  StoragePlace Place() const { return PlaceIn(Folder()); }

  // A failed ASSERT leaves only this helper; the test is marked as failed but goes on.
  void MakeFolder() { ASSERT_EQ(mkdir(Folder().c_str(), 0700), 0); }

  // Starts a copy of the game: the defaults, then the file.
  KeepReport Start(ScoreKeeper& keeper, ScoreTable& table) {
    // The defaults must be in the table before the load, because a file that is missing or gives
    // no rows leaves the table as it was passed in.
    table = DefaultTable();
    return LoadScores(keeper, Place(), table.rows);
  }

  // Ends a game with this score and name, as name entry does, and saves.
  KeepReport Engrave(ScoreKeeper& keeper, ScoreTable& table, int32_t score, const char* name) {
    // The row goes into memory first, so it stays in the table even when the save fails. A save
    // that succeeds may also change the table, adding rows another copy has saved.
    EngraveRow(table, Row(score, name));
    return SaveScores(keeper, table.rows);
  }

  // The table a fresh copy of the game starts with.
  std::vector<std::string> RowsOnDisk() {
    // A new keeper and table take nothing over from the copy under test. This is a full load, so a
    // damaged file would be moved aside by it; the check on the message makes that a failure. With
    // no file, the result is the defaults.
    ScoreKeeper keeper;
    ScoreTable table;
    KeepReport report = Start(keeper, table);
    EXPECT_STREQ(report.message, "") << "the file on the disk is whole";
    return RowTexts(table);
  }

  ScratchFolder scratch;
};

// The variable, else HOME; a value that cannot be used is passed over for HOME, and the
// note says what was wrong with it (nothing when the rules went as they should).
TEST(ScorePlaces, FollowTheBaseDirectoryRulesAndSayWhatWasWrong) {
  const std::string deep = "/" + std::string(kPathCapacity, 'd');
  const std::string longest = "/" + std::string(kLongestFolder - 1 - 8, 'd');  // + "/vorplen"
  const std::string tooLong = longest + "d";
  struct Case {
    const char* variable;
    const char* home;
    std::string folder;  // empty: no place
    const char* note;
  };
  const Case cases[] = {
      {"/data", "/home/ann", "/data/vorplen", ""},
      {nullptr, "/home/ann", "/home/ann/.local/share/vorplen", ""},
      {"", "/home/ann", "/home/ann/.local/share/vorplen", ""},
      {"/data", nullptr, "/data/vorplen", ""},
      {"/data", "relative", "/data/vorplen", ""},
      {longest.c_str(), "/home/ann", longest + "/vorplen", ""},
      {"relative/data", "/home/ann", "/home/ann/.local/share/vorplen",
       "XDG_DATA_HOME is not an absolute path"},
      {deep.c_str(), "/home/ann", "/home/ann/.local/share/vorplen",
       "XDG_DATA_HOME is too long for a folder's path"},
      {tooLong.c_str(), "/home/ann", "/home/ann/.local/share/vorplen",
       "XDG_DATA_HOME is too long for a folder's path"},
      {nullptr, nullptr, "", "neither XDG_DATA_HOME nor HOME is set"},
      {"", "", "", "neither XDG_DATA_HOME nor HOME is set"},
      {nullptr, "home/ann", "", "XDG_DATA_HOME is not set and HOME is not an absolute path"},
      {"relative", "also/relative", "",
       "XDG_DATA_HOME is not an absolute path and HOME is not an absolute path"},
      {deep.c_str(), nullptr, "",
       "XDG_DATA_HOME is too long for a folder's path and HOME is not set"},
      {nullptr, deep.c_str(), "",
       "XDG_DATA_HOME is not set and HOME is too long for a folder's path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable ? c.variable : "(unset)").substr(0, 40) + " / " +
                 (c.home ? c.home : "(unset)"));
    StoragePlace place = PlaceFrom(kScoresPlaceRule, c.variable, c.home);
    EXPECT_EQ(place.known, !c.folder.empty());
    EXPECT_EQ(place.folder.text, c.folder);
    char note[kPlaceNoteCapacity];
    DescribePlace(place, note);
    EXPECT_STREQ(note, c.note);
  }
  EXPECT_STREQ(PlaceFrom(kSettingsPlaceRule, nullptr, "/home/ann").folder.text,
               "/home/ann/.config/vorplen");
}

// What the player reads at start-up about a place found otherwise than the rules intend.
TEST(ScorePlaces, ALoadSaysWhereTheTableIsKeptWhenAVariableWasPassedOver) {
  ScratchFolder home;
  struct Case {
    std::string variable;
    std::string home;
    KeepOutcome outcome;
    std::string message;
  };
  const Case cases[] = {
      {"data", home.Path(), KeepOutcome::Kept,
       "XDG_DATA_HOME is not an absolute path: the Hall of Gromble is kept in " + home.Path() +
           "/.local/share/vorplen instead"},
      {"", "", KeepOutcome::InMemoryOnly,
       "neither XDG_DATA_HOME nor HOME is set: the Hall of Gromble is kept in memory only"},
      {"", "home", KeepOutcome::InMemoryOnly,
       "XDG_DATA_HOME is not set and HOME is not an absolute path: the Hall of Gromble is kept "
       "in memory only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ScoreKeeper keeper;
    ScoreTable table = DefaultTable();
    KeepReport report = LoadScores(
        keeper, PlaceFrom(kScoresPlaceRule, c.variable.c_str(), c.home.c_str()), table.rows);
    EXPECT_EQ(report.outcome, c.outcome);
    EXPECT_EQ(report.message, c.message);
  }
}

TEST_F(ScoreKeepingTest, AMissingFileMeansTheDefaultsAndNothingIsWrittenUntilASave) {
  ScoreKeeper keeper;
  ScoreTable table;
  KeepReport report = Start(keeper, table);
  EXPECT_EQ(report.outcome, KeepOutcome::Kept);
  EXPECT_STREQ(report.message, "");
  EXPECT_EQ(RowTexts(table), DefaultRows());
  EXPECT_FALSE(PathExists(Folder())) << "a load makes no folder";

  // The first save makes the folders, private to the player, and nothing else stays.
  std::string dataHome = scratch.Join("new/share");
  // Loading again points the same keeper at another folder. Three levels of that path are missing,
  // so the save has to make new, share and vorplen in turn.
  report = LoadScores(keeper, PlaceIn(dataHome + "/vorplen"), table.rows);
  report = Engrave(keeper, table, 500, "ACE");
  ASSERT_EQ(report.outcome, KeepOutcome::Kept) << report.message;
  EXPECT_EQ(PathMode(scratch.Join("new")), 0700);
  EXPECT_EQ(PathMode(dataHome), 0700);
  EXPECT_EQ(PathMode(dataHome + "/vorplen"), 0700);
  // The lock file stays after a save, while a scores.new left behind would show here as a third
  // name.
  EXPECT_EQ(FolderNames(dataHome + "/vorplen"),
            (std::vector<std::string>{"scores", "scores.lock"}));
  EXPECT_EQ(ReadWholeFile(dataHome + "/vorplen/scores"), ScoresText(table));
}

TEST_F(ScoreKeepingTest, NowhereToKeepItLeavesTheTableInMemory) {
  ScoreKeeper keeper;
  ScoreTable table = DefaultTable();
  KeepReport report = LoadScores(keeper, PlaceFrom(kScoresPlaceRule, nullptr, nullptr), table.rows);
  EXPECT_EQ(report.outcome, KeepOutcome::InMemoryOnly);
  EXPECT_NE(report.message[0], '\0') << "said at start-up";
  report = Engrave(keeper, table, 9000, "ACE");
  EXPECT_EQ(report.outcome, KeepOutcome::InMemoryOnly);
  EXPECT_STREQ(report.message, "") << "said once, at start-up";
  EXPECT_EQ(RowTexts(table)[1], "9000 ACE");
}

// What a damaged file leaves behind: its readable rows in the table (and written in its
// place, so the next start sees them), the file itself moved aside, one line about it.
struct DamagedFileCase {
  const char* what;
  // Called once the game's folder exists; puts a file, a folder or a FIFO at the path of the
  // scores file.
  void (*make)(const std::string& path);
  std::vector<std::string> rowsKept;  // empty: the defaults
  bool asPlayer;                      // the case needs file modes to count
};

void MakeCutShort(const std::string& path) {
  WriteWholeFile(path, kHeader + "9000 \"ACE\"\n8000 \"BO");
}
void MakeRandomBytes(const std::string& path) {
  std::mt19937 random(5);
  std::string noise;
  for (int i = 0; i < 3000; ++i) noise.push_back(static_cast<char>(random()));
  WriteWholeFile(path, noise);
}
void MakeLaterVersion(const std::string& path) {
  WriteWholeFile(path, "vorplen scores 7\n9000 \"ACE\"\nend\n");
}
void MakeAbsurdScores(const std::string& path) {
  WriteWholeFile(path, kHeader + "99999999999999999999 \"BIG\"\n-4 \"NEG\"\n9000 \"ACE\"\n" + kEnd);
}
void MakeBadNames(const std::string& path) {
  WriteWholeFile(
      path, kHeader + "9500 \"" + std::string(40, 'X') + "\"\n9000 \"ACE\"\n8000 \"a-b\"\n" + kEnd);
}
void MakeNulBytes(const std::string& path) {
  WriteWholeFile(path,
                 kHeader + std::string("9500 \"X\0Y\"\n\0\0\0\n", 15) + "9000 \"ACE\"\n" + kEnd);
}
void MakeCrlf(const std::string& path) {
  WriteWholeFile(path, "vorplen scores 1\r\n9000 \"ACE\"\r\n8000 \"BOB\"\r\nend\r\n");
}
void MakeTenMegabytes(const std::string& path) {
  std::string text = kHeader + "9000 \"ACE\"\n8000 \"BOB\"\n";
  text.resize(10 * 1024 * 1024, 'x');
  WriteWholeFile(path, text);
}
void MakeFolderInItsPlace(const std::string& path) {
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  WriteWholeFile(path + "/inside", "kept\n");
}
void MakeFifoInItsPlace(const std::string& path) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}
void MakeUnreadable(const std::string& path) {
  WriteWholeFile(path, kHeader + "9000 \"ACE\"\n" + kEnd);
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
}

TEST_F(ScoreKeepingTest, ADamagedFileKeepsItsReadableRowsAndIsMovedAside) {
  const DamagedFileCase cases[] = {
      {"cut short", MakeCutShort, {"9000 ACE"}, false},
      {"random bytes", MakeRandomBytes, {}, false},
      {"a later version", MakeLaterVersion, {}, false},
      {"absurd and overflowing scores", MakeAbsurdScores, {"9000 ACE"}, false},
      {"names too long or with other characters", MakeBadNames, {"9000 ACE"}, false},
      {"NUL bytes", MakeNulBytes, {"9000 ACE"}, false},
      {"CRLF line ends", MakeCrlf, {"9000 ACE", "8000 BOB"}, false},
      {"10 MB", MakeTenMegabytes, {"9000 ACE", "8000 BOB"}, false},
      {"a folder in its place", MakeFolderInItsPlace, {}, false},
      {"a FIFO in its place", MakeFifoInItsPlace, {}, false},
      {"no read permission", MakeUnreadable, {}, true},
  };
  for (const DamagedFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own folder: a scores.damaged left by an earlier case would send the next
    // file to a numbered name, and the lstat below would look at the wrong one.
    ScratchFolder caseFolder;
    std::string folder = caseFolder.Join("vorplen");
    std::string path = folder + "/scores";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    c.make(path);
    struct stat before;
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    // An empty string means the bytes are not compared later. A folder has none to read, and
    // reading the FIFO would wait for a writer.
    std::string bytesBefore = S_ISREG(before.st_mode) && !c.asPlayer ? ReadWholeFile(path) : "";

    // The expectations are inside the lambda so that they run as the same user as the load,
    // whether it is called directly or through RunAsPlayer.
    auto load = [&] {
      ScoreKeeper keeper;
      ScoreTable table = DefaultTable();
      KeepReport report = LoadScores(keeper, PlaceIn(folder), table.rows);
      EXPECT_EQ(report.outcome, KeepOutcome::Kept);
      std::string message = report.message;
      EXPECT_NE(message.find("damaged"), std::string::npos) << message;
      EXPECT_NE(message.find(path + ".damaged"), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
      std::vector<std::string> expected = c.rowsKept.empty() ? DefaultRows() : c.rowsKept;
      EXPECT_EQ(RowTexts(table), expected);

      // Moved aside as it was, and a second start finds the same table without a word.
      struct stat aside;
      ASSERT_EQ(lstat((path + ".damaged").c_str(), &aside), 0);
      EXPECT_EQ(aside.st_mode & S_IFMT, before.st_mode & S_IFMT);
      // A rename keeps the inode number, so equal numbers show that the entry itself was moved and
      // not copied.
      EXPECT_EQ(aside.st_ino, before.st_ino);
      // This start meets either the rewritten file or, when no row could be read, no file at all;
      // both must load without a message.
      ScoreKeeper again;
      ScoreTable next = DefaultTable();
      KeepReport second = LoadScores(again, PlaceIn(folder), next.rows);
      EXPECT_STREQ(second.message, "");
      EXPECT_EQ(RowTexts(next), expected);
      EXPECT_EQ(PathExists(path), !c.rowsKept.empty()) << "only rows read are written back";
    };
    if (c.asPlayer) {
      RunAsPlayer(caseFolder.Path(), load);
    } else {
      load();
    }
    if (!bytesBefore.empty()) {
      EXPECT_EQ(ReadWholeFile(path + ".damaged"), bytesBefore);
    }
  }
}

// The names are tried in the order scores.damaged, scores.damaged.1, scores.damaged.2. The first
// two are taken, so the new file gets the third.
TEST_F(ScoreKeepingTest, AFileAlreadySetAsideIsNeverReplaced) {
  MakeFolder();
  WriteWholeFile(File("scores.damaged"), "the first damaged file\n");
  WriteWholeFile(File("scores.damaged.1"), "the second\n");
  WriteWholeFile(File(), "the third\n");
  ScoreKeeper keeper;
  ScoreTable table;
  KeepReport report = Start(keeper, table);
  EXPECT_NE(std::string(report.message).find(File("scores.damaged.2")), std::string::npos)
      << report.message;
  EXPECT_EQ(ReadWholeFile(File("scores.damaged")), "the first damaged file\n");
  EXPECT_EQ(ReadWholeFile(File("scores.damaged.1")), "the second\n");
  EXPECT_EQ(ReadWholeFile(File("scores.damaged.2")), "the third\n");
  EXPECT_EQ(RowTexts(table), DefaultRows());
}

// Two copies started from the same table: each save keeps what the other engraved, and
// the rows both started with stay single.
TEST_F(ScoreKeepingTest, SavesMergeWhatEachCopyEngraved) {
  ScoreKeeper first, second;
  ScoreTable firstTable, secondTable;
  // Both copies load before either saves, so the second learns of 5000 ACE only through its own
  // save.
  Start(first, firstTable);
  Start(second, secondTable);

  ASSERT_EQ(Engrave(first, firstTable, 5000, "ACE").outcome, KeepOutcome::Kept);
  ASSERT_EQ(Engrave(second, secondTable, 4500, "BOB").outcome, KeepOutcome::Kept);
  std::vector<std::string> both = {"777770 wexo", "5000 ACE",  "4800 wexo", "4600 wexo",
                                   "4500 BOB",    "4400 wexo", "4200 wexo", "4000 wexo",
                                   "3800 wexo",   "3600 wexo"};
  EXPECT_EQ(RowTexts(secondTable), both) << "the second copy's table now holds the first one's row";
  EXPECT_EQ(RowsOnDisk(), both);

  // The same row engraved by both copies is two games, so two rows.
  ASSERT_EQ(Engrave(first, firstTable, 3700, "CAT").outcome, KeepOutcome::Kept);
  ASSERT_EQ(Engrave(second, secondTable, 3700, "CAT").outcome, KeepOutcome::Kept);
  // The first CAT makes eleven rows and pushes out 3600. The second makes eleven again, and now
  // one of the two equal CAT rows is the lowest, so a single one is left.
  std::vector<std::string> after = {"777770 wexo", "5000 ACE",  "4800 wexo", "4600 wexo",
                                    "4500 BOB",    "4400 wexo", "4200 wexo", "4000 wexo",
                                    "3800 wexo",   "3700 CAT"};
  EXPECT_EQ(RowsOnDisk(), after) << "the second CAT pushed the lowest rows out, as a game would";
  EXPECT_EQ(RowTexts(secondTable), after);

  // A save with nothing new only brings the copy up to date.
  ASSERT_EQ(SaveScores(first, firstTable.rows).outcome, KeepOutcome::Kept);
  EXPECT_EQ(RowTexts(firstTable), after);
  // The first copy never engraved BOB, so finding the row at index 4, just below 4600, shows that
  // the save brought it in from the file.
  EXPECT_EQ(FindRow(firstTable, Row(4500, "BOB")), 4);
}

// A folder the game may not write to: the save fails and says so, the table stays in
// memory, and once the folder can be written again one save writes every row.
TEST_F(ScoreKeepingTest, AReadOnlyFolderFailsTheSaveAndALaterSaveWritesEveryRow) {
  MakeFolder();
  // Folder modes do not hold root back, so the body runs as the player for the chmod to matter.
  RunAsPlayer(scratch.Path(), [&] {
    ScoreKeeper keeper;
    ScoreTable table;
    Start(keeper, table);
    ASSERT_EQ(Engrave(keeper, table, 9000, "ACE").outcome, KeepOutcome::Kept);
    std::string before = ReadWholeFile(File());

    // Mode 0500 still lets the game enter the folder and read the file, but not create, rename or
    // remove anything in it.
    ASSERT_EQ(chmod(Folder().c_str(), 0500), 0);
    KeepReport report = Engrave(keeper, table, 8000, "BOB");
    EXPECT_EQ(report.outcome, KeepOutcome::Failed);
    std::string message = report.message;
    // rfind with position 0 tests for a prefix: the message must begin with this text and may go
    // on with details.
    EXPECT_EQ(message.rfind(kCouldNotSaveScores, 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_EQ(ReadWholeFile(File()), before) << "the old table stands";
    report = Engrave(keeper, table, 7000, "CAT");
    EXPECT_EQ(report.outcome, KeepOutcome::Failed);
    EXPECT_EQ(RowTexts(table)[1], "9000 ACE");
    EXPECT_EQ(RowTexts(table)[2], "8000 BOB");
    EXPECT_EQ(RowTexts(table)[3], "7000 CAT");

    ASSERT_EQ(chmod(Folder().c_str(), 0700), 0);
    // The copy shows what the table would be with no disk involved. With DOT it holds 777770,
    // 9000, 8000, 7000, 6000 and the defaults from 4800 to 4000; the merge must give the same,
    // with ACE, already in the file, not doubled.
    ScoreTable inMemory = table;
    report = Engrave(keeper, table, 6000, "DOT");
    ASSERT_EQ(report.outcome, KeepOutcome::Kept) << report.message;
    EngraveRow(inMemory, Row(6000, "DOT"));
    EXPECT_EQ(RowTexts(table), RowTexts(inMemory));
    EXPECT_EQ(RowsOnDisk(), RowTexts(inMemory));
    EXPECT_EQ(FolderNames(Folder()), (std::vector<std::string>{"scores", "scores.lock"}));
  });
}

TEST_F(ScoreKeepingTest, ASaveThatCannotMakeItsFolderFailsAndKeepsTheTable) {
  // A plain file at this path stops mkdir even for root, so this test needs no change of user.
  WriteWholeFile(Folder(), "a file where the folder should be\n");
  ScoreKeeper keeper;
  ScoreTable table;
  Start(keeper, table);
  KeepReport report = Engrave(keeper, table, 9000, "ACE");
  EXPECT_EQ(report.outcome, KeepOutcome::Failed);
  EXPECT_EQ(std::string(report.message).rfind(kCouldNotSaveScores, 0), 0u) << report.message;
  EXPECT_EQ(RowTexts(table)[1], "9000 ACE");
  EXPECT_EQ(ReadWholeFile(Folder()), "a file where the folder should be\n");
}

// Damage that appears while the game runs is set aside by the next save, which keeps
// the rows it can read and adds this copy's own.
TEST_F(ScoreKeepingTest, ASaveSetsAsideAFileDamagedSinceTheLoad) {
  ScoreKeeper keeper;
  ScoreTable table;
  Start(keeper, table);
  ASSERT_EQ(Engrave(keeper, table, 9000, "ACE").outcome, KeepOutcome::Kept);
  // EVE's row is good, the other has a control character in its name, and the end line is missing.
  WriteWholeFile(File(), kHeader + "9500 \"EVE\"\n9000 \"A\x01\"\n");
  KeepReport report = Engrave(keeper, table, 8000, "BOB");
  ASSERT_EQ(report.outcome, KeepOutcome::Kept) << report.message;
  EXPECT_NE(std::string(report.message).find("damaged"), std::string::npos);
  // 9000 ACE and the defaults are gone although the table still held them: this copy had saved
  // them before, so their absence from the file stands. Only 8000 BOB is new since the last save
  // and is added.
  EXPECT_EQ(RowsOnDisk(), (std::vector<std::string>{"9500 EVE", "8000 BOB"}));
  EXPECT_TRUE(PathExists(File("scores.damaged")));
}

// Links in the game's folder. The lock is the game's own file: a link or anything but a
// plain file in its place is never followed or created through, and the save fails
// saying why. The scores file is the player's: a link to a file is written through (the
// file it leads to is replaced, beside itself, and the link stays); a link that leads to
// no file is refused.
TEST_F(ScoreKeepingTest, LinksAreWrittenThroughOrRefusedButTheLockIsNeverFollowed) {
  struct Case {
    const char* what;
    const char* name;     // in the game's folder: a link to `elsewhere`, or a FIFO
    bool targetExists;    // `elsewhere` exists before the save
    bool fifo;            // a FIFO stands at `name` instead of a link
    const char* refusal;  // empty: the save works
  };
  const Case cases[] = {
      {"the lock links to a file elsewhere", "scores.lock", true, false,
       "it is a symbolic link, which the game never follows"},
      {"the lock links to nothing", "scores.lock", false, false,
       "it is a symbolic link, which the game never follows"},
      {"the lock is a FIFO", "scores.lock", false, true, "it is not a plain file"},
      {"the scores link to a file elsewhere", "scores", true, false, ""},
      {"the scores link to nothing", "scores", false, false,
       "scores is a symbolic link that leads to no file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder caseFolder;
    std::string folder = caseFolder.Join("vorplen");
    std::string other = caseFolder.Join("elsewhere");
    std::string target = other + "/file";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(other.c_str(), 0700), 0);
    const std::string before = kHeader + "9500 \"EVE\"\n" + kEnd;
    if (c.targetExists) WriteWholeFile(target, before);
    std::string path = folder + "/" + c.name;
    if (c.fifo) {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else {
      ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    }

    ScoreKeeper keeper;
    ScoreTable table = DefaultTable();
    LoadScores(keeper, PlaceIn(folder), table.rows);
    KeepReport report = Engrave(keeper, table, 5000, "ACE");
    struct stat status;
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_EQ(S_ISLNK(status.st_mode), !c.fifo) << "what stood there still stands";
    EXPECT_EQ(PathExists(target), c.targetExists) << "nothing is made where a link leads";
    if (c.refusal[0] != '\0') {
      EXPECT_EQ(report.outcome, KeepOutcome::Failed);
      std::string message = report.message;
      EXPECT_EQ(message.rfind(kCouldNotSaveScores, 0), 0u) << message;
      EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
      if (c.targetExists) {
        EXPECT_EQ(ReadWholeFile(target), before);
      }
      continue;
    }
    ASSERT_EQ(report.outcome, KeepOutcome::Kept) << report.message;
    EXPECT_EQ(ReadWholeFile(target), ScoresText(table));
    EXPECT_EQ(FolderNames(other), std::vector<std::string>{"file"});
    EXPECT_EQ(RowTexts(table), (std::vector<std::string>{"9500 EVE", "5000 ACE"}))
        << "what the file it leads to held was read";
    ScoreKeeper next;
    ScoreTable restarted = DefaultTable();
    LoadScores(next, PlaceIn(folder), restarted.rows);
    EXPECT_EQ(RowTexts(restarted), RowTexts(table));
  }

  // A link to a folder reads as damage, as a folder in its place does: the link itself is
  // set aside at the start, and what it leads to stays as it was.
  MakeFolder();
  std::string elsewhere = scratch.Join("a folder");
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
  ASSERT_EQ(symlink(elsewhere.c_str(), File().c_str()), 0);
  ScoreKeeper keeper;
  ScoreTable table;
  KeepReport report = Start(keeper, table);
  EXPECT_NE(std::string(report.message).find(File("scores.damaged")), std::string::npos)
      << report.message;
  struct stat aside;
  ASSERT_EQ(lstat(File("scores.damaged").c_str(), &aside), 0);
  EXPECT_TRUE(S_ISLNK(aside.st_mode));
  EXPECT_TRUE(PathExists(elsewhere));
  ASSERT_EQ(Engrave(keeper, table, 5000, "ACE").outcome, KeepOutcome::Kept);
  EXPECT_EQ(ReadWholeFile(File()), ScoresText(table));
}

// ---- Saving off the game's thread

constexpr int kSettleMilliseconds = 10000;  // far longer than any save here takes

// The game's side of the saver: a table handed over, taken back on a later frame.
class ScoreSavingTest : public ScoreKeepingTest {
 protected:
  void SetUp() override {
    reports = std::tmpfile();
    saver = std::make_unique<KeptSaver>(reports);
    table = DefaultTable();
    saver->LoadScores(Place(), table);
  }
  void TearDown() override {
    saver.reset();
    std::fclose(reports);
  }

  // Engraves a row into the game's table, as name entry does, and hands it over.
  void EngraveAndHand(int32_t score, const char* name) {
    EngraveRow(table, Row(score, name));
    saver->HandScores(table);
  }

  // Another copy of the game, saving a row of its own.
  void AnotherCopyEngraves(int32_t score, const char* name) {
    ScoreKeeper keeper;
    ScoreTable other;
    Start(keeper, other);
    ASSERT_EQ(Engrave(keeper, other, score, name).outcome, KeepOutcome::Kept);
  }

  // The frame after the saves settled: what came back, if anything.
  bool SettleAndTake(KeepOutcome& outcome) {
    EXPECT_TRUE(saver->Settle(kSettleMilliseconds));
    return saver->TakeScores(table, outcome);
  }

  FILE* reports = nullptr;
  std::unique_ptr<KeptSaver> saver;
  ScoreTable table;
};

// A table handed over is saved while the game goes on: nothing comes back while the
// disk is busy (here: another copy holds the lock), and what comes back is the table
// merged with the other copy's rows, with the row the game engraved meanwhile too. The
// second row, handed over while the first save was still at the disk, is saved once,
// after the game took the first outcome.
TEST_F(ScoreSavingTest, AHandedTableComesBackMergedWithWhatTheGameDidMeanwhile) {
  AnotherCopyEngraves(9000, "EVE");
  FileLock busy{-1};
  ASSERT_EQ(TakeFileLock(File("scores.lock").c_str(), false, busy), 0);
  EngraveAndHand(5000, "ACE");
  KeepOutcome outcome = KeepOutcome::Failed;
  EXPECT_FALSE(saver->TakeScores(table, outcome)) << "no save can have finished";
  EngraveAndHand(4500, "BOB");
  ReleaseFileLock(busy);

  ASSERT_TRUE(SettleAndTake(outcome));
  EXPECT_EQ(outcome, KeepOutcome::Kept);
  std::vector<std::string> merged = {"777770 wexo", "9000 EVE", "5000 ACE",  "4800 wexo",
                                     "4600 wexo",   "4500 BOB", "4400 wexo", "4200 wexo",
                                     "4000 wexo",   "3800 wexo"};
  EXPECT_EQ(RowTexts(table), merged);
  while (SettleAndTake(outcome)) EXPECT_EQ(outcome, KeepOutcome::Kept);
  EXPECT_EQ(RowTexts(table), merged);
  EXPECT_EQ(RowsOnDisk(), merged) << "every row once";
}

// A save that fails comes back as failed with the game's table as it was; the next save
// that works writes every row.
TEST_F(ScoreSavingTest, AFailedSaveComesBackFailedAndTheNextCarriesEveryRow) {
  WriteWholeFile(Folder(), "a file where the folder should be\n");
  EngraveAndHand(5000, "ACE");
  KeepOutcome outcome = KeepOutcome::Kept;
  ASSERT_TRUE(SettleAndTake(outcome));
  EXPECT_EQ(outcome, KeepOutcome::Failed);
  EXPECT_EQ(RowTexts(table)[1], "5000 ACE");
  std::fflush(reports);
  EXPECT_GT(std::ftell(reports), 0) << "the worker said why on its report stream";

  ASSERT_EQ(unlink(Folder().c_str()), 0);
  EngraveAndHand(4500, "BOB");
  ASSERT_TRUE(SettleAndTake(outcome));
  EXPECT_EQ(outcome, KeepOutcome::Kept);
  EXPECT_EQ(RowsOnDisk(), RowTexts(table));
  EXPECT_EQ(RowTexts(table)[1], "5000 ACE");
  EXPECT_EQ(RowTexts(table)[4], "4500 BOB");
}

// Quitting saves what was handed over even when the game never took the last outcome,
// merged with what another copy wrote in between, and every row once.
TEST_F(ScoreSavingTest, QuittingSavesWhatWasHandedOverThoughNoOutcomeWasTaken) {
  EngraveAndHand(5000, "ACE");
  ASSERT_TRUE(saver->Settle(kSettleMilliseconds));
  AnotherCopyEngraves(9000, "EVE");
  EngraveAndHand(4500, "BOB");
  ASSERT_TRUE(saver->Finish(kSettleMilliseconds));
  EXPECT_FALSE(saver->ScoresUnsaved());
  EXPECT_EQ(RowsOnDisk(), (std::vector<std::string>{
                              "777770 wexo", "9000 EVE", "5000 ACE", "4800 wexo", "4600 wexo",
                              "4500 BOB", "4400 wexo", "4200 wexo", "4000 wexo", "3800 wexo"}));
}

TEST_F(ScoreKeepingTest, TheScoresCommandPrintsPositionScoreAndName) {
  ScoreKeeper keeper;
  ScoreTable table;
  Start(keeper, table);
  Engrave(keeper, table, 500, "ACE");
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  FILE* err = tmpfile();
  EXPECT_EQ(PrintHallOfGromble(Place(), DefaultTable().rows, out, err), 0);
  // Closing the stream brings text and size up to date, so it must come before they are used. The
  // buffer then belongs to the caller and is freed below.
  std::fclose(out);
  std::string printed(text, size);
  std::free(text);
  EXPECT_EQ(printed,
            " 1   777770  wexo\n 2     4800  wexo\n 3     4600  wexo\n 4     4400  wexo\n"
            " 5     4200  wexo\n 6     4000  wexo\n 7     3800  wexo\n 8     3600  wexo\n"
            " 9      500  ACE\n");
  EXPECT_EQ(std::ftell(err), 0) << "nothing to say on stderr";
  std::fclose(err);
}

TEST_F(ScoreKeepingTest, ResettingMovesTheFileAsideAsOld) {
  FILE* out = tmpfile();
  FILE* err = tmpfile();
  EXPECT_EQ(ResetHallOfGromble(Place(), out, err), 0) << "nothing saved yet is nothing to reset";

  // The second round finds scores.old taken and must use scores.old.1. The scores 500 and 501 make
  // the two files differ, so a mix-up would show.
  for (int reset = 0; reset < 2; ++reset) {
    ScoreKeeper keeper;
    ScoreTable table;
    Start(keeper, table);
    Engrave(keeper, table, 500 + reset, "ACE");
    std::string saved = ReadWholeFile(File());
    EXPECT_EQ(ResetHallOfGromble(Place(), out, err), 0);
    EXPECT_FALSE(PathExists(File()));
    EXPECT_EQ(ReadWholeFile(File(reset == 0 ? "scores.old" : "scores.old.1")), saved);
    EXPECT_EQ(RowsOnDisk(), DefaultRows());
  }
  EXPECT_EQ(std::ftell(err), 0);
  std::fclose(out);
  std::fclose(err);
}

}  // namespace
