// The drifting small enemies and the enemies that aim at the ship: launches, the
// saucer's and percolator's decisions and shots, the sugar cube's shots and end,
// and the croissant's chase and end.

#include <cmath>
#include <set>

#include "sprites/behaviours.h"
#include "tests/enemy_world.h"
#include "tests/support/logic_fixture.h"

using namespace enemy_world;

namespace {

// These tests drive one enemy at a time by calling its move function directly, one call per tick,
// and then read its velocity, frame, timer, shots and sounds. Decisions fall on animation steps,
// so a test sets the frame and calls DueNextTick to make the very next move take that step. Sounds
// pile up until TakeSounds empties them, so they have to be drained before the move whose sounds
// are checked. Tests that run several cases in one world kill or clear their sprites between
// cases, which keeps the counts by class exact.
class EnemyTest : public LogicTest {
 protected:
  // A sprite of the class with its launch, placed `distance` units below the ship
  // (the camera point at the origin), at rest, with its sounds cleared.
  Sprite& SpawnBelowShip(int32_t classId, float distance) {
    Sprite* sprite = SpawnSprite(*game, classId, 0.0f, -distance, 0.0f, 0.0f, 0);
    EXPECT_NE(sprite, nullptr);
    // The common enemy launch leaves a sprite moving at speed 1. Zeroing that means any velocity
    // seen later comes from the move under test.
    sprite->vx = sprite->vy = 0.0f;
    // Drops the debut sound of the launch, so a later TakeSounds returns only what the test itself
    // caused.
    TakeSounds(*game);
    return *sprite;
  }
};

// ---- Drifters

TEST_F(EnemyTest, FaceKeepsItsLaunchTiltUntilItsFirstAnimationStep) {
  Sprite* face = SpawnSprite(*game, Face, 0, 0, 0, 0, 0);
  ASSERT_NE(face, nullptr);
  EXPECT_FLOAT_EQ(face->angle, 10.0f);
  // With three ticks a frame, the first two moves only count and the third takes the step. The
  // angle then jumps from 10 to 30 * sin(1), about 25.2 degrees, and the counter is back at 0.
  face->ticksPerFrame = 3;
  game->clock.now = 1.0f;
  MoveRocking(*game, *face);
  MoveRocking(*game, *face);
  EXPECT_FLOAT_EQ(face->angle, 10.0f);
  MoveRocking(*game, *face);
  EXPECT_NEAR(face->angle, 30.0f * std::sin(1.0f), 1e-4f);
  EXPECT_EQ(face->tickCounter, 0);
}

TEST_F(EnemyTest, SmallFaceSpinsTwentyDegreesAndWrapsOnlyAboveAFullTurn) {
  struct Case {
    float before, after;
  };
  // The wrap needs an angle strictly above 360: 340 + 20 stays at 360, while 350 + 20 = 370
  // becomes 10.
  for (const Case& c : {Case{0, 20}, Case{340, 360}, Case{350, 10}, Case{359, 19}}) {
    Sprite* face = SpawnSprite(*game, SmallFace, 0, 0, 0, 0, 0);
    ASSERT_NE(face, nullptr);
    face->angle = c.before;
    MoveSpinning(*game, *face);
    EXPECT_FLOAT_EQ(face->angle, c.after) << "from " << c.before;
  }
}

TEST_F(EnemyTest, EveryDrifterClassLowersTheDrifterCountWhenKilled) {
  // Walks the class ids as numbers, so it relies on the drifters being numbered without a gap from
  // Face to SmallCup.
  for (int32_t classId = Face; classId <= SmallCup; ++classId) {
    game->director.counts[kDrifterCount] = 5;
    Sprite* drifter = SpawnSprite(*game, classId, 0, 0, 0, 0, 0);
    ASSERT_NE(drifter, nullptr);
    KillSprite(*game, *drifter);
    EXPECT_EQ(game->director.counts[kDrifterCount], 4) << "class " << classId;
    // Nothing was spawned since the first kill, so the pointer still names the same dead sprite.
    // Killing it again must leave the count at 4, or one drifter would be counted out twice.
    KillSprite(*game, *drifter);
    EXPECT_EQ(game->director.counts[kDrifterCount], 4) << "a second kill of class " << classId;
  }
}

TEST_F(EnemyTest, TeacupStartsOnARandomFrame) {
  std::set<int32_t> frames;
  // With even draws over 12 frames, the chance that 200 launches miss a given frame is
  // (11/12)^200, about 3 in 100 million, so seeing all 12 is a steady expectation.
  for (int i = 0; i < 200; ++i) {
    Sprite* cup = SpawnSprite(*game, Teacup, 0, 0, 0, 0, 0);
    ASSERT_NE(cup, nullptr);
    ASSERT_GE(cup->frame, 0);
    ASSERT_LT(cup->frame, 12);
    frames.insert(cup->frame);
    KillSprite(*game, *cup);
  }
  EXPECT_EQ(frames.size(), 12u);
}

TEST_F(EnemyTest, TheRareMaximumDrawStillPicksOneOfTheClassesOwnFrames) {
  Sprite* face = SpawnSprite(*game, Face, 0, 0, 0, 0, 0);
  Sprite* cup = SpawnSprite(*game, Cup, 0, 0, 0, 0, 0);
  ASSERT_NE(face, nullptr);
  ASSERT_NE(cup, nullptr);
  for (Sprite* sprite : {face, cup}) {
    // Seeds again for each sprite, because picking a frame uses up the draw. The expected result
    // for the maximum draw is frame 0, not an index past the last frame.
    ASSERT_TRUE(SeedForMaximumDraw(game->random));
    EXPECT_EQ(RandomFrameOf(game->random, *sprite), 0) << sprite->classId;
  }
}

// ---- The common enemy launch

TEST_F(EnemyTest, EnemyLaunchSetsHitPointsAndAnimationByLevel) {
  struct Case {
    int32_t level;
    int32_t enemyHitPoints, sugarCubeHitPoints, ticksPerFrame;
  };
  // The rows fit 2 + level / 2 hit points in whole numbers, with 2 more for the sugar cube and a
  // cap of 255: level 3 gives 3 and 5, level 10 gives 7 and 9, and level 1000 would give 502 but
  // stops at 255. Animation quickens from 3 ticks a frame to 2 at level 2.
  const Case cases[] = {
      {0, 2, 4, 3}, {1, 2, 4, 3}, {2, 3, 5, 2}, {3, 3, 5, 2}, {10, 7, 9, 2}, {1000, 255, 255, 2},
  };
  for (const Case& c : cases) {
    game->player.level = c.level;
    for (int32_t classId : {Saucer, Percolator, Croissant, SugarCube}) {
      Sprite* enemy = SpawnSprite(*game, classId, 0, 0, 0, 0, 0);
      ASSERT_NE(enemy, nullptr);
      int32_t expected = classId == SugarCube ? c.sugarCubeHitPoints : c.enemyHitPoints;
      EXPECT_EQ(enemy->hitPoints, expected) << "class " << classId << " level " << c.level;
      EXPECT_EQ(enemy->hitsTaken, 0);
      EXPECT_EQ(enemy->ticksPerFrame, c.ticksPerFrame) << "level " << c.level;
      // A launch heading is random but must not be a multiple of 8.
      EXPECT_NE(enemy->heading % 8, 0) << "heading " << enemy->heading;
      EXPECT_NEAR(Speed(*enemy), 1.0f, 1e-4f);
      // Taking the sounds here also empties them, so each enemy has to make its own debut sound.
      EXPECT_TRUE(Heard(TakeSounds(*game), SND_BadGuyDebut));
      KillSprite(*game, *enemy);
    }
  }
}

TEST_F(EnemyTest, SugarCubeAndCroissantLaunchWithTheirLifetimes) {
  Sprite* cube = SpawnSprite(*game, SugarCube, 0, 0, 0, 0, 0);
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->timer, 780);
  // The size is drawn at random from 12 to 24, so many launches are tried. Each croissant is
  // killed before the next one.
  for (int i = 0; i < 100; ++i) {
    Sprite* croissant = SpawnSprite(*game, Croissant, 0, 0, 0, 0, 0);
    ASSERT_NE(croissant, nullptr);
    EXPECT_EQ(croissant->timer, 400);
    EXPECT_GE(croissant->halfSize, 12.0f);
    EXPECT_LE(croissant->halfSize, 24.0f);
    KillSprite(*game, *croissant);
  }
}

TEST_F(EnemyTest, CroissantSpawnedWithoutLaunchKeepsItsClassLook) {
  Sprite* croissant = SpawnSpriteWithoutLaunch(*game, Croissant, 0, 0, 0, 0, 0);
  ASSERT_NE(croissant, nullptr);
  // Without the launch the half size stays at the class's own 24, the largest a launch can draw,
  // and hit points and timer stay 0.
  EXPECT_FLOAT_EQ(croissant->halfSize, 24.0f);
  EXPECT_EQ(croissant->hitPoints, 0);
  EXPECT_EQ(croissant->timer, 0);
  EXPECT_TRUE(TakeSounds(*game).empty());
}

// ---- Saucer and percolator

// Runs the decision at the end of an animation cycle `trials` times from the same
// place and returns the chosen speeds.
std::vector<float> DecisionSpeeds(Game& game, Sprite& enemy, float distance, int trials) {
  std::vector<float> speeds;
  for (int i = 0; i < trials; ++i) {
    // The previous trial's move may have shifted the enemy and set its velocity, so both are put
    // back to make every trial start alike.
    enemy.x = 0.0f;
    enemy.y = -distance;
    enemy.vx = enemy.vy = 0.0f;
    // The last frame with a step due makes the next move wrap to frame 0, which is the moment the
    // enemy decides.
    enemy.frame = enemy.spriteClass->frameCount - 1;
    DueNextTick(enemy);
    enemy.spriteClass->move(game, enemy);
    speeds.push_back(Speed(enemy));
  }
  return speeds;
}

TEST_F(EnemyTest, SaucerChoosesItsSpeedByLevel) {
  struct Case {
    int32_t level;
    double dashShareLow, dashShareHigh;  // share of decisions at speed 16
  };
  // Level 0 never dashes, level 1 dashes about a third of the time, and level 2 and up about half.
  // Over 1000 trials the standard deviation of the share is about 0.016, so the band from 0.42 to
  // 0.58 leaves some five deviations on each side.
  for (const Case& c :
       {Case{0, 0.0, 0.0}, Case{1, 0.25, 0.42}, Case{2, 0.42, 0.58}, Case{7, 0.42, 0.58}}) {
    game->player.level = c.level;
    // At 600 the saucer is out of firing range, so its speed is the full 8 or 16 and not the
    // slower drift that follows a shot.
    Sprite& saucer = SpawnBelowShip(Saucer, 600.0f);
    std::vector<float> speeds = DecisionSpeeds(*game, saucer, 600.0f, 1000);
    int dashes = 0;
    for (float speed : speeds) {
      ASSERT_TRUE(std::fabs(speed - 8.0f) < 1e-3f || std::fabs(speed - 16.0f) < 1e-3f) << speed;
      if (speed > 12.0f) ++dashes;
    }
    double share = dashes / 1000.0;
    EXPECT_GE(share, c.dashShareLow) << "level " << c.level;
    EXPECT_LE(share, c.dashShareHigh) << "level " << c.level;
    KillSprite(*game, saucer);
  }
}

TEST_F(EnemyTest, GunnerFiresOnlyWithinRangeAndThenDriftsAtAQuarterToAHalf) {
  struct Case {
    int32_t classId;
    float distance;
    bool fires;
    // Added to the enemy's y to give the shot's starting height: a saucer at -400 fires from -412,
    // a percolator from -380. Rows that don't fire leave it unused.
    float muzzleHeight;
    SoundId sound;
  };
  const Case cases[] = {
      {Saucer, 400.0f, true, -12.0f, SND_EnemyFires},
      {Saucer, 499.0f, true, -12.0f, SND_EnemyFires},
      {Saucer, 600.0f, false, 0.0f, SND_EnemyFires},
      {Percolator, 400.0f, true, 20.0f, SND_EnemyFire2},
      {Percolator, 600.0f, false, 0.0f, SND_EnemyFire2},
  };
  game->player.level = 2;  // both speeds occur
  for (const Case& c : cases) {
    Sprite& enemy = SpawnBelowShip(c.classId, c.distance);
    for (int trial = 0; trial < 40; ++trial) {
      // Shots from earlier trials would still be live, and the check below expects exactly one.
      for (Sprite* earlier : LiveOfClass(*game, EnemyShot)) KillSprite(*game, *earlier);
      enemy.x = 0.0f;
      enemy.y = -c.distance;
      enemy.vx = enemy.vy = 0.0f;
      enemy.frame = enemy.spriteClass->frameCount - 1;
      DueNextTick(enemy);
      enemy.spriteClass->move(*game, enemy);
      std::vector<int32_t> sounds = TakeSounds(*game);
      std::vector<Sprite*> shots = LiveOfClass(*game, EnemyShot);
      EXPECT_EQ(enemy.frame, 0);
      EXPECT_NEAR(enemy.vx, 0.0f, 1e-4f);
      EXPECT_GT(enemy.vy, 0.0f) << "heads for the ship";
      if (!c.fires) {
        EXPECT_TRUE(shots.empty()) << c.distance;
        EXPECT_FALSE(Heard(sounds, c.sound));
        float speed = Speed(enemy);
        EXPECT_TRUE(std::fabs(speed - 8.0f) < 1e-3f || std::fabs(speed - 16.0f) < 1e-3f) << speed;
        continue;
      }
      ASSERT_EQ(shots.size(), 1u) << "class " << c.classId << " at " << c.distance;
      const Sprite& shot = *shots[0];
      EXPECT_FLOAT_EQ(shot.x, 0.0f);
      EXPECT_FLOAT_EQ(shot.y, -c.distance + c.muzzleHeight);
      EXPECT_NEAR(shot.vx, 0.0f, 1e-4f);
      // The ship is straight above and vx is checked to be near zero, so vy alone is the shot's
      // speed.
      float shotSpeed = shot.vy;
      EXPECT_TRUE(std::fabs(shotSpeed - 8.0f) < 1e-3f || std::fabs(shotSpeed - 16.0f) < 1e-3f)
          << shotSpeed;
      EXPECT_EQ(shot.timer, 35);
      EXPECT_EQ(shot.hitMask, 4);
      EXPECT_TRUE(Heard(sounds, c.sound));
      // The drift is measured against this shot's own speed: a shot at 16 allows 4 to 8, a shot at
      // 8 allows 2 to 4.
      EXPECT_GE(Speed(enemy), shotSpeed * 0.25f - 1e-4f);
      EXPECT_LE(Speed(enemy), shotSpeed * 0.5f + 1e-4f);
    }
    ClearSprites(*game);
  }
}

TEST_F(EnemyTest, GunnerOnlyStepsItsFrameBetweenDecisions) {
  Sprite& saucer = SpawnBelowShip(Saucer, 300.0f);
  // Frame 5 is mid-cycle, so the step to 6 on the third move brings no decision, although the ship
  // is within range. Position still advances on every tick: three moves at vx 1 give x = 3.
  saucer.frame = 5;
  saucer.vx = 1.0f;
  saucer.tickCounter = 0;
  saucer.ticksPerFrame = 3;
  MoveSaucer(*game, saucer);
  MoveSaucer(*game, saucer);
  EXPECT_EQ(saucer.frame, 5);
  MoveSaucer(*game, saucer);
  EXPECT_EQ(saucer.frame, 6);
  EXPECT_FLOAT_EQ(saucer.vx, 1.0f) << "no decision mid-cycle";
  EXPECT_FLOAT_EQ(saucer.x, 3.0f);
  EXPECT_EQ(CountOfClass(*game, EnemyShot), 0);
}

// ---- Sugar cube

TEST_F(EnemyTest, SugarCubeFiresOnlyOnFrameNineWithinRange) {
  struct Case {
    float distance;
    int32_t frameBefore;
    bool fires;
  };
  std::vector<Case> cases;
  // Covers the whole 18-frame cycle within range. Only the step from 8 to 9 fires; the extra row
  // below takes that same step from 600 away and must stay silent.
  for (int32_t frame = 0; frame < 18; ++frame) cases.push_back({300.0f, frame, frame == 8});
  cases.push_back({600.0f, 8, false});
  for (const Case& c : cases) {
    Sprite& cube = SpawnBelowShip(SugarCube, c.distance);
    cube.frame = c.frameBefore;
    DueNextTick(cube);
    MoveSugarCube(*game, cube);
    // The frame after the step, wrapping from 17 to 0.
    int32_t shown = (c.frameBefore + 1) % 18;
    EXPECT_EQ(cube.frame, shown);
    std::vector<Sprite*> shots = LiveOfClass(*game, EnemyShot);
    std::vector<int32_t> sounds = TakeSounds(*game);
    EXPECT_EQ(shots.size(), c.fires ? 1u : 0u) << "frame " << shown << " at " << c.distance;
    EXPECT_EQ(Heard(sounds, SND_EnemyFire2), c.fires);
    if (c.fires && !shots.empty()) {
      EXPECT_NEAR(shots[0]->vy, 16.0f, 1e-3f);
      // The shot starts at the cube's own height, with no muzzle offset.
      EXPECT_FLOAT_EQ(shots[0]->y, -c.distance);
    }
    // It re-aims (creeping at 4) only on odd frames.
    EXPECT_NEAR(Speed(cube), shown % 2 == 1 ? 4.0f : 0.0f, 1e-4f) << "frame " << shown;
    ClearSprites(*game);
  }
}

TEST_F(EnemyTest, SugarCubeBlowsUpAfterItsLifetimeWithoutPoints) {
  Sprite& cube = SpawnBelowShip(SugarCube, 900.0f);
  // The launch sets the timer to 780, so 779 moves leave the cube alive and the next one ends it.
  for (int i = 0; i < 779; ++i) {
    // Stops the creep set by a re-aim from carrying on through the ticks that follow.
    cube.vx = cube.vy = 0.0f;
    MoveSugarCube(*game, cube);
  }
  ASSERT_TRUE(cube.active);
  EXPECT_EQ(CountOfClass(*game, Shockwave), 0);
  // Drops the sounds made during its lifetime, so those checked below belong to the final move.
  TakeSounds(*game);
  MoveSugarCube(*game, cube);
  EXPECT_FALSE(cube.active);
  EXPECT_EQ(CountOfClass(*game, Shockwave), 1);
  EXPECT_EQ(CountOfClass(*game, GongShake), 1);
  std::vector<int32_t> sounds = TakeSounds(*game);
  EXPECT_TRUE(Heard(sounds, SND_ShipExplodes));
  EXPECT_TRUE(Heard(sounds, SND_ChineseGong));
  EXPECT_EQ(game->player.score, 0);
}

// ---- Croissant

TEST_F(EnemyTest, CroissantChasesAtEightReaimingOnOddFrames) {
  Sprite& croissant = SpawnBelowShip(Croissant, 700.0f);
  croissant.frame = 2;
  DueNextTick(croissant);
  MoveCroissant(*game, croissant);
  EXPECT_EQ(croissant.frame, 3);
  EXPECT_NEAR(croissant.vx, 0.0f, 1e-4f);
  EXPECT_NEAR(croissant.vy, 8.0f, 1e-4f);
  // Clears the chase velocity so that a re-aim on the even frame 4 would show up as a speed other
  // than zero.
  croissant.vx = croissant.vy = 0.0f;
  DueNextTick(croissant);
  MoveCroissant(*game, croissant);
  EXPECT_EQ(croissant.frame, 4);
  EXPECT_FLOAT_EQ(Speed(croissant), 0.0f);
  EXPECT_EQ(CountOfClass(*game, EnemyShot), 0) << "croissants never fire";
}

TEST_F(EnemyTest, CroissantEndsWithABlastNearTheShipAndSilentlyFarFromIt) {
  struct Case {
    float distance;
    bool blast;
  };
  // The blast reaches the same distances as the gunners' fire in these tests: present at 499,
  // absent at 600.
  for (const Case& c : {Case{300.0f, true}, Case{499.0f, true}, Case{600.0f, false}}) {
    Sprite& croissant = SpawnBelowShip(Croissant, c.distance);
    // One tick of life left, so this single move ends the croissant.
    croissant.timer = 1;
    MoveCroissant(*game, croissant);
    EXPECT_FALSE(croissant.active) << c.distance;
    std::vector<int32_t> sounds = TakeSounds(*game);
    EXPECT_EQ(CountOfClass(*game, Shockwave), c.blast ? 1 : 0) << c.distance;
    EXPECT_EQ(CountOfClass(*game, GongShake), c.blast ? 1 : 0) << c.distance;
    EXPECT_EQ(Heard(sounds, SND_ShipExplodes), c.blast) << c.distance;
    EXPECT_EQ(Heard(sounds, SND_ChineseGong), c.blast) << c.distance;
    // Far from the ship the end must leave no trace at all: no sound of any kind and no sparks,
    // beyond the missing shockwave and gong.
    if (!c.blast) {
      EXPECT_TRUE(sounds.empty());
      EXPECT_EQ(game->effects.sparks.Count(), 0);
    }
    EXPECT_EQ(game->player.score, 0);
    ClearSprites(*game);
  }
}

}  // namespace
