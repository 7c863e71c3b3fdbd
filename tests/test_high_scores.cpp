// The Hall of Gromble: its defaults, which scores qualify, where a new score goes,
// typing its name, and handing the table over to be kept once it is engraved.

#include <cstring>
#include <string>

#include "game/high_scores.h"
#include "game/keys.h"
#include "tests/enemy_world.h"
#include "tests/support/logic_fixture.h"

using namespace enemy_world;

namespace {

struct ScoreRows {
  HighScoreEntry rows[kHighScoreRows];
};

class HighScoreTest : public LogicTest {
 protected:
  // Ends a game with the given score in name entry, as the game-over frame does.
  void EnterScore(int32_t score) {
    // The score has to be in place first, as the two calls below take it from the player. A failed
    // assertion leaves only this helper, not the test that called it.
    game->player.score = score;
    ASSERT_TRUE(QualifiesForHighScore(*game)) << score;
    BeginNameEntry(*game);
  }

  // Sends presses without releases, straight to name entry and past OnKey, so no debug key acts on
  // them.
  void Type(const std::string& keys) {
    for (char key : keys) NameEntryKey(*game, key, true);
  }

  void Confirm() { NameEntryKey(*game, kKeyEnter, true); }
};

TEST_F(HighScoreTest, DefaultsFillEightRowsUnderTheTopScore) {
  // The last two rows are empty with a score of 0, which is why any score above 0 gets in at
  // first.
  const int32_t expected[kHighScoreRows] = {777770, 4800, 4600, 4400, 4200, 4000, 3800, 3600, 0, 0};
  for (int row = 0; row < kHighScoreRows; ++row) {
    EXPECT_EQ(game->hall.rows[row].score, expected[row]) << "row " << row;
    EXPECT_STREQ(game->hall.rows[row].name, row < 8 ? "wexo" : "") << "row " << row;
  }
  EXPECT_EQ(game->hall.highlightRow, -1);
  EXPECT_STREQ(game->nameEntry.Name(), "");
}

TEST_F(HighScoreTest, OnlyScoresAboveTheLastRowQualify) {
  struct Case {
    int32_t score;
    bool qualifies;
  };
  for (const Case& c : {Case{0, false}, Case{-10, false}, Case{1, true}, Case{10, true}}) {
    game->player.score = c.score;
    EXPECT_EQ(QualifiesForHighScore(*game), c.qualifies) << c.score;
  }
  // Row 8 still holds 0 here, yet 3000 is refused: the last row alone decides.
  game->hall.rows[9].score = 3000;
  game->player.score = 3000;
  EXPECT_FALSE(QualifiesForHighScore(*game)) << "equal to the last row is not enough";
}

TEST_F(HighScoreTest, NewScoreGoesBelowGreaterScoresAndAboveItsEquals) {
  struct Case {
    int32_t score, row;
  };
  // A score stops below the last row that is strictly greater. So 3600 takes row 7 from its equal,
  // 3601 takes the same row because 3800 in row 6 is greater, and 10 takes row 8, the first of the
  // empty ones.
  const Case cases[] = {
      {10, 8}, {3600, 7}, {3601, 7}, {4800, 1}, {4801, 1}, {777770, 0}, {777771, 0},
  };
  for (const Case& c : cases) {
    // Each case needs the default table, a mode other than name entry and an empty sound queue, or
    // the checks below could pass on what the case before left.
    game->hall = HallOfGromble();
    game->screen.mode = GameMode::GameOver;
    TakeSounds(*game);
    EnterScore(c.score);
    EXPECT_EQ(game->screen.mode, GameMode::NameEntry);
    EXPECT_TRUE(Heard(TakeSounds(*game), SND_HighScore1));
    EXPECT_EQ(game->hall.highlightRow, c.row) << c.score;
    EXPECT_EQ(game->hall.rows[c.row].score, c.score);
  }
}

TEST_F(HighScoreTest, InsertingMovesTheRowsBelowDownAndDropsTheLast) {
  EnterScore(4800);
  const int32_t expected[kHighScoreRows] = {777770, 4800, 4800, 4600, 4400,
                                            4200,   4000, 3800, 3600, 0};
  for (int row = 0; row < kHighScoreRows; ++row) {
    EXPECT_EQ(game->hall.rows[row].score, expected[row]) << "row " << row;
  }
  // The older 4800 moved from row 1 to row 2 and took its name along.
  EXPECT_STREQ(game->hall.rows[2].name, "wexo");
}

TEST_F(HighScoreTest, TwoGamesOfTenPointsStackTheLaterOneAbove) {
  EnterScore(10);
  Type("AL");
  Confirm();
  EXPECT_EQ(game->screen.mode, GameMode::Attract);
  EXPECT_EQ(game->screen.attractPage, 0);
  EXPECT_EQ(game->hall.rows[8].score, 10);
  EXPECT_STREQ(game->hall.rows[8].name, "AL");

  // The last row is still 0 at this point, so a second 10 qualifies. Once AL's row has moved down
  // to row 9, a third would not, being merely equal to it.
  EnterScore(10);
  EXPECT_EQ(game->hall.highlightRow, 8);
  EXPECT_EQ(game->hall.rows[9].score, 10);
  EXPECT_STREQ(game->hall.rows[9].name, "AL");
}

TEST_F(HighScoreTest, NameTakesLettersDigitsAndSpacesUpToThirtyTwo) {
  EnterScore(500);
  struct Case {
    int key;
    bool added;
  };
  const Case cases[] = {
      {'A', true},  {'Z', true},  {'0', true}, {'9', true},  {' ', true},
      {'a', false}, {'.', false}, {96, false}, {105, false}, {'@', false},
  };
  for (const Case& c : cases) {
    int32_t before = game->nameEntry.Length();
    // A press that adds a letter also returns false, just like one that is ignored. Only the
    // length shows the difference.
    EXPECT_FALSE(NameEntryKey(*game, c.key, true)) << "key " << c.key << " is not taken";
    EXPECT_EQ(game->nameEntry.Length(), before + (c.added ? 1 : 0)) << "key " << c.key;
  }
  EXPECT_STREQ(game->nameEntry.Name(), "AZ09 ");
  // Five characters are already in, so 27 of the 40 fit and the rest are dropped.
  Type(std::string(40, 'Q'));
  EXPECT_EQ(game->nameEntry.Length(), 32);
  EXPECT_EQ(std::strlen(game->nameEntry.Name()), 32u);
  Confirm();
  EXPECT_EQ(std::string(game->hall.rows[game->hall.highlightRow].name),
            "AZ09 " + std::string(27, 'Q'));
}

TEST_F(HighScoreTest, DebugLetterKeysStillActWhileTyping) {
  game->screen.debugKeys = true;
  EnterScore(500);
  bool debugBefore = game->screen.showDebug;
  // These go through OnKey, which passes the key on to the debug keys after name entry has seen
  // it, since name entry does not claim letters.
  OnKey(*game, 'F', true);
  OnKey(*game, 'E', true);
  EXPECT_STREQ(game->nameEntry.Name(), "FE");
  EXPECT_NE(game->screen.showDebug, debugBefore);
  EXPECT_STREQ(game->messages.center, "Test Message");
  Type(std::string(40, 'Q'));
  // The name is full, so this F adds no letter, but it switches the debug display a second time
  // and so back to where it began.
  OnKey(*game, 'F', true);
  EXPECT_EQ(game->screen.showDebug, debugBefore) << "a full name still lets F act";
  EXPECT_EQ(game->nameEntry.Length(), 32);
}

TEST_F(HighScoreTest, BackspaceAndReleasesAreTakenAndEditSafely) {
  EnterScore(500);
  // True means that the key goes no further. Backspace is claimed even when there is nothing to
  // delete, and so is the release of any key tried here.
  EXPECT_TRUE(NameEntryKey(*game, kKeyBackspace, true)) << "on an empty name";
  EXPECT_EQ(game->nameEntry.Length(), 0);
  Type("ABC");
  EXPECT_TRUE(NameEntryKey(*game, kKeyBackspace, true));
  EXPECT_STREQ(game->nameEntry.Name(), "AB");
  EXPECT_TRUE(NameEntryKey(*game, 'X', false));
  EXPECT_STREQ(game->nameEntry.Name(), "AB");
  EXPECT_TRUE(NameEntryKey(*game, kKeyEnter, false)) << "a release of Enter stores nothing";
  EXPECT_EQ(game->screen.mode, GameMode::NameEntry);
}

TEST_F(HighScoreTest, AnEmptyNameIsStoredEmpty) {
  EnterScore(4800);
  // The new row shows the name that stood there before until Enter is pressed, so confirming has
  // to write the name even when it is empty.
  ASSERT_STREQ(game->hall.rows[1].name, "wexo");
  Confirm();
  EXPECT_STREQ(game->hall.rows[1].name, "");
  EXPECT_EQ(game->hall.rows[1].score, 4800);
  EXPECT_EQ(game->hall.highlightRow, 1) << "the new row stays highlighted";
}

TEST_F(HighScoreTest, TheSecondEntryStartsWithTheFirstName) {
  EnterScore(1000);
  Type("BOB");
  Confirm();
  EnterScore(2000);
  // The typed name outlives its entry, and new letters are added after it: BOB and X give BOBX.
  EXPECT_STREQ(game->nameEntry.Name(), "BOB");
  EXPECT_EQ(game->nameEntry.Length(), 3);
  Type("X");
  Confirm();
  EXPECT_STREQ(game->hall.rows[game->hall.highlightRow].name, "BOBX");
}

TEST_F(HighScoreTest, AScoreThatBeatsNoRowGetsNoRowAndEnterStoresNothing) {
  game->hall.rows[8].score = 200;
  game->hall.rows[9].score = 100;
  game->player.score = 50;
  // Called directly, because EnterScore would fail on a score that does not qualify.
  BeginNameEntry(*game);
  EXPECT_EQ(game->hall.highlightRow, -1);
  Type("EVE");
  // With the highlight at -1 there is no row to write to. Enter must still close name entry and
  // return to the attract screen.
  Confirm();
  EXPECT_EQ(game->screen.mode, GameMode::Attract);
  for (int row = 0; row < kHighScoreRows; ++row) {
    EXPECT_STRNE(game->hall.rows[row].name, "EVE") << "row " << row;
    EXPECT_NE(game->hall.rows[row].score, 50) << "row " << row;
  }
}

// What the game's save brings back on a later frame, as its imports say it.
struct SaveAnswer {
  SaveNews news;
  ScoreRows rows;  // the table as the save merged it, when it finished
};
// Kept outside the fixture because the import that reads it is a plain function with no access to
// the test.
SaveAnswer saveAnswer;

// Writes into the caller's rows only when the save finished. The news is cleared once taken, so
// one save is answered on one frame only.
SaveNews AnswerTable(HighScoreEntry (&table)[kHighScoreRows]) {
  if (saveAnswer.news == SaveNews::Finished) {
    for (int row = 0; row < kHighScoreRows; ++row) table[row] = saveAnswer.rows.rows[row];
  }
  SaveNews news = saveAnswer.news;
  saveAnswer.news = SaveNews::None;
  return news;
}

// The outcome of the table's save, taken on the next frame: a table merged with another
// copy's rows replaces the game's and the highlight follows the engraved row; a failed
// save says so on the status line and leaves the table as it was; no news changes
// nothing.
TEST_F(HighScoreTest, TheSavesOutcomeComesBackOnTheNextFrame) {
  struct Case {
    const char* what;
    SaveNews news;
    int32_t rowAbove;  // a row another copy engraved above ACE's, or 0
    int32_t highlight;
    const char* status;
  };
  const Case cases[] = {
      {"kept, with another copy's row above", SaveNews::Finished, 4700, 3, ""},
      {"kept as it was", SaveNews::Finished, 0, 2, ""},
      {"failed", SaveNews::Failed, 0, 2, kHallOfGrombleNotSaved},
      {"not yet", SaveNews::None, 0, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts again from the default table and a count of no saves. The imports are set
    // afterwards, on the game that this leaves in place.
    SetUp();
    GameImports imports = LogicTestImports();
    imports.takeKeptHighScores = AnswerTable;
    game->imports = &imports;
    EnterScore(4700);
    Type("ACE");
    Confirm();
    // 4700 goes below 4800 in row 1 and above 4600, hence row 2.
    ASSERT_EQ(game->hall.highlightRow, 2);
    EXPECT_EQ(importCalls.highScoreKeeps, 1) << "handed over once";
    for (int row = 0; row < kHighScoreRows; ++row) saveAnswer.rows.rows[row] = game->hall.rows[row];
    if (c.rowAbove != 0) {
      // Moves the rows down from the bottom up, so that none is overwritten before it is copied.
      // Row 2 becomes free for EVE and ACE's row ends at 3.
      for (int row = kHighScoreRows - 1; row > 2; --row) {
        saveAnswer.rows.rows[row] = saveAnswer.rows.rows[row - 1];
      }
      // EVE's score equals ACE's, so a highlight that went by the score alone could settle on the
      // wrong row.
      saveAnswer.rows.rows[2] = HighScoreEntry{c.rowAbove, "EVE"};
    }
    saveAnswer.news = c.news;
    // Emptied so that the status checked below can only come from this frame.
    game->messages.SetStatus("%s", "");
    UpdateFrame(*game);
    EXPECT_EQ(game->hall.highlightRow, c.highlight);
    EXPECT_STREQ(game->hall.rows[game->hall.highlightRow].name, "ACE");
    // With EVE above, row 3 is ACE's 4700; otherwise it is still the default 4600, one below ACE.
    EXPECT_EQ(game->hall.rows[3].score, c.rowAbove != 0 ? 4700 : 4600);
    EXPECT_STREQ(game->messages.status, c.status);
  }
}

}  // namespace
