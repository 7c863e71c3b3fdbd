// Quitting: Esc and Q ask before a game is lost, a score that would enter the Hall of
// Gromble is given its name first, and however the program ends during name entry the
// score is engraved, under the name typed or the one engraved last; a close in play
// engraves a qualifying score at once.

#include <cstring>
#include <string>

#include "game/keys.h"
#include "tests/support/logic_fixture.h"

namespace {

class QuittingTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->clock.now = 0.0;
    UpdateFrame(*game);  // the intro: attract screen
  }
  void Press(int key) {
    OnKey(*game, key, true);
    OnKey(*game, key, false);
  }
  void Type(const char* name) {
    for (const char* c = name; *c != '\0'; ++c) Press(*c);
  }
  // A game over whose score enters the Hall of Gromble, in name entry.
  void EnterName(int32_t score) {
    StartGame(*game);
    game->player.score = score;
    EndGame(*game);
    ASSERT_TRUE(QualifiesForHighScore(*game));
    BeginNameEntry(*game);
  }
  const HighScoreEntry& Engraved() const { return game->hall.rows[game->hall.highlightRow]; }
};

// The first Esc pauses and asks; the pause key plays on with nothing lost; a second Esc
// quits, in play and in game over alike.
TEST_F(QuittingTest, EscAsksInPlayAndGameOverAndASecondEscQuits) {
  for (bool gameOver : {false, true}) {
    SCOPED_TRACE(gameOver ? "game over" : "play");
    StartGame(*game);
    if (gameOver) EndGame(*game);
    GameMode mode = game->screen.mode;
    EXPECT_TRUE(EscapeKey(*game));
    EXPECT_TRUE(game->clock.paused);
    EXPECT_EQ(game->clock.pauseNote, PauseNote::QuitQuestion);
    EXPECT_FALSE(game->screen.quitRequested);
    Press('P');
    EXPECT_FALSE(game->clock.paused) << "P plays on";
    EXPECT_EQ(game->clock.pauseNote, PauseNote::Resume);
    EXPECT_EQ(game->screen.mode, mode);
    EXPECT_TRUE(EscapeKey(*game));
    EXPECT_FALSE(EscapeKey(*game)) << "the second Esc quits";
    EXPECT_TRUE(TakeQuitRequest(*game));
    EXPECT_FALSE(TakeQuitRequest(*game)) << "the request is taken once";
  }
  ResetToAttract(*game, 0);
  EXPECT_FALSE(EscapeKey(*game)) << "on the attract screen Esc quits at once";
  EXPECT_TRUE(TakeQuitRequest(*game));
}

// Esc over Q's question asks its own, and Q over Esc's asks Q's: each question is
// answered by its own key.
TEST_F(QuittingTest, EachQuestionIsAnsweredByItsOwnKey) {
  StartGame(*game);
  Press('Q');
  EXPECT_EQ(game->clock.pauseNote, PauseNote::EndQuestion);
  EXPECT_TRUE(EscapeKey(*game));
  EXPECT_EQ(game->clock.pauseNote, PauseNote::QuitQuestion);
  EXPECT_FALSE(game->screen.quitRequested);
  Press('Q');
  EXPECT_EQ(game->clock.pauseNote, PauseNote::EndQuestion);
  EXPECT_EQ(game->screen.mode, GameMode::Play);
  // A lost focus or an unplugged gamepad leaves the question standing.
  OnFocusLost(*game);
  OnPadUnplugged(*game);
  EXPECT_EQ(game->clock.pauseNote, PauseNote::EndQuestion);
  Press('Q');
  EXPECT_EQ(game->screen.mode, GameMode::GameOver);
}

// A game being quit whose score would enter the Hall of Gromble goes to name entry
// first; Enter engraves and the program ends. Esc there engraves the name typed so far.
TEST_F(QuittingTest, AQualifyingGameIsGivenItsNameBeforeTheProgramEnds) {
  for (int answer : {kKeyEnter, kKeyEsc}) {
    SCOPED_TRACE(answer == kKeyEnter ? "Enter" : "Esc");
    StartGame(*game);
    game->player.score = 5000;
    game->view.roll = 400.0f;
    EscapeKey(*game);
    EXPECT_TRUE(EscapeKey(*game)) << "name entry takes the second Esc's place";
    EXPECT_EQ(game->screen.mode, GameMode::NameEntry);
    EXPECT_FALSE(game->clock.paused);
    EXPECT_FLOAT_EQ(game->view.roll, 40.0f) << "the camera comes home as after a game over";
    EXPECT_FALSE(game->screen.quitRequested);
    int keeps = importCalls.highScoreKeeps;
    Type("ACE");
    if (answer == kKeyEnter) {
      Press(kKeyEnter);
    } else {
      EXPECT_FALSE(EscapeKey(*game));
    }
    EXPECT_TRUE(TakeQuitRequest(*game));
    EXPECT_EQ(importCalls.highScoreKeeps, keeps + 1) << "the table is handed over to be kept";
    EXPECT_EQ(game->hall.rows[1].score, 5000);
    EXPECT_STREQ(game->hall.rows[1].name, answer == kKeyEnter ? "ACE" : "ACEACE");
  }
}

// A recording made when one Esc quit plays as it was played.
TEST_F(QuittingTest, EscapeQuitsQuitsAtOnceWithoutANameEntry) {
  game->screen.escapeQuits = true;
  StartGame(*game);
  game->player.score = 5000;
  EXPECT_FALSE(EscapeKey(*game));
  EXPECT_EQ(game->screen.mode, GameMode::Play);
  EXPECT_TRUE(game->screen.quitRequested);
}

// However the program ends during name entry (Esc, the window's close, a signal, which
// all come as one of the two), the score is engraved: under the name typed so far, or
// the last name engraved on this machine, or "PLAYER".
TEST_F(QuittingTest, QuittingDuringNameEntryEngravesTheScore) {
  struct Case {
    const char* what;
    bool escape;           // Esc, or a close request
    const char* typed;     // the name typed
    const char* lastName;  // the last name engraved on this machine
    const char* engraved;
  };
  const Case cases[] = {
      {"Esc, a name typed", true, "ACE", "BOB", "ACE"},
      {"close, a name typed", false, "ACE", "", "ACE"},
      {"Esc, nothing typed", true, "", "BOB", "BOB"},
      {"close, nothing typed", false, "", "BOB", "BOB"},
      {"Esc, nothing typed or engraved", true, "", "", "PLAYER"},
      {"close, nothing typed or engraved", false, "", "", "PLAYER"},
  };
  int32_t score = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::strcpy(game->settings.lastName, c.lastName);
    game->nameEntry.Set("");
    EnterName(score);
    int32_t row = game->hall.highlightRow;
    Type(c.typed);
    int keeps = importCalls.highScoreKeeps;
    int settingsKeeps = importCalls.settingsKeeps;
    if (c.escape) {
      EXPECT_FALSE(EscapeKey(*game));
    } else {
      CloseRequested(*game);
    }
    EXPECT_TRUE(TakeQuitRequest(*game));
    EXPECT_EQ(game->hall.rows[row].score, score);
    EXPECT_STREQ(game->hall.rows[row].name, c.engraved);
    EXPECT_EQ(importCalls.highScoreKeeps, keeps + 1);
    EXPECT_STREQ(game->settings.lastName, c.engraved) << "kept as the last name engraved";
    EXPECT_EQ(importCalls.settingsKeeps,
              settingsKeeps + (std::string(c.lastName) == c.engraved ? 0 : 1));
    score += 100;
  }
}

// A close (or a signal) in play or game over cannot wait for a name: a score that would
// enter the Hall of Gromble is engraved at once, under the last name engraved here; one
// that would not, and a close on the attract screen, engrave nothing.
TEST_F(QuittingTest, AClosedGameKeepsAQualifyingScore) {
  std::strcpy(game->settings.lastName, "BOB");
  game->nameEntry.Set("");
  for (bool gameOver : {false, true}) {
    SCOPED_TRACE(gameOver ? "game over" : "play");
    StartGame(*game);
    game->player.score = gameOver ? 9100 : 9000;
    if (gameOver) EndGame(*game);
    int keeps = importCalls.highScoreKeeps;
    CloseRequested(*game);
    EXPECT_TRUE(TakeQuitRequest(*game));
    EXPECT_EQ(importCalls.highScoreKeeps, keeps + 1);
    const HighScoreEntry* row = nullptr;
    for (const HighScoreEntry& entry : game->hall.rows) {
      if (entry.score == game->player.score) row = &entry;
    }
    ASSERT_NE(row, nullptr) << "the score has its row";
    EXPECT_STREQ(row->name, "BOB");
  }
  StartGame(*game);
  game->player.score = 0;
  int keeps = importCalls.highScoreKeeps;
  CloseRequested(*game);
  EXPECT_TRUE(TakeQuitRequest(*game));
  ResetToAttract(*game, 0);
  CloseRequested(*game);
  EXPECT_TRUE(TakeQuitRequest(*game));
  EXPECT_EQ(importCalls.highScoreKeeps, keeps) << "nothing to keep";
}

// Enter engraves as ever (an empty name too), and keeps a name typed as the last one.
TEST_F(QuittingTest, EnterEngravesAsEverAndKeepsTheNameAsTheLast) {
  EnterName(100);
  Press(kKeyEnter);
  EXPECT_STREQ(game->hall.rows[8].name, "");
  EXPECT_STREQ(game->settings.lastName, "") << "an empty name is not a name to keep";
  EXPECT_FALSE(game->screen.quitRequested);
  EXPECT_EQ(game->screen.mode, GameMode::Attract);
  EnterName(200);
  Type("ZED");
  Press(kKeyEnter);
  EXPECT_STREQ(game->settings.lastName, "ZED");
  EXPECT_FALSE(game->screen.quitRequested);
  // A demo's player is not this machine's: its name is engraved, but not kept as the last.
  game->screen.demo = true;
  int settingsKeeps = importCalls.settingsKeeps;
  EnterName(300);
  Type("DEMO");
  Press(kKeyEnter);
  EXPECT_STREQ(game->hall.rows[8].name, "ZEDDEMO");
  EXPECT_STREQ(game->settings.lastName, "ZED");
  EXPECT_EQ(importCalls.settingsKeeps, settingsKeeps);
}

}  // namespace
