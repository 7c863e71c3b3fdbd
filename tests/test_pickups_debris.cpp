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

// The mode is set straight to Play rather than through StartGame, so each test puts in place the
// sprites and counters it needs and calls the hit and move functions itself.
class PickupsDebrisTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->mode = GameMode::Play;
  }
  // Spawns one pick-up, gives it its kind through `state` and has the ship touch it. The count is
  // raised by hand because collecting takes one off: from 0 it goes to 1 and back to 0. A failed
  // ASSERT here leaves only this helper, and the calling test goes on.
  void Collect(int32_t kind) {
    Sprite* pickup = game->SpawnSprite(kind == 6 ? PuffPickup : Pickup, 10.0f, 20.0f, 0, 0, 0);
    ASSERT_NE(pickup, nullptr);
    pickup->state = kind;
    game->pickupCount += 1;
    HitPickup(*pickup, false);  // the ship touches it
    EXPECT_FALSE(pickup->active);
  }
};

// The first multiplier replaces the plain 1 and later ones add to it: kinds 0, 1 and 2 give 2, 3
// and 5, so {1, 2, 0} makes 3 + 5 + 2 = 10, not 11.
TEST_F(PickupsDebrisTest, MultipliersAddUpWithinALevel) {
  struct Case {
    std::vector<int32_t> kinds;
    int32_t multiplier;
    const char* lastText;
  };
  const Case cases[] = {
      {{0}, 2, "x 2"},
      {{0, 1}, 5, "x 3"},
      {{1, 2, 0}, 10, "x 2"},
      {{2, 2}, 10, "x 5"},
  };
  for (const Case& c : cases) {
    // Puts the multiplier back to 1 between cases. The texts are cleared too, so that popups[0] is
    // the first one of this case.
    game->SetupLevel();
    game->popupCount = 0;
    for (int32_t kind : c.kinds) Collect(kind);
    EXPECT_EQ(game->scoreMultiplier, c.multiplier);
    ASSERT_EQ(game->popupCount, static_cast<int32_t>(c.kinds.size()));
    // The text tells what the last pick-up gave, not the sum: after {0, 1} it reads "x 3" while
    // the multiplier is 5.
    EXPECT_STREQ(popups[game->popupCount - 1].text, c.lastText);
    EXPECT_EQ(popups[0].flags & kPopupBig, kPopupBig);
    EXPECT_FLOAT_EQ(popups[0].x, 10.0f);
    EXPECT_FLOAT_EQ(popups[0].y, 20.0f);
  }
  game->SetupLevel();
  EXPECT_EQ(game->scoreMultiplier, 1) << "a new level starts plain";
  // However many are collected, the sum stops at the top of its range.
  game->scoreMultiplier = std::numeric_limits<int32_t>::max() - 1;
  // One below the top plus 5 would overflow an int32_t, so the sum has to stop at the maximum.
  Collect(2);
  EXPECT_EQ(game->scoreMultiplier, std::numeric_limits<int32_t>::max());
  game->score = 0;
  // From a score of 0, 750 times the largest multiplier is far beyond 32 bits, so the score has to
  // stop at the top as well.
  game->AddScore(750);
  EXPECT_EQ(game->score, std::numeric_limits<int32_t>::max());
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
    game->powerBits = 0;
    // Starting at 20 tells the outcomes apart: 20 afterwards means untouched, 100 means filled by
    // kind 5.
    game->shieldEnergy = 20;
    game->scoreMultiplier = 1;
    game->popupCount = 0;
    game->pickupCount = 0;
    // Drops the sounds gathered so far, so that the count below is of this pick-up's alone.
    TakeSounds();
    Collect(c.kind);
    EXPECT_EQ(game->powerBits, c.powerBits);
    EXPECT_EQ(game->shieldEnergy, c.shieldEnergy);
    EXPECT_EQ(game->scoreMultiplier, 1);
    EXPECT_EQ(game->pickupCount, 0);
    EXPECT_EQ(TimesHeard(TakeSounds(), SND_YummyConsume), 1);
    if (c.text == nullptr) {
      EXPECT_EQ(game->popupCount, 0);
    } else {
      ASSERT_EQ(game->popupCount, 1);
      EXPECT_STREQ(popups[0].text, c.text);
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
    game->ClearSprites();
    Sprite* pickup = game->SpawnSprite(c.classId, 0, 0, 0, 0, 0);
    pickup->timer = c.life;
    game->pickupCount = 1;
    int32_t frameBefore = pickup->frame;
    // One move short of the life: 199 moves for a life of 200 leave the pick-up active, and the
    // move after the loop removes it and takes it off the count.
    for (int tick = 1; tick < c.life; ++tick) c.move(*pickup);
    EXPECT_TRUE(pickup->active);
    EXPECT_EQ(game->pickupCount, 1);
    if (c.classId == Pickup) {
      EXPECT_EQ(pickup->frame, frameBefore) << "it does not animate";
    }
    c.move(*pickup);
    EXPECT_FALSE(pickup->active);
    EXPECT_EQ(game->pickupCount, 0);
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
    game->ClearSprites();
    Sprite* parent = game->SpawnSprite(RedRing, 100.0f, 50.0f, 2.0f, -1.0f, 0);
    Sprite* debris = game->SpawnDebris(*parent, c.classId, c.scale, c.fade);
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->ticksPerFrame, c.ticksPerFrame);
    EXPECT_EQ(debris->vx, 2.0f);
    EXPECT_EQ(debris->vy, -1.0f);
    // The angle is a whole number: cutting off its fraction changes nothing.
    EXPECT_EQ(debris->angle, static_cast<float>(static_cast<int>(debris->angle)));
    float halfSize = debris->halfSize;
    for (int tick = 1; tick < c.lifeTicks; ++tick) {
      MoveDebris(*debris);
      ASSERT_TRUE(debris->active) << tick;
    }
    // Drift happens on every move at the parent's velocity: after 35 moves the explosion is at 100
    // + 2 * 35 = 170.
    EXPECT_FLOAT_EQ(debris->x, 100.0f + 2.0f * static_cast<float>(c.lifeTicks - 1));
    // Growth and fading go by frame steps, not by moves, and an unfinished step doesn't count: 35
    // moves at 2 a frame are 17 steps. The shockwave takes 39, which brings its alpha to 0.93^39,
    // about 0.06.
    int steps = (c.lifeTicks - 1) / c.ticksPerFrame;
    EXPECT_NEAR(debris->halfSize, halfSize * std::pow(c.scale, steps), 1e-2f);
    EXPECT_NEAR(debris->alpha, std::pow(c.fade, steps), 1e-4f);
    MoveDebris(*debris);
    EXPECT_FALSE(debris->active);
  }
}

// Each table adds up to zero over its eight entries, which is what lets eight equal moves bring a
// slot back to its place.
TEST_F(PickupsDebrisTest, TheGongShakeMovesEverySlotAndShakesAddUp) {
  constexpr float kOffsetX[8] = {-2, 3, 0, -4, 0, -1, 2, 2};
  constexpr float kOffsetY[8] = {-4, 0, -1, 2, -2, 3, 2, 0};
  for (int shakes : {1, 2}) {
    SCOPED_TRACE(shakes);
    game->ClearSprites();
    for (int i = 0; i < 5; ++i) game->SpawnSprite(Pickup, 10.0f * i, 0.0f, 0, 0, 0);
    game->KillSprite(game->sprites[2]);  // a dead slot below the top moves too
    TakeSounds();
    std::vector<Sprite*> gongs;
    for (int s = 0; s < shakes; ++s) gongs.push_back(game->SpawnGongShake());
    EXPECT_EQ(TimesHeard(TakeSounds(), SND_ChineseGong), shakes);
    std::vector<Vec2> before;
    // Taken once all the shakes are spawned, so that the slots they occupy are compared too.
    for (int32_t i = 0; i < game->spriteSlotsUsed; ++i) {
      before.push_back({game->sprites[i].x, game->sprites[i].y});
    }
    for (Sprite* gong : gongs) MoveGongShake(*gong);
    // Timer 199 after the first move: slot i takes offset (199 + i) mod 8.
    for (int32_t i = 0; i < game->spriteSlotsUsed; ++i) {
      // Slot 0 takes entry 7, (2, 0), and slot 1 entry 0, (-2, -4), so neighbours move
      // differently. Two shakes have the same timer and double the offset: slot 0 moves by 4.
      int k = (199 + i) % 8;
      EXPECT_FLOAT_EQ(game->sprites[i].x, before[i].x + shakes * kOffsetX[k]) << i;
      EXPECT_FLOAT_EQ(game->sprites[i].y, before[i].y + shakes * kOffsetY[k]) << i;
    }
    // The amplitude shrinks after the offset is applied, so the first move above shifted the slots
    // by the full table values.
    EXPECT_FLOAT_EQ(gongs[0]->scaleFactor, 0.99f);
  }
  // Eight moves of one shake at a steady amplitude leave every slot where it was.
  game->ClearSprites();
  game->SpawnSprite(Pickup, 5.0f, 6.0f, 0, 0, 0);
  Sprite* gong = game->SpawnGongShake();
  // With the usual fading, later offsets would be smaller than earlier ones and the eight would
  // not cancel.
  gong->fadeFactor = 1.0f;
  float x0 = game->sprites[0].x, y0 = game->sprites[0].y;
  for (int i = 0; i < 8; ++i) MoveGongShake(*gong);
  EXPECT_FLOAT_EQ(game->sprites[0].x, x0);
  EXPECT_FLOAT_EQ(game->sprites[0].y, y0);
  // It lasts 200 ticks.
  for (int i = 8; i < 199; ++i) MoveGongShake(*gong);
  EXPECT_TRUE(gong->active);
  MoveGongShake(*gong);
  EXPECT_FALSE(gong->active);
}

}  // namespace
