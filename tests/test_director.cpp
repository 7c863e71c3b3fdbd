// Levels, waves and game over: the score milestones, the level parameters, the
// director's caps and level gates, the spawns it makes, spare ships and the end of a
// game.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "effects/floating_texts.h"
#include "game/random.h"
#include "tests/fight_world.h"
#include "tests/support/logic_fixture.h"

namespace {

using fight_world::CountOfClass;
using fight_world::LiveOfClass;
using fight_world::TakeSounds;
using fight_world::TimesHeard;

// Sets player and director fields by hand, calls one step of the level, wave or game-over logic
// and compares the state it leaves. SetupLevel derives the caps and chances from the player's
// level, so it runs after the level is set, and a test that wants other odds overwrites them
// afterwards. Spawning is random, so those tests run many ticks or spawns and check bounds and
// proportions instead of exact results. The director's counters are separate from the sprites in
// the pool, which lets tests compare the two or preset a counter with no sprite behind it.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

class DirectorTest : public LogicTest {};

TEST_F(DirectorTest, ScoreMilestonesRaiseOneLevelPerCheckAndGiveExtraShips) {
  struct Case {
    const char* what;
    int32_t lastSeen, score, level, multiplier;
    int32_t levelAfter, scoreAfter, extraShips;
  };
  // A level's bonus is 1000 x the new level x the multiplier. In the first row 10090 has passed
  // 10000, so level 1 adds 1000 and gives 11090. With level 10 and multiplier 4 the bonus is
  // 40000, taking 100000 to 140000. In the last row it would be about 21 thousand million, far
  // beyond int32_t, so the score stops at kIntMax. At most one ship is given per check, even when
  // 395000 grows to 520000 and passes several multiples of 50000.
  const Case cases[] = {
      {"9990 + 100: level 1, its bonus and the first ship", 9990, 10090, 0, 1, 1, 11090, 1},
      {"18000 -> 41000: one level only", 18000, 41000, 1, 1, 2, 43000, 0},
      {"then crossing 50000: the next ship", 43000, 51000, 2, 1, 3, 54000, 1},
      {"the start of a game: -1 and 0 find nothing", -1, 0, 0, 1, 0, 0, 0},
      {"no change, no check", 20000, 20000, 2, 1, 2, 20000, 0},
      {"level 10's bonus crosses 50000's multiple", 99000, 100000, 9, 1, 10, 110000, 1},
      {"level 10's bonus with the multiplier", 99000, 100000, 9, 4, 10, 140000, 1},
      {"level 40 adds 40000 x multiplier", 395000, 400000, 39, 3, 40, 520000, 1},
      {"a bonus past the top of the score saturates", 0, 10000, 3000000, 7, 3000001, kIntMax, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->player.lastSeenScore = c.lastSeen;
    game->player.score = c.score;
    game->player.level = c.level;
    game->player.scoreMultiplier = c.multiplier;
    game->player.lives = 2;
    // Emptied for each case, so that the single text expected below can only be this check's own.
    game->effects.texts.SetCount(0);
    TakeSounds(*game);
    CheckScoreMilestones(*game);
    EXPECT_EQ(game->player.level, c.levelAfter);
    EXPECT_EQ(game->player.score, c.scoreAfter);
    EXPECT_EQ(game->player.lives, 2 + c.extraShips);
    // The score is remembered with its bonus, 11090 and not 10090 in the first row, which leaves
    // the second check nothing new to find. Marks jumped over, such as 30000 and 40000 in the
    // second row, are not made up later.
    EXPECT_EQ(game->player.lastSeenScore, c.scoreAfter);
    auto sounds = TakeSounds(*game);
    bool levelled = c.levelAfter != c.level;
    EXPECT_EQ(TimesHeard(sounds, SND_LevelCompletion), levelled ? 1 : 0);
    EXPECT_EQ(TimesHeard(sounds, SND_ExtraShip), c.extraShips);
    if (levelled) {
      // The old multiplier has already gone into the bonus by the time it is reset, as the 140000
      // and 520000 rows show.
      EXPECT_EQ(game->player.scoreMultiplier, 1) << "a level starts with the plain multiplier";
      ASSERT_EQ(game->effects.texts.Count(), 1);
      char expected[32];
      snprintf(expected, sizeof expected, "Level %d", c.levelAfter);
      EXPECT_STREQ(game->effects.texts.At(0).text, expected);
      // Only the kPopupBig bit is tested, so the text may carry other flags as well.
      EXPECT_EQ(game->effects.texts.At(0).flags & kPopupBig, kPopupBig);
    }
    // The bonus itself never raises a further level on the next check.
    CheckScoreMilestones(*game);
    EXPECT_EQ(game->player.level, c.levelAfter);
  }
}

TEST_F(DirectorTest, StartOfAGameLeavesTheFirstCheckQuiet) {
  StartGame(*game);
  // Since -1 differs from the score of 0, the first check is not skipped as unchanged; it has to
  // look and find no milestone.
  EXPECT_EQ(game->player.lastSeenScore, -1);
  TakeSounds(*game);
  CheckScoreMilestones(*game);
  EXPECT_EQ(game->player.level, 0);
  EXPECT_EQ(game->player.lives, 2);
  EXPECT_TRUE(TakeSounds(*game).empty());
}

TEST_F(DirectorTest, LevelTextRisesAboveTheShip) {
  // Away from the origin on both axes, so a text left at a default position would not pass.
  Sprite* ship = fight_world::MakeShip(*game, 100.0f, -40.0f);
  game->player.lastSeenScore = 9000;
  game->player.score = 10000;
  CheckScoreMilestones(*game);
  ASSERT_EQ(game->effects.texts.Count(), 1);
  EXPECT_FLOAT_EQ(game->effects.texts.At(0).x, ship->x);
  EXPECT_FLOAT_EQ(game->effects.texts.At(0).y, ship->y + 64.0f);
}

TEST_F(DirectorTest, LevelParametersTightenWithTheLevel) {
  struct Case {
    int32_t level, drifterCap, swarmChance;
  };
  // The cap is 9 plus the level, reaching 30 at level 21 and staying there. The swarm chance falls
  // by 50 a level from 650, giving 150 at level 10, and is 133 in every row from level 11 on. The
  // kIntMax row checks that the cap's sum does not overflow.
  const Case cases[] = {{0, 9, 650},   {1, 10, 600},  {10, 19, 150},     {11, 20, 133},
                        {21, 30, 133}, {40, 30, 133}, {kIntMax, 30, 133}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    game->player.level = c.level;
    // Any value but 1 would do; it makes the reset by SetupLevel visible.
    game->player.scoreMultiplier = 9;
    SetupLevel(*game);
    EXPECT_EQ(game->director.drifterCap, c.drifterCap);
    EXPECT_EQ(game->director.swarmChance, c.swarmChance);
    EXPECT_EQ(game->director.pickupChance, 400);
    EXPECT_EQ(game->director.specialChance, 1040);
    EXPECT_EQ(game->player.scoreMultiplier, 1);
  }
}

// Counts drifters from the pool itself, independently of the director's counter. The loop relies
// on the class ids from Face to SmallCup being consecutive.
int LiveDrifters(Game& game) {
  int n = 0;
  for (int32_t c = Face; c <= SmallCup; ++c) n += CountOfClass(game, c);
  return n;
}

TEST_F(DirectorTest, DriftersAreToppedUpToTheCapAboutOnePerTick) {
  game->screen.mode = GameMode::Play;
  game->player.level = 0;
  SetupLevel(*game);
  int previous = 0;
  // Sixty ticks leave ample room to reach the cap of 9 even if some ticks add no drifter.
  for (int tick = 1; tick <= 60; ++tick) {
    RunDirector(*game);
    EXPECT_LE(game->director.counts[kDrifterCount], 9);
    EXPECT_LE(game->director.counts[kDrifterCount], previous + 1) << "at most one drifter a tick";
    previous = game->director.counts[kDrifterCount];
  }
  EXPECT_EQ(game->director.counts[kDrifterCount], 9);
  // Counter and pool must agree; a spawn that missed either one would show up here.
  EXPECT_EQ(LiveDrifters(*game), 9);
}

TEST_F(DirectorTest, SpecialEnemiesComeOnlyFromTheirLevelsAndAtMostThreeAtATime) {
  struct Case {
    int32_t level;
    int32_t toastersAlive, mixersAlive;  // counted before the run
    bool toasters, mixers;               // whether the run may spawn them
  };
  // Toasters may come from level 1 and mixers from level 2. The last row is high enough for both
  // but starts with both counters at the limit of three, so neither may appear.
  const Case cases[] = {
      {0, 0, 0, false, false},
      {1, 0, 0, true, false},
      {2, 0, 0, true, true},
      {5, 3, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ClearSprites(*game);
    game->screen.mode = GameMode::Play;
    game->player.level = c.level;
    SetupLevel(*game);
    // Preset after SetupLevel and without real sprites. CountOfClass therefore sees only what the
    // run itself spawned, and the sums at the end add the two together.
    game->director.counts[kToasterCount] = c.toastersAlive;
    game->director.counts[kMixerCount] = c.mixersAlive;
    // Long compared with the specialChance of 1040, so a kind that is allowed is very likely to
    // appear at least once.
    for (int tick = 0; tick < 12000; ++tick) RunDirector(*game);
    int toasters = CountOfClass(*game, Toaster);
    int mixers = CountOfClass(*game, Mixer);
    if (c.toasters) {
      EXPECT_GE(toasters, 1);
    } else {
      EXPECT_EQ(toasters, 0);
    }
    if (c.mixers) {
      EXPECT_GE(mixers, 1);
    } else {
      EXPECT_EQ(mixers, 0);
    }
    EXPECT_LE(toasters + c.toastersAlive, 3);
    EXPECT_LE(mixers + c.mixersAlive, 3);
  }
}

TEST_F(DirectorTest, SwarmEnemiesFollowTheLevel) {
  // At level 0 the draw has four outcomes (percolator, saucer, two croissants); the
  // sugar cube needs the rare maximum draw. From level 2 two in six are cubes.
  for (int32_t level : {0, 2}) {
    SCOPED_TRACE(level);
    ClearSprites(*game);
    game->screen.mode = GameMode::Play;
    game->player.level = level;
    SetupLevel(*game);
    // Both overrides must follow SetupLevel, which would replace them. With a drifter cap of 0, no
    // drifters fill the pool alongside the swarms.
    game->director.drifterCap = 0;
    game->director.swarmChance = 1;  // a swarm every tick
    for (int tick = 0; tick < 300; ++tick) RunDirector(*game);
    int percolators = CountOfClass(*game, Percolator);
    int saucers = CountOfClass(*game, Saucer);
    int croissants = CountOfClass(*game, Croissant);
    int cubes = CountOfClass(*game, SugarCube);
    EXPECT_GT(percolators, 0);
    EXPECT_GT(saucers, 0);
    // Croissants hold two of the outcomes and percolators one at either level, so over 300 ticks
    // they should clearly outnumber them.
    EXPECT_GT(croissants, percolators);
    if (level == 0) {
      EXPECT_LE(cubes, 1);
    } else {
      EXPECT_GT(cubes, percolators);
    }
  }
}

TEST_F(DirectorTest, SpawnedDriftersFlyOffAxisAtTheirLevelsSpeed) {
  game->screen.mode = GameMode::Play;
  game->player.level = 3;
  // Called directly, SpawnDrifter is not held to the director's cap, so all 200 appear and are
  // counted.
  for (int i = 0; i < 200; ++i) SpawnDrifter(*game, Cup);
  EXPECT_EQ(game->director.counts[kDrifterCount], 200);
  int faces = 0;
  for (int32_t i = 0; i < game->pool.slotsUsed; ++i) {
    const Sprite& s = game->pool.sprites[i];
    // A request for a Cup can yield a Face instead, so both classes are accepted. Stopping at any
    // other class also confirms that nothing else is in the pool.
    ASSERT_TRUE(s.classId == Cup || s.classId == Face) << s.classId;
    if (s.classId == Face) ++faces;
    // Headings run in 32 steps to the circle, so the multiples of 8 are the four axis directions.
    EXPECT_NE(s.heading % 8, 0) << "never along an axis";
    float speed = std::hypot(s.vx, s.vy);
    EXPECT_GE(speed, 2.0f - 1e-4f);
    EXPECT_LE(speed, 2.0f + 3.0f + 3.0f + 1e-4f);
    EXPECT_NEAR(speed, std::round(speed), 1e-4f) << "whole units per tick";
    EXPECT_LE(std::fabs(s.x), game->view.worldHalfWidth);
    EXPECT_LE(std::fabs(s.y), game->view.worldHalfHeight);
    EXPECT_GE(s.ticksPerFrame, 1);
    EXPECT_LT(s.tickCounter, s.ticksPerFrame + 1);
    if (s.classId == Face) {
      EXPECT_EQ(s.ticksPerFrame, 1);
    }
  }
  // One in fifty makes about 4 of 200; the limit of 20 leaves wide room for chance.
  EXPECT_LT(faces, 20) << "one in fifty is a face";
}

TEST_F(DirectorTest, PickupsCarryTheirKindAndLifetime) {
  game->screen.mode = GameMode::Play;
  for (int i = 0; i < 300; ++i) SpawnPickup(*game);
  EXPECT_EQ(game->director.counts[kPickupCount], 300);
  int big = 0;
  for (int32_t i = 0; i < game->pool.slotsUsed; ++i) {
    const Sprite& s = game->pool.sprites[i];
    if (s.classId == Pickup) {
      EXPECT_EQ(s.timer, 200);
      EXPECT_LE(s.state, 7) << "7 only on the rare maximum draw";
      // Kinds 0 to 5 use their number as the frame. A higher draw has no such match to check.
      if (s.state < 6) {
        EXPECT_EQ(s.frame, s.state) << "the frame shows the kind";
      }
    } else {
      ASSERT_EQ(s.classId, PuffPickup);
      ++big;
      EXPECT_EQ(s.state, 6);
      EXPECT_EQ(s.timer, 150);
      EXPECT_EQ(s.ticksPerFrame, 1);
    }
  }
  // Seven equally likely kinds would give about 43 big ones in 300, so 20 and 80 are loose limits
  // on either side.
  EXPECT_GT(big, 20);
  EXPECT_LT(big, 80);
}

TEST_F(DirectorTest, AGameStartsWithTwoSparesAndAWaitingShip) {
  StartGame(*game);
  EXPECT_EQ(game->screen.mode, GameMode::Play);
  EXPECT_EQ(game->player.lives, 2);
  ASSERT_NE(game->player.ship, nullptr);
  EXPECT_EQ(game->player.ship->classId, ShipWaiting);
  EXPECT_EQ(game->player.ship->x, 0.0f);
  EXPECT_EQ(game->player.ship->y, 0.0f);
  ASSERT_NE(game->player.shield, nullptr);
  EXPECT_EQ(game->player.shield->classId, Shield);
  // The shield sprite exists from the start of the game and is merely hidden until it is raised.
  EXPECT_FALSE(game->player.shield->visible);
  EXPECT_STREQ(game->messages.center, "Flisking...");
  EXPECT_STREQ(game->messages.status, "");
}

TEST_F(DirectorTest, NextShipSpendsASpareOrEndsTheGame) {
  StartGame(*game);
  // The shield is still there: the ship comes, with the warning.
  game->player.powerBits = 15;
  NextShip(*game);
  EXPECT_EQ(game->player.lives, 1);
  EXPECT_EQ(game->player.powerBits, 0);
  EXPECT_STREQ(game->messages.status, "Shield not killed");

  // A full pool: no ship, no life spent.
  game->player.shield = nullptr;
  // With the pool full the new ship cannot get a slot. The life count must stay at 1 and the old
  // ship pointer must stay in place, so a spare is spent only once a ship has really been made.
  fight_world::FillPool(*game);
  Sprite* before = game->player.ship;
  NextShip(*game);
  EXPECT_EQ(game->player.lives, 1);
  EXPECT_EQ(game->player.ship, before);

  // No spare left: the game ends, and the shield warning is not shown.
  StartGame(*game);
  // StartGame gave two spares and a shield that still exists. Taking the spares away shows that
  // the end of the game is decided before the shield warning.
  game->player.lives = 0;
  // Blanks the status line, so that a warning written by the next call would be noticed.
  game->messages.SetStatus("%s", "");
  NextShip(*game);
  EXPECT_EQ(game->screen.mode, GameMode::GameOver);
  EXPECT_STREQ(game->messages.center, "Game Over");
  EXPECT_EQ(game->clock.ticks, 0u);
  EXPECT_STREQ(game->messages.status, "");
}

TEST_F(DirectorTest, EndGameActsOnlyInPlay) {
  for (GameMode mode : {GameMode::Attract, GameMode::GameOver, GameMode::NameEntry}) {
    game->screen.mode = mode;
    // Ending a game sets the clock to 0, so a nonzero value shows whether EndGame touched it in
    // these modes.
    game->clock.ticks = 77;
    game->messages.SetCenter("%s", "");
    EndGame(*game);
    EXPECT_EQ(game->screen.mode, mode);
    EXPECT_EQ(game->clock.ticks, 77u);
    EXPECT_STREQ(game->messages.center, "");
  }
  game->screen.mode = GameMode::Play;
  EndGame(*game);
  EXPECT_EQ(game->screen.mode, GameMode::GameOver);
}

}  // namespace
