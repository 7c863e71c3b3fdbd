// Pick-ups, debris and the gong shake: what each kind of pick-up does, multipliers
// adding up within a level, lifetimes, debris growth and fading, and the shake that
// jostles every slot.

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "effects/floating_texts.h"
#include "sprites/behaviours.h"
#include "sprites/player_side.h"
#include "tests/fight_world.h"
#include "tests/support/logic_fixture.h"

namespace {

using fight_world::TakeSounds;
using fight_world::TimesHeard;

// Exercises pick-ups, debris and the gong shake by calling their hit and move functions directly,
// so a test decides exactly how many steps a sprite takes. The tests share the fixture's game
// object, and most go through several cases in one body. Score, texts, counts and queued sounds
// would carry over from one case to the next, so each loop resets what it is about to measure.
// Collecting goes through one helper, which spawns a pick-up, counts it in and lets the ship touch
// it.
class PickupsDebrisTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->screen.mode = GameMode::Play;
  }
  // The kind travels in the sprite's state, and kind 6 also needs its own class. An ASSERT here
  // leaves only this helper, not the calling test.
  void Collect(int32_t kind) {
    Sprite* pickup = SpawnSprite(*game, kind == 6 ? PuffPickup : Pickup, 10.0f, 20.0f, 0, 0, 0);
    ASSERT_NE(pickup, nullptr);
    pickup->state = kind;
    // Spawning does not count a pick-up in, so the count is raised by hand to balance the one the
    // hit takes off.
    game->director.counts[kPickupCount] += 1;
    HitPickup(*game, *pickup, false);  // the ship touches it
    EXPECT_FALSE(pickup->active);
  }
};

TEST_F(PickupsDebrisTest, MultipliersAddUpWithinALevel) {
  struct Case {
    std::vector<int32_t> kinds;
    int32_t multiplier;
    const char* lastText;
  };
  // The first multiplier replaces the plain 1 and later ones add to it: kinds 1, 2, 0 give 3, then
  // 3 + 5 = 8, then 8 + 2 = 10.
  const Case cases[] = {
      {{0}, 2, "x 2"},
      {{0, 1}, 5, "x 3"},
      {{1, 2, 0}, 10, "x 2"},
      {{2, 2}, 10, "x 5"},
  };
  for (const Case& c : cases) {
    SetupLevel(*game);
    game->effects.texts.SetCount(0);
    for (int32_t kind : c.kinds) Collect(kind);
    EXPECT_EQ(game->player.scoreMultiplier, c.multiplier);
    // This must stop the test on a mismatch, because with no texts the next line would ask for
    // index -1.
    ASSERT_EQ(game->effects.texts.Count(), static_cast<int32_t>(c.kinds.size()));
    EXPECT_STREQ(game->effects.texts.At(game->effects.texts.Count() - 1).text, c.lastText);
    EXPECT_EQ(game->effects.texts.At(0).flags & kPopupBig, kPopupBig);
    EXPECT_FLOAT_EQ(game->effects.texts.At(0).x, 10.0f);
    EXPECT_FLOAT_EQ(game->effects.texts.At(0).y, 20.0f);
  }
  SetupLevel(*game);
  EXPECT_EQ(game->player.scoreMultiplier, 1) << "a new level starts plain";
  // However many are collected, the sum stops at the top of its range.
  game->player.scoreMultiplier = std::numeric_limits<int32_t>::max() - 1;
  // Adding 5 to one below the maximum would overflow, so the sum has to clamp.
  Collect(2);
  EXPECT_EQ(game->player.scoreMultiplier, std::numeric_limits<int32_t>::max());
  game->player.score = 0;
  // 750 times the largest int32 does not fit either, so the score must clamp instead of wrapping
  // negative.
  AddScore(*game, 750);
  EXPECT_EQ(game->player.score, std::numeric_limits<int32_t>::max());
}

TEST_F(PickupsDebrisTest, EachKindHasItsEffect) {
  struct Case {
    int32_t kind;
    int32_t powerBits;
    int32_t shieldEnergy;
    const char* text;  // null: none
  };
  const Case cases[] = {
      {3, static_cast<int32_t>(kPowerSpreadShot), 20, nullptr},
      {4, static_cast<int32_t>(kPowerRapidFire), 20, nullptr},
      {5, 0, 100, "+ Shields"},
      {6, static_cast<int32_t>(kPowerPuffShots), 20, nullptr},
      {7, 0, 20, nullptr},  // the rare maximum draw: collected for nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    game->player.powerBits = 0;
    game->player.shieldEnergy = 20;
    game->player.scoreMultiplier = 1;
    game->effects.texts.SetCount(0);
    game->director.counts[kPickupCount] = 0;
    // Empties the sound queue, so the count below hears this pick-up alone.
    TakeSounds(*game);
    Collect(c.kind);
    // The whole word is compared, so a stray extra power bit fails too.
    EXPECT_EQ(game->player.powerBits, c.powerBits);
    EXPECT_EQ(game->player.shieldEnergy, c.shieldEnergy);
    EXPECT_EQ(game->player.scoreMultiplier, 1);
    EXPECT_EQ(game->director.counts[kPickupCount], 0);
    EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_YummyConsume), 1);
    if (c.text == nullptr) {
      EXPECT_EQ(game->effects.texts.Count(), 0);
    } else {
      ASSERT_EQ(game->effects.texts.Count(), 1);
      EXPECT_STREQ(game->effects.texts.At(0).text, c.text);
    }
  }
}

TEST_F(PickupsDebrisTest, PickupsExpireAndAreCountedOff) {
  struct Case {
    int32_t classId;
    int32_t life;
    MoveFunction move;
  };
  const Case cases[] = {{Pickup, 200, MovePickup}, {PuffPickup, 150, MovePuffPickup}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classId);
    ClearSprites(*game);
    Sprite* pickup = SpawnSprite(*game, c.classId, 0, 0, 0, 0, 0);
    pickup->timer = c.life;
    // Set after ClearSprites, which zeroes the director's counts.
    game->director.counts[kPickupCount] = 1;
    int32_t frameBefore = pickup->frame;
    // Stops one move short: with a life of 200 this makes 199 moves, and the move after the checks
    // must end it.
    for (int tick = 1; tick < c.life; ++tick) c.move(*game, *pickup);
    EXPECT_TRUE(pickup->active);
    EXPECT_EQ(game->director.counts[kPickupCount], 1);
    if (c.classId == Pickup) {
      EXPECT_EQ(pickup->frame, frameBefore) << "it does not animate";
    }
    c.move(*game, *pickup);
    EXPECT_FALSE(pickup->active);
    EXPECT_EQ(game->director.counts[kPickupCount], 0);
  }
}

TEST_F(PickupsDebrisTest, DebrisDriftsGrowsFadesAndGoes) {
  struct Case {
    int32_t classId;
    float scale, fade;
    int lifeTicks;
    int32_t ticksPerFrame;
  };
  const Case cases[] = {{Explosion, 1.0f, 1.0f, 36, 2}, {Shockwave, 1.03f, 0.93f, 40, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classId);
    ClearSprites(*game);
    // The parent supplies the position and velocity that the debris is expected to inherit.
    Sprite* parent = SpawnSprite(*game, RedRing, 100.0f, 50.0f, 2.0f, -1.0f, 0);
    Sprite* debris = SpawnDebris(*game, *parent, c.classId, c.scale, c.fade);
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->ticksPerFrame, c.ticksPerFrame);
    EXPECT_EQ(debris->vx, 2.0f);
    EXPECT_EQ(debris->vy, -1.0f);
    // The cast drops any fraction, so this holds only for a whole-number angle.
    EXPECT_EQ(debris->angle, static_cast<float>(static_cast<int>(debris->angle)));
    float halfSize = debris->halfSize;
    for (int tick = 1; tick < c.lifeTicks; ++tick) {
      MoveDebris(*game, *debris);
      ASSERT_TRUE(debris->active) << tick;
    }
    EXPECT_FLOAT_EQ(debris->x, 100.0f + 2.0f * static_cast<float>(c.lifeTicks - 1));
    // Growth and fading happen once per frame, not per tick: the explosion's 35 moves make 35 / 2
    // = 17 steps, the shockwave's 39 make 39.
    int steps = (c.lifeTicks - 1) / c.ticksPerFrame;
    // Repeated multiplication rounds differently from a single pow, hence a tolerance.
    EXPECT_NEAR(debris->halfSize, halfSize * std::pow(c.scale, steps), 1e-2f);
    EXPECT_NEAR(debris->alpha, std::pow(c.fade, steps), 1e-4f);
    MoveDebris(*game, *debris);
    EXPECT_FALSE(debris->active);
  }
}

TEST_F(PickupsDebrisTest, TheGongShakeMovesEverySlotAndShakesAddUp) {
  // Each table sums to zero, which the steady-amplitude check further down relies on.
  constexpr float kOffsetX[8] = {-2, 3, 0, -4, 0, -1, 2, 2};
  constexpr float kOffsetY[8] = {-4, 0, -1, 2, -2, 3, 2, 0};
  for (int shakes : {1, 2}) {
    SCOPED_TRACE(shakes);
    ClearSprites(*game);
    for (int i = 0; i < 5; ++i) SpawnSprite(*game, Pickup, 10.0f * i, 0.0f, 0, 0, 0);
    // Slot 4 stays live, so the kill does not trim slotsUsed and slot 2 remains in the range
    // checked.
    KillSprite(*game, game->pool.sprites[2]);  // a dead slot below the top moves too
    TakeSounds(*game);
    std::vector<Sprite*> gongs;
    for (int s = 0; s < shakes; ++s) gongs.push_back(SpawnGongShake(*game));
    EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_ChineseGong), shakes);
    std::vector<Vec2> before;
    // Recorded after the gongs are spawned, so their own slots are checked as well.
    for (int32_t i = 0; i < game->pool.slotsUsed; ++i) {
      before.push_back({game->pool.sprites[i].x, game->pool.sprites[i].y});
    }
    for (Sprite* gong : gongs) MoveGongShake(*game, *gong);
    // Timer 199 after the first move: slot i takes offset (199 + i) mod 8.
    for (int32_t i = 0; i < game->pool.slotsUsed; ++i) {
      // Slot 0 gets 199 % 8 = 7, an offset of (2, 0); slot 1 wraps to 0 and gets (-2, -4). Two
      // shakes double both.
      int k = (199 + i) % 8;
      EXPECT_FLOAT_EQ(game->pool.sprites[i].x, before[i].x + shakes * kOffsetX[k]) << i;
      EXPECT_FLOAT_EQ(game->pool.sprites[i].y, before[i].y + shakes * kOffsetY[k]) << i;
    }
    // The offsets above were at full strength, so the fade applies after the move.
    EXPECT_FLOAT_EQ(gongs[0]->scaleFactor, 0.99f);
  }
  // Eight moves of one shake at a steady amplitude leave every slot where it was.
  ClearSprites(*game);
  SpawnSprite(*game, Pickup, 5.0f, 6.0f, 0, 0, 0);
  Sprite* gong = SpawnGongShake(*game);
  // With the usual fade the eight offsets would shrink one by one and no longer cancel out.
  gong->fadeFactor = 1.0f;
  float x0 = game->pool.sprites[0].x, y0 = game->pool.sprites[0].y;
  for (int i = 0; i < 8; ++i) MoveGongShake(*game, *gong);
  EXPECT_FLOAT_EQ(game->pool.sprites[0].x, x0);
  EXPECT_FLOAT_EQ(game->pool.sprites[0].y, y0);
  // It lasts 200 ticks.
  for (int i = 8; i < 199; ++i) MoveGongShake(*game, *gong);
  // 8 + 191 = 199 moves so far.
  EXPECT_TRUE(gong->active);
  MoveGongShake(*game, *gong);
  EXPECT_FALSE(gong->active);
}

}  // namespace
