// The frame and tick driver: the tick rule, the intro, the attract page cycle, the
// start of a game, game over and its way back to the attract screen.

#include <cstring>
#include <string>
#include <vector>

#include "assets/sound_bank.h"
#include "game/high_scores.h"
#include "game/sounds.h"
#include "tests/support/logic_fixture.h"

namespace {

std::vector<int32_t> PlayedSounds() {
  int32_t ids[256];
  int n = TakeSoundLog(ids, 256);
  return std::vector<int32_t>(ids, ids + n);
}

bool Played(const std::vector<int32_t>& sounds, SoundId id) {
  for (int32_t s : sounds) {
    if (s == id) return true;
  }
  return false;
}

class FrameDriverTest : public LogicTest {
 protected:
  // A frame at the given whole-millisecond clock reading.
  void FrameAt(int64_t milliseconds) {
    game->now = static_cast<double>(milliseconds) / 1000.0;
    game->UpdateFrame();
  }
};

// A tick is due once more than 50 ms have passed since the last one's place in the
// schedule. It takes the next place while the clock is less than one tick behind that,
// and starts the schedule again from the frame's time when it is further behind.
TEST_F(FrameDriverTest, TicksKeepTheirScheduleWhileTheClockIsWithinOneTickOfIt) {
  FrameAt(0);  // the intro
  struct Case {
    int64_t frameMs;
    bool ticks;
    int64_t lastTickMs;  // where the last tick stands after the frame
  };
  // Frames after a tick at 1000 ms (far behind the schedule's start: it starts there).
  FrameAt(1000);
  ASSERT_EQ(game->ticks, 1u);
  ASSERT_EQ(game->lastTickTime, 1.0);
  const Case cases[] = {
      {1030, false, 1000}, {1050, false, 1000},  // exactly one tick on: not yet
      {1051, true, 1050},  {1100, false, 1050},  // the schedule, not the frame's time
      {1101, true, 1100},  {1160, true, 1150},  {1249, true, 1200},  // 49 ms behind
      {1250, false, 1200}, {1300, true, 1300},  // a whole tick behind: a new schedule
      {1351, true, 1350},  {1500, true, 1500},  // 100 ms late: one tick, from now
      {1501, false, 1500},
  };
  uint32_t expected = game->ticks;
  for (const Case& c : cases) {
    FrameAt(c.frameMs);
    if (c.ticks) ++expected;
    EXPECT_EQ(game->ticks, expected) << "frame at " << c.frameMs << " ms";
    EXPECT_EQ(game->lastTickTime, static_cast<double>(c.lastTickMs) / 1000.0)
        << "frame at " << c.frameMs << " ms";
  }
}

TEST_F(FrameDriverTest, AStallOfSecondsGivesOneTickAndNoCatchUp) {
  FrameAt(0);
  game->StartGame();
  FrameAt(100);
  uint32_t before = game->ticks;
  FrameAt(5100);
  EXPECT_EQ(game->ticks, before + 1);
  EXPECT_EQ(game->lastTickTime, 5.1);
  FrameAt(5120);
  FrameAt(5140);
  EXPECT_EQ(game->ticks, before + 1);
}

TEST_F(FrameDriverTest, FirstFrameRunsTheIntroOnTheEnemyTable) {
  game->now = 2.0f;
  game->UpdateFrame();
  EXPECT_FALSE(game->introPending);
  EXPECT_TRUE(Played(PlayedSounds(), SND_LevelCompletion));
  EXPECT_EQ(game->mode, GameMode::Attract);
  EXPECT_EQ(game->attractPage, 2);
  // The tween starts this frame, so the frame still shows the starting view.
  EXPECT_FLOAT_EQ(game->roll, 180.0f);
  EXPECT_FLOAT_EQ(game->vw, game->worldWidth);
  EXPECT_FLOAT_EQ(game->fade, 0.0f);
  ASSERT_EQ(game->spriteSlotsUsed, kAttractSpriteCount);
  for (int i = 0; i < kAttractSpriteCount; ++i) {
    EXPECT_EQ(game->sprites[i].classId, attractSprites[i].classId);
  }
  EXPECT_FLOAT_EQ(game->sprites[5].halfSize, 16.0f);  // the croissant, drawn small
  EXPECT_FLOAT_EQ(game->sprites[8].x, 0.0f);          // the teapot of page 4
  EXPECT_FLOAT_EQ(game->sprites[8].y, -50.0f);
  // Three seconds later the view has turned, zoomed in and faded in.
  FrameAt(5100);
  EXPECT_FLOAT_EQ(game->roll, 0.0f);
  EXPECT_FLOAT_EQ(game->vw, 800.0f);
  EXPECT_FLOAT_EQ(game->fade, 1.0f);
}

TEST_F(FrameDriverTest, AttractPagesShowForTheirDurationPlusOneTick) {
  FrameAt(0);
  int ms = 0;
  int ticksOnPage = 0;
  while (game->attractPage == 2) {
    ms += 51;
    FrameAt(ms);
    ++ticksOnPage;
  }
  EXPECT_EQ(ticksOnPage, 301);
  EXPECT_EQ(game->attractPage, 3);
  EXPECT_EQ(game->ticks, 0u);
  for (int page : {3, 4, 0}) {
    ticksOnPage = 0;
    while (game->attractPage == page) {
      ms += 51;
      FrameAt(ms);
      ++ticksOnPage;
    }
    EXPECT_EQ(ticksOnPage, 101) << "page " << page;
  }
}

TEST_F(FrameDriverTest, StartGameSetsUpAFreshGameButKeepsTheTickCount) {
  FrameAt(0);
  game->ticks = 77;
  game->score = 1234;
  game->popupCount = 3;
  game->SetStatusMessage("%s", "old news");
  game->StartGame();
  EXPECT_EQ(game->mode, GameMode::Play);
  EXPECT_EQ(game->ticks, 77u);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->lastSeenScore, -1);
  EXPECT_EQ(game->level, 0);
  EXPECT_EQ(game->lives, 2);  // one of three spent on the first ship
  EXPECT_EQ(game->shieldEnergy, 100);
  EXPECT_EQ(game->popupCount, 0);
  EXPECT_STREQ(game->statusMessage, "");
  EXPECT_STREQ(game->centerMessage, "Flisking...");
  ASSERT_NE(game->player, nullptr);
  EXPECT_EQ(game->player->classId, ShipWaiting);
  ASSERT_NE(game->shield, nullptr);
  EXPECT_FALSE(game->shield->visible);
}

TEST_F(FrameDriverTest, GameOverReturnsToTheTableOnThe101stTick) {
  FrameAt(0);
  game->StartGame();
  game->EndGame();
  ASSERT_EQ(game->mode, GameMode::GameOver);
  EXPECT_STREQ(game->centerMessage, "Game Over");
  PlayedSounds();
  int ms = 0;
  int tickCount = 0;
  while (game->mode == GameMode::GameOver) {
    ms += 51;
    FrameAt(ms);
    ++tickCount;
    ASSERT_LT(tickCount, 200);
  }
  EXPECT_EQ(tickCount, 101);
  // A score of 0 does not qualify: the gong, then the table.
  EXPECT_EQ(game->mode, GameMode::Attract);
  EXPECT_EQ(game->attractPage, 0);
  EXPECT_TRUE(Played(PlayedSounds(), SND_ChineseGong));
  EXPECT_STREQ(game->centerMessage, "");
}

TEST_F(FrameDriverTest, LeavingGameOverBringsTheRollIntoOneTurnAndOpensNameEntry) {
  FrameAt(0);
  game->StartGame();
  game->score = 5000;
  game->EndGame();
  int ms = 0;
  while (game->ticks <= 100) {
    game->roll = 1620.0f;  // where the game-over spin ends
    ms += 51;
    FrameAt(ms);
  }
  EXPECT_EQ(game->mode, GameMode::NameEntry);
  EXPECT_FLOAT_EQ(game->roll, 180.0f);
}

TEST_F(FrameDriverTest, NothingMovesDuringNameEntry) {
  FrameAt(0);
  game->StartGame();
  Sprite* drifter = game->SpawnSprite(Cup, 0, 0, 3, 4, 0);
  ASSERT_NE(drifter, nullptr);
  game->mode = GameMode::NameEntry;
  uint32_t ticks = game->ticks;
  for (int ms = 100; ms < 3000; ms += 51) FrameAt(ms);
  EXPECT_EQ(game->ticks, ticks);
  EXPECT_FLOAT_EQ(drifter->x, 0.0f);
  EXPECT_FLOAT_EQ(drifter->y, 0.0f);
}

TEST_F(FrameDriverTest, MessagesAreCutToTheirSlot) {
  std::string longText(300, 'x');
  game->SetStatusMessage("%s", longText.c_str());
  EXPECT_EQ(strlen(game->statusMessage), 127u);
  game->SetCenterMessage("%d %s", 42, "apples");
  EXPECT_STREQ(game->centerMessage, "42 apples");
  game->SetCenterMessage("%s", "");
  EXPECT_STREQ(game->centerMessage, "");
}

TEST_F(FrameDriverTest, TheScoreSaturatesInsteadOfOverflowing) {
  struct Case {
    int32_t start, multiplier, points, expected;
  };
  const Case cases[] = {
      {100, 1, 50, 150},
      {2147483000, 1, 1000, 2147483647},
      {1000, 2147483647, 2147483647, 2147483647},
      {-2147483000, 1, -1000, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    game->score = c.start;
    game->scoreMultiplier = c.multiplier;
    game->AddScore(c.points);
    EXPECT_EQ(game->score, c.expected);
  }
}

}  // namespace
