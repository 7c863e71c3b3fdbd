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
    game->score = score;
    ASSERT_TRUE(game->QualifiesForHighScore()) << score;
    game->BeginNameEntry();
  }

  void Type(const std::string& keys) {
    for (char key : keys) game->NameEntryKey(key, true);
  }

  void Confirm() { game->NameEntryKey(kKeyEnter, true); }
};

TEST_F(HighScoreTest, DefaultsFillEightRowsUnderTheTopScore) {
  const int32_t expected[kHighScoreRows] = {777770, 4800, 4600, 4400, 4200, 4000, 3800, 3600, 0, 0};
  for (int row = 0; row < kHighScoreRows; ++row) {
    EXPECT_EQ(highScores[row].score, expected[row]) << "row " << row;
    EXPECT_STREQ(highScores[row].name, row < 8 ? "wexo" : "") << "row " << row;
  }
  EXPECT_EQ(highlightRow, -1);
  EXPECT_STREQ(nameBuffer, "");
}

TEST_F(HighScoreTest, OnlyScoresAboveTheLastRowQualify) {
  struct Case {
    int32_t score;
    bool qualifies;
  };
  for (const Case& c : {Case{0, false}, Case{-10, false}, Case{1, true}, Case{10, true}}) {
    game->score = c.score;
    EXPECT_EQ(game->QualifiesForHighScore(), c.qualifies) << c.score;
  }
  highScores[9].score = 3000;
  game->score = 3000;
  EXPECT_FALSE(game->QualifiesForHighScore()) << "equal to the last row is not enough";
}

TEST_F(HighScoreTest, NewScoreGoesBelowGreaterScoresAndAboveItsEquals) {
  struct Case {
    int32_t score, row;
  };
  const Case cases[] = {
      {10, 8}, {3600, 7}, {3601, 7}, {4800, 1}, {4801, 1}, {777770, 0}, {777771, 0},
  };
  for (const Case& c : cases) {
    ResetHighScores();
    game->mode = GameMode::GameOver;
    TakeSounds();
    EnterScore(c.score);
    EXPECT_EQ(game->mode, GameMode::NameEntry);
    EXPECT_TRUE(Heard(TakeSounds(), SND_HighScore1));
    EXPECT_EQ(highlightRow, c.row) << c.score;
    EXPECT_EQ(highScores[c.row].score, c.score);
  }
}

TEST_F(HighScoreTest, InsertingMovesTheRowsBelowDownAndDropsTheLast) {
  EnterScore(4800);
  const int32_t expected[kHighScoreRows] = {777770, 4800, 4800, 4600, 4400,
                                            4200,   4000, 3800, 3600, 0};
  for (int row = 0; row < kHighScoreRows; ++row) {
    EXPECT_EQ(highScores[row].score, expected[row]) << "row " << row;
  }
  EXPECT_STREQ(highScores[2].name, "wexo");
}

TEST_F(HighScoreTest, TwoGamesOfTenPointsStackTheLaterOneAbove) {
  EnterScore(10);
  Type("AL");
  Confirm();
  EXPECT_EQ(game->mode, GameMode::Attract);
  EXPECT_EQ(game->attractPage, 0);
  EXPECT_EQ(highScores[8].score, 10);
  EXPECT_STREQ(highScores[8].name, "AL");

  EnterScore(10);
  EXPECT_EQ(highlightRow, 8);
  EXPECT_EQ(highScores[9].score, 10);
  EXPECT_STREQ(highScores[9].name, "AL");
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
    int32_t before = nameLength;
    EXPECT_FALSE(game->NameEntryKey(c.key, true)) << "key " << c.key << " is not taken";
    EXPECT_EQ(nameLength, before + (c.added ? 1 : 0)) << "key " << c.key;
  }
  EXPECT_STREQ(nameBuffer, "AZ09 ");
  Type(std::string(40, 'Q'));
  EXPECT_EQ(nameLength, 32);
  EXPECT_EQ(std::strlen(nameBuffer), 32u);
  Confirm();
  EXPECT_EQ(std::string(highScores[highlightRow].name), "AZ09 " + std::string(27, 'Q'));
}

TEST_F(HighScoreTest, GlobalLetterKeysStillActWhileTyping) {
  EnterScore(500);
  bool debugBefore = game->showDebug;
  game->OnKey('F', true);
  game->OnKey('E', true);
  EXPECT_STREQ(nameBuffer, "FE");
  EXPECT_NE(game->showDebug, debugBefore);
  EXPECT_STREQ(game->centerMessage, "Test Message");
  Type(std::string(40, 'Q'));
  game->OnKey('F', true);
  EXPECT_EQ(game->showDebug, debugBefore) << "a full name still lets F act";
  EXPECT_EQ(nameLength, 32);
}

TEST_F(HighScoreTest, BackspaceAndReleasesAreTakenAndEditSafely) {
  EnterScore(500);
  EXPECT_TRUE(game->NameEntryKey(kKeyBackspace, true)) << "on an empty name";
  EXPECT_EQ(nameLength, 0);
  Type("ABC");
  EXPECT_TRUE(game->NameEntryKey(kKeyBackspace, true));
  EXPECT_STREQ(nameBuffer, "AB");
  EXPECT_TRUE(game->NameEntryKey('X', false));
  EXPECT_STREQ(nameBuffer, "AB");
  EXPECT_TRUE(game->NameEntryKey(kKeyEnter, false)) << "a release of Enter stores nothing";
  EXPECT_EQ(game->mode, GameMode::NameEntry);
}

TEST_F(HighScoreTest, AnEmptyNameIsStoredEmpty) {
  EnterScore(4800);
  ASSERT_STREQ(highScores[1].name, "wexo");
  Confirm();
  EXPECT_STREQ(highScores[1].name, "");
  EXPECT_EQ(highScores[1].score, 4800);
  EXPECT_EQ(highlightRow, 1) << "the new row stays highlighted";
}

TEST_F(HighScoreTest, TheSecondEntryStartsWithTheFirstName) {
  EnterScore(1000);
  Type("BOB");
  Confirm();
  EnterScore(2000);
  EXPECT_STREQ(nameBuffer, "BOB");
  EXPECT_EQ(nameLength, 3);
  Type("X");
  Confirm();
  EXPECT_STREQ(highScores[highlightRow].name, "BOBX");
}

TEST_F(HighScoreTest, AScoreThatBeatsNoRowGetsNoRowAndEnterStoresNothing) {
  highScores[8].score = 200;
  highScores[9].score = 100;
  game->score = 50;
  game->BeginNameEntry();
  EXPECT_EQ(highlightRow, -1);
  Type("EVE");
  Confirm();
  EXPECT_EQ(game->mode, GameMode::Attract);
  for (int row = 0; row < kHighScoreRows; ++row) {
    EXPECT_STRNE(highScores[row].name, "EVE") << "row " << row;
    EXPECT_NE(highScores[row].score, 50) << "row " << row;
  }
}

// What the game's save brings back on a later frame, as its imports say it.
struct SaveAnswer {
  SaveNews news;
  ScoreRows rows;  // the table as the save merged it, when it finished
};
SaveAnswer saveAnswer;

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
    SetUp();
    GameImports imports = LogicTestImports();
    imports.takeKeptHighScores = AnswerTable;
    game->imports = &imports;
    EnterScore(4700);
    Type("ACE");
    Confirm();
    ASSERT_EQ(highlightRow, 2);
    EXPECT_EQ(importCalls.highScoreKeeps, 1) << "handed over once";
    for (int row = 0; row < kHighScoreRows; ++row) saveAnswer.rows.rows[row] = highScores[row];
    if (c.rowAbove != 0) {
      for (int row = kHighScoreRows - 1; row > 2; --row) {
        saveAnswer.rows.rows[row] = saveAnswer.rows.rows[row - 1];
      }
      saveAnswer.rows.rows[2] = HighScoreEntry{c.rowAbove, "EVE"};
    }
    saveAnswer.news = c.news;
    game->SetStatusMessage("%s", "");
    game->UpdateFrame();
    EXPECT_EQ(highlightRow, c.highlight);
    EXPECT_STREQ(highScores[highlightRow].name, "ACE");
    EXPECT_EQ(highScores[3].score, c.rowAbove != 0 ? 4700 : 4600);
    EXPECT_STREQ(game->statusMessage, c.status);
  }
}

}  // namespace
