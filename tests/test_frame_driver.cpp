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

std::vector<int32_t> PlayedSounds(Game& game) {
  int32_t ids[256];
  int n = game.sounds.Take(ids, 256);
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
    game->clock.now = static_cast<double>(milliseconds) / 1000.0;
    UpdateFrame(*game);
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
  ASSERT_EQ(game->clock.ticks, 1u);
  ASSERT_EQ(game->clock.lastTickTime, 1.0);
  const Case cases[] = {
      {1030, false, 1000}, {1050, false, 1000},  // exactly one tick on: not yet
      {1051, true, 1050},  {1100, false, 1050},  // the schedule, not the frame's time
      {1101, true, 1100},  {1160, true, 1150},  {1249, true, 1200},  // 49 ms behind
      {1250, false, 1200}, {1300, true, 1300},  // a whole tick behind: a new schedule
      {1351, true, 1350},  {1500, true, 1500},  // 100 ms late: one tick, from now
      {1501, false, 1500},
  };
  uint32_t expected = game->clock.ticks;
  for (const Case& c : cases) {
    FrameAt(c.frameMs);
    if (c.ticks) ++expected;
    EXPECT_EQ(game->clock.ticks, expected) << "frame at " << c.frameMs << " ms";
    EXPECT_EQ(game->clock.lastTickTime, static_cast<double>(c.lastTickMs) / 1000.0)
        << "frame at " << c.frameMs << " ms";
  }
}

TEST_F(FrameDriverTest, AStallOfSecondsGivesOneTickAndNoCatchUp) {
  FrameAt(0);
  StartGame(*game);
  FrameAt(100);
  uint32_t before = game->clock.ticks;
  FrameAt(5100);
  EXPECT_EQ(game->clock.ticks, before + 1);
  EXPECT_EQ(game->clock.lastTickTime, 5.1);
  FrameAt(5120);
  FrameAt(5140);
  EXPECT_EQ(game->clock.ticks, before + 1);
}

TEST_F(FrameDriverTest, FirstFrameRunsTheIntroOnTheEnemyTable) {
  game->clock.now = 2.0f;
  UpdateFrame(*game);
  EXPECT_FALSE(game->screen.introPending);
  EXPECT_TRUE(Played(PlayedSounds(*game), SND_LevelCompletion));
  EXPECT_EQ(game->screen.mode, GameMode::Attract);
  EXPECT_EQ(game->screen.attractPage, 2);
  // The tween starts this frame, so the frame still shows the starting view.
  EXPECT_FLOAT_EQ(game->view.roll, 180.0f);
  EXPECT_FLOAT_EQ(game->view.viewWidth, game->view.worldWidth);
  EXPECT_FLOAT_EQ(game->view.fade, 0.0f);
  ASSERT_EQ(game->pool.slotsUsed, kAttractSpriteCount);
  for (int i = 0; i < kAttractSpriteCount; ++i) {
    EXPECT_EQ(game->pool.sprites[i].classId, attractSprites[i].classId);
  }
  EXPECT_FLOAT_EQ(game->pool.sprites[5].halfSize, 16.0f);  // the croissant, drawn small
  EXPECT_FLOAT_EQ(game->pool.sprites[8].x, 0.0f);          // the teapot of page 4
  EXPECT_FLOAT_EQ(game->pool.sprites[8].y, -50.0f);
  // Three seconds later the view has turned, zoomed in and faded in.
  FrameAt(5100);
  EXPECT_FLOAT_EQ(game->view.roll, 0.0f);
  EXPECT_FLOAT_EQ(game->view.viewWidth, 800.0f);
  EXPECT_FLOAT_EQ(game->view.fade, 1.0f);
}

TEST_F(FrameDriverTest, AttractPagesShowForTheirDurationPlusOneTick) {
  FrameAt(0);
  int ms = 0;
  int ticksOnPage = 0;
  while (game->screen.attractPage == 2) {
    ms += 51;
    FrameAt(ms);
    ++ticksOnPage;
  }
  EXPECT_EQ(ticksOnPage, 301);
  EXPECT_EQ(game->screen.attractPage, 3);
  EXPECT_EQ(game->clock.ticks, 0u);
  for (int page : {3, 4, 0}) {
    ticksOnPage = 0;
    while (game->screen.attractPage == page) {
      ms += 51;
      FrameAt(ms);
      ++ticksOnPage;
    }
    EXPECT_EQ(ticksOnPage, 101) << "page " << page;
  }
}

TEST_F(FrameDriverTest, StartGameSetsUpAFreshGameButKeepsTheTickCount) {
  FrameAt(0);
  game->clock.ticks = 77;
  game->player.score = 1234;
  game->effects.texts.SetCount(3);
  game->messages.SetStatus("%s", "old news");
  StartGame(*game);
  EXPECT_EQ(game->screen.mode, GameMode::Play);
  EXPECT_EQ(game->clock.ticks, 77u);
  EXPECT_EQ(game->player.score, 0);
  EXPECT_EQ(game->player.lastSeenScore, -1);
  EXPECT_EQ(game->player.level, 0);
  EXPECT_EQ(game->player.lives, 2);  // one of three spent on the first ship
  EXPECT_EQ(game->player.shieldEnergy, 100);
  EXPECT_EQ(game->effects.texts.Count(), 0);
  EXPECT_STREQ(game->messages.status, "");
  EXPECT_STREQ(game->messages.center, "Flisking...");
  ASSERT_NE(game->player.ship, nullptr);
  EXPECT_EQ(game->player.ship->classId, ShipWaiting);
  ASSERT_NE(game->player.shield, nullptr);
  EXPECT_FALSE(game->player.shield->visible);
}

TEST_F(FrameDriverTest, GameOverReturnsToTheTableOnThe101stTick) {
  FrameAt(0);
  StartGame(*game);
  EndGame(*game);
  ASSERT_EQ(game->screen.mode, GameMode::GameOver);
  EXPECT_STREQ(game->messages.center, "Game Over");
  PlayedSounds(*game);
  int ms = 0;
  int tickCount = 0;
  while (game->screen.mode == GameMode::GameOver) {
    ms += 51;
    FrameAt(ms);
    ++tickCount;
    ASSERT_LT(tickCount, 200);
  }
  EXPECT_EQ(tickCount, 101);
  // A score of 0 does not qualify: the gong, then the table.
  EXPECT_EQ(game->screen.mode, GameMode::Attract);
  EXPECT_EQ(game->screen.attractPage, 0);
  EXPECT_TRUE(Played(PlayedSounds(*game), SND_ChineseGong));
  EXPECT_STREQ(game->messages.center, "");
}

TEST_F(FrameDriverTest, LeavingGameOverBringsTheRollIntoOneTurnAndOpensNameEntry) {
  FrameAt(0);
  StartGame(*game);
  game->player.score = 5000;
  EndGame(*game);
  int ms = 0;
  while (game->clock.ticks <= 100) {
    game->view.roll = 1620.0f;  // where the game-over spin ends
    ms += 51;
    FrameAt(ms);
  }
  EXPECT_EQ(game->screen.mode, GameMode::NameEntry);
  EXPECT_FLOAT_EQ(game->view.roll, 180.0f);
}

TEST_F(FrameDriverTest, NothingMovesDuringNameEntry) {
  FrameAt(0);
  StartGame(*game);
  Sprite* drifter = SpawnSprite(*game, Cup, 0, 0, 3, 4, 0);
  ASSERT_NE(drifter, nullptr);
  game->screen.mode = GameMode::NameEntry;
  uint32_t ticks = game->clock.ticks;
  for (int ms = 100; ms < 3000; ms += 51) FrameAt(ms);
  EXPECT_EQ(game->clock.ticks, ticks);
  EXPECT_FLOAT_EQ(drifter->x, 0.0f);
  EXPECT_FLOAT_EQ(drifter->y, 0.0f);
}

TEST_F(FrameDriverTest, MessagesAreCutToTheirSlot) {
  std::string longText(300, 'x');
  game->messages.SetStatus("%s", longText.c_str());
  EXPECT_EQ(strlen(game->messages.status), 127u);
  game->messages.SetCenter("%d %s", 42, "apples");
  EXPECT_STREQ(game->messages.center, "42 apples");
  game->messages.SetCenter("%s", "");
  EXPECT_STREQ(game->messages.center, "");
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
    game->player.score = c.start;
    game->player.scoreMultiplier = c.multiplier;
    AddScore(*game, c.points);
    EXPECT_EQ(game->player.score, c.expected);
  }
}

}  // namespace

namespace {

// The play frame itself turns the odometer to the roll's reading and rings the bell at
// rest, before anything is drawn: nothing drawn, and the bell still rings, once. The
// digits keep to the top edge of the HUD as the window's shape leaves it.
TEST_F(FrameDriverTest, ThePlayFrameRollsTheOdometerAndRingsItsBellWithNothingDrawn) {
  FrameAt(0);
  StartGame(*game);
  PlayedSounds(*game);
  AddScore(*game, 1250);
  int bells = 0;
  for (int64_t ms = 100; ms <= 2500; ms += 20) {
    FrameAt(ms);
    for (int32_t id : PlayedSounds(*game)) bells += id == SND_BELL ? 1 : 0;
  }
  EXPECT_EQ(bells, 1);
  EXPECT_FALSE(game->odometer.Roll().active);
  const int32_t reading[kScoreDigitCount] = {0, 0, 1, 2, 5, 0};
  for (int k = 0; k < kScoreDigitCount; ++k)
    EXPECT_EQ(game->odometer.Digits()[k].frame, reading[k]);

  // 1000 x 500 is wider than 4:3: the HUD is 600 high and 1200 across, and the digits
  // keep to its top right corner.
  SetViewport(*game, 1000, 500);
  FrameAt(2520);
  EXPECT_FLOAT_EQ(game->view.hudHalfHeight, 300.0f);
  EXPECT_FLOAT_EQ(game->view.hudHalfWidth, 600.0f);
  EXPECT_FLOAT_EQ(game->odometer.Digits()[0].y, game->view.hudHalfHeight - 16.0f);
  EXPECT_FLOAT_EQ(game->odometer.Digits().back().x, game->view.hudHalfWidth - 35.0f);
}

}  // namespace
