// Motion in the wrapping world: the wrap, offsets across it, contacts, animation,
// compass sectors, facing turns, random headings and the direction table.

#include <cmath>
#include <set>

#include "game/random.h"
#include "sprites/behaviours.h"
#include "tests/support/logic_fixture.h"

namespace {

using MotionTest = LogicTest;

TEST_F(MotionTest, MoveAndWrapWrapsOnlyStrictlyBeyondAnEdge) {
  struct Case {
    float x, y, vx, vy;
    float endX, endY;
  };
  const Case cases[] = {
      {1919, 0, 2, 0, -1919, 0},    // past the right edge
      {1918, 0, 2, 0, 1920, 0},     // exactly on the edge stays
      {-1919, 0, -2, 0, 1919, 0},   // past the left edge
      {-1918, 0, -2, 0, -1920, 0},  // exactly on the left edge stays
      {0, 959, 0, 2, 0, -959},      // past the top
      {0, -958, 0, -2, 0, -960},    // exactly on the bottom stays
      {0, -959, 0, -3, 0, 958},     // past the bottom
      {1919, 959, 2, 2, -1919, -959}, {10, 20, 1.5f, -2.5f, 11.5f, 17.5f},
  };
  for (const Case& c : cases) {
    Sprite sprite;
    ResetSpriteRecord(sprite);
    sprite.x = c.x;
    sprite.y = c.y;
    sprite.vx = c.vx;
    sprite.vy = c.vy;
    MoveAndWrap(*game, sprite);
    EXPECT_EQ(sprite.x, c.endX) << "from (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(sprite.y, c.endY) << "from (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(MotionTest, WrappedOffsetTakesTheShortWayRound) {
  struct Case {
    Vec2 p, q;
    float distance;
    Vec2 unit, delta;
  };
  const Case cases[] = {
      {{1900, 0}, {-1900, 0}, 40, {-1, 0}, {-40, 0}},
      {{-1900, 0}, {1900, 0}, 40, {1, 0}, {40, 0}},
      {{0, 950}, {0, -950}, 20, {0, -1}, {0, -20}},
      {{3, 4}, {0, 0}, 5, {0.6f, 0.8f}, {3, 4}},
      {{100, 100}, {100, 100}, 0.001f, {0, 0}, {0, 0}},  // same place
  };
  for (const Case& c : cases) {
    Vec2 unit{9, 9}, delta{9, 9};
    float d = WrappedOffset(*game, c.p, c.q, &unit, &delta);
    SCOPED_TRACE(testing::Message()
                 << "(" << c.p.x << ", " << c.p.y << ") from (" << c.q.x << ", " << c.q.y << ")");
    EXPECT_FLOAT_EQ(d, c.distance);
    EXPECT_FLOAT_EQ(unit.x, c.unit.x);
    EXPECT_FLOAT_EQ(unit.y, c.unit.y);
    EXPECT_FLOAT_EQ(delta.x, c.delta.x);
    EXPECT_FLOAT_EQ(delta.y, c.delta.y);
    EXPECT_FLOAT_EQ(WrappedOffset(*game, c.p, c.q, nullptr, nullptr), c.distance);
  }
}

TEST_F(MotionTest, DistanceToCameraPointsFromTheSpriteToTheShip) {
  Sprite sprite;
  ResetSpriteRecord(sprite);
  sprite.x = 1800;
  sprite.y = 0;
  game->view.cameraX = -1800;
  game->view.cameraY = 0;
  Vec2 unit{};
  EXPECT_FLOAT_EQ(DistanceToCamera(*game, sprite, &unit), 240.0f);
  EXPECT_FLOAT_EQ(unit.x, 1.0f);
  EXPECT_FLOAT_EQ(unit.y, 0.0f);

  // A sprite exactly on the camera point gets no direction, so homing stands still.
  sprite.x = game->view.cameraX;
  EXPECT_FLOAT_EQ(DistanceToCamera(*game, sprite, &unit), 0.001f);
  EXPECT_EQ(unit.x, 0.0f);
  EXPECT_EQ(unit.y, 0.0f);
}

TEST_F(MotionTest, CirclesTouchWhenStrictlyCloserThanTheirRadii) {
  struct Case {
    float bx;
    float aScale;
    bool touch;
  };
  // a at (1910, 0) with half size 16; b at bx with half size 8.
  const Case cases[] = {
      {1910 + 23.9f, 1.0f, true},
      {1910 + 24.0f - 3840, 1.0f, false},  // exactly the sum of the radii, across the wrap
      {-1910 + 3, 1.0f, true},             // 23 apart across the wrap
      {1910 + 20, 0.5f, false},            // a's radius scaled down to 8
      {1910 + 15, 0.5f, true},
  };
  for (const Case& c : cases) {
    Sprite a, b;
    ResetSpriteRecord(a);
    ResetSpriteRecord(b);
    a.x = 1910;
    a.halfSize = 16;
    a.hitScale = c.aScale;
    b.x = c.bx;
    b.halfSize = 8;
    b.hitScale = 1.0f;
    EXPECT_EQ(CirclesTouch(*game, a, b), c.touch) << "b at " << c.bx << ", a scale " << c.aScale;
  }
}

TEST_F(MotionTest, AnimateStepsEveryTicksPerFrameCalls) {
  Sprite* sprite = SpawnSprite(*game, Asterisk, 0, 0, 0, 0, 10);
  sprite->ticksPerFrame = 3;
  const int32_t expected[] = {10, 10, 11, 11, 11, 0, 0, 0, 1};
  for (int32_t frame : expected) {
    Animate(*sprite);
    EXPECT_EQ(sprite->frame, frame);
  }
  // The texture follows the frame: cell 48 + 1 on the 32-pixel sheet, column 17.
  EXPECT_FLOAT_EQ(sprite->texU, 17 * 32 / 1024.0f);
  EXPECT_FLOAT_EQ(sprite->texV, 32 / 256.0f);

  // A class without frames only counts.
  Sprite* waiting = SpawnSpriteWithoutLaunch(*game, GongShake, 0, 0, 0, 0, 0);
  ASSERT_NE(waiting, nullptr);
  Animate(*waiting);
  EXPECT_EQ(waiting->frame, 0);
  EXPECT_EQ(waiting->tickCounter, 0);
}

TEST(Sector16, SectorsRunClockwiseFromUp) {
  struct Case {
    Vec2 v;
    int32_t sector;
  };
  const Case cases[] = {
      {{0, 10}, 0},      {{10, 0}, 3},       {{0, -10}, 7},       {{-10, 0}, 12},
      {{5, 1}, 3},       {{5, -1}, 4},       {{-5, -1}, 11},      {{-5, 1}, 12},
      {{0.5f, 0.5f}, 0}, {{0.5f, -0.5f}, 7}, {{-0.5f, -0.5f}, 8}, {{-0.5f, 0.5f}, 15},
      {{10, 10}, 1},     {{10, 5}, 2},       {{10, 4}, 3},        {{6, 10}, 1},
      {{5, 10}, 0},      {{3.9f, 2.0f}, 2},  // components truncated first: (3, 2)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sector16(c.v), c.sector) << "(" << c.v.x << ", " << c.v.y << ")";
  }
}

TEST(Facing8, BeaterFacingsFromDirections) {
  struct Case {
    Vec2 v;
    int32_t facing;
  };
  const Case cases[] = {{{0, 10}, 4},  {{10, 0}, 5}, {{0, -10}, 7},
                        {{-10, 0}, 2}, {{10, 3}, 5}, {{-10, 10}, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(Facing8(c.v), c.facing) << "(" << c.v.x << ", " << c.v.y << ")";
  }
}

TEST(TurnFacingToward, OneStepTheShorterWay) {
  struct Case {
    int32_t facing, target, ring, result;
  };
  const Case cases[] = {
      {6, 2, 8, 5}, {2, 6, 8, 3},   {7, 0, 8, 0},    {0, 7, 8, 7},   {3, 3, 8, 3},   {1, 2, 8, 2},
      {2, 1, 8, 1}, {0, 16, 32, 1}, {16, 0, 32, 15}, {31, 1, 32, 0}, {1, 31, 32, 0}, {5, 20, 32, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TurnFacingToward(c.facing, c.target, c.ring), c.result)
        << c.facing << " toward " << c.target << " on " << c.ring;
  }
}

TEST(RandomOffAxisHeading, CoversTheTwentyEightOffAxisHeadingsOnly) {
  RandomSource random;
  random.Seed(777);
  std::set<int32_t> seen;
  for (int i = 0; i < 5000; ++i) {
    int32_t heading = RandomOffAxisHeading(random);
    ASSERT_GE(heading, 1);
    ASSERT_LE(heading, 31);
    ASSERT_NE(heading % 8, 0) << heading;
    seen.insert(heading);
  }
  EXPECT_EQ(seen.size(), 28u);
}

TEST_F(MotionTest, DirectionTableIsBuiltWithTheGamesPi) {
  const Direction* table = game->view.directionTable;
  EXPECT_EQ(table[0].sin, 0.0f);
  EXPECT_EQ(table[0].cos, 1.0f);
  EXPECT_NEAR(table[8].sin, 1.0f, 1e-6f);
  EXPECT_NEAR(table[24].sin, -1.0f, 1e-6f);
  EXPECT_NEAR(table[4].sin, std::sqrt(0.5f), 1e-5f);
  // With 3.14159 the half turn is a little short of pi.
  EXPECT_EQ(table[16].sin, static_cast<float>(std::sin(3.14159)));
  EXPECT_GT(table[16].sin, 2e-6f);
}

TEST_F(MotionTest, MoveAndAnimateMovesThenAdvancesTheFrame) {
  Sprite* sprite = SpawnSprite(*game, CaffeineMolecule, 1919, 0, 3, 0, 11);
  MoveAndAnimate(*game, *sprite);
  EXPECT_EQ(sprite->x, -1918.0f);
  EXPECT_EQ(sprite->frame, 0);
}

}  // namespace
