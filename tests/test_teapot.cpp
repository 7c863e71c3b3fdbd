// The player's side: the waiting ship, the teapot's controls (fire rate, thrust,
// turning, stop, shield energy), its volleys, its loss, the shield bubble and the
// shots' flight.

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/keys.h"
#include "sprites/behaviours.h"
#include "sprites/player_side.h"
#include "tests/fight_world.h"
#include "tests/support/logic_fixture.h"

namespace {

using fight_world::CountOfClass;
using fight_world::LiveOfClass;
using fight_world::MakeShip;
using fight_world::TakeSounds;
using fight_world::TimesHeard;

// Drives the ship by calling its move and hit functions directly, one call standing for one tick.
// ClearSprites makes the ship pointer stale, so a test that calls it has to set ship again.
class TeapotTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    ship = MakeShip(*game);
    // Drops the sounds logged while the ship was made, so that a test counts just those it causes.
    TakeSounds(*game);
  }
  // One move of the ship with these keys held.
  void Move(unsigned keys) {
    // This runs the ship's own move, not a whole game tick, so tests that depend on the clock set
    // game->clock.ticks by hand.
    game->player.controlBits = keys;
    MoveTeapot(*game, *ship);
  }
  // Both classes count, because with the puff power a shot is made as PuffShot instead of
  // PlayerShot.
  int Shots() { return CountOfClass(*game, PlayerShot) + CountOfClass(*game, PuffShot); }

  Sprite* ship = nullptr;
};

// The cooldown is 9 ticks, or 2 with rapid fire. When tapping, the gun is ready again on tick 10
// but the key is up, so the second shot waits for tick 11; the next chance, tick 20, is again a
// tick with the key up.
TEST_F(TeapotTest, FireRateFollowsTheCooldown) {
  struct Case {
    const char* what;
    int32_t powerBits;
    bool tapping;  // the key is down on odd ticks only
    std::vector<int> firingTicks;
  };
  const Case cases[] = {
      {"held", 0, false, {1, 10, 19}},
      {"held with rapid fire",
       static_cast<int32_t>(kPowerRapidFire),
       false,
       {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}},
      {"tapped once a tick is no faster", 0, true, {1, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSprites(*game);
    // A fresh ship for each case, since a cooldown left from the case before would delay the shot
    // expected on tick 1.
    ship = MakeShip(*game);
    game->player.powerBits = c.powerBits;
    std::vector<int> fired;
    for (int tick = 1; tick <= 20; ++tick) {
      int before = Shots();
      bool down = !c.tapping || tick % 2 == 1;
      Move(down ? kControlFire : 0);
      if (Shots() > before) fired.push_back(tick);
    }
    EXPECT_EQ(fired, c.firingTicks);
  }
}

// The flame rises one level per tick to at most 3 and drops one level per tick without thrust. The
// frame is half the heading plus 16 per level: heading 6 gives column 3, so the levels show frames
// 19, 35 and 51.
TEST_F(TeapotTest, ThrustRaisesTheFlameAndTheFrameRow) {
  ship->heading = 6;
  const int expectedLevels[] = {1, 2, 3, 3};
  for (int level : expectedLevels) {
    Move(kControlThrust);
    EXPECT_EQ(ship->thrustLevel, level);
    EXPECT_EQ(ship->frame, 3 + 16 * level);
  }
  Move(0);
  EXPECT_EQ(ship->thrustLevel, 2);
  Move(kControlThrust);
  auto sounds = TakeSounds(*game);
  // The key was held for four ticks, released for one and pressed again, which makes two presses.
  EXPECT_EQ(TimesHeard(sounds, SND_Thrust), 2) << "once per press";
}

TEST_F(TeapotTest, ThrustIsClampedPerAxisAt32) {
  // Heading 8 of 32 is a quarter turn, so the thrust is all along x. The y speed is compared with
  // a tolerance because the cosine of a quarter turn need not come out as exactly zero.
  ship->heading = 8;
  for (int i = 0; i < 40; ++i) Move(kControlThrust);
  EXPECT_EQ(ship->vx, 32.0f);
  EXPECT_NEAR(ship->vy, 0.0f, 1e-3f);
  // Without thrust there is no drag and no clamp.
  ship->vx = 50.0f;
  // The limit is applied only while thrusting: a speed of 50 set from outside survives a move
  // without keys.
  Move(0);
  EXPECT_EQ(ship->vx, 50.0f);
}

TEST_F(TeapotTest, DownWithShiftCrawlsAtSpeedOne) {
  ship->heading = 4;
  ship->vx = 20.0f;
  ship->vy = -7.0f;
  for (int i = 0; i < 5; ++i) {
    // With both keys the speed is set, not added to: the first move already brings (20, -7) down
    // to length 1, and further moves keep it there.
    Move(kControlStop | kControlThrust);
    EXPECT_NEAR(std::hypot(ship->vx, ship->vy), 1.0f, 1e-5f);
  }
}

// Headings run from 0 to 31 and wrap both ways: 0 - 2 gives 30 and 30 + 2 gives 0.
TEST_F(TeapotTest, TurningStepsTwoHeadingsAndLeftWinsOverRight) {
  struct Case {
    int32_t from;
    unsigned keys;
    int32_t to;
  };
  const Case cases[] = {
      {0, kControlLeft | kControlRight, 30},
      {2, kControlLeft, 0},
      {30, kControlRight, 0},
      {10, kControlRight, 12},
      {10, 0, 10},
  };
  for (const Case& c : cases) {
    ship->heading = c.from;
    Move(c.keys);
    EXPECT_EQ(ship->heading, c.to) << "from " << c.from << " keys " << c.keys;
    // The remainder takes off the flame's row and leaves the column, which is half the heading.
    EXPECT_EQ(ship->frame % 16, c.to / 2);
  }
}

TEST_F(TeapotTest, ShieldSpendsEnergyAndRechargesEvery256Ticks) {
  // Tick 1 is no multiple of 256, so no recharge can mix with the spending.
  game->clock.ticks = 1;
  game->player.shieldEnergy = 1;
  // The last unit of energy still buys a tick of shield. The bubble pops on the next move, and the
  // third move shows that a held key without energy does not pop it again.
  Move(kControlShield);
  EXPECT_EQ(game->player.shieldEnergy, 0);
  EXPECT_TRUE(ship->state & kControlShield);
  EXPECT_TRUE(game->player.shield->visible);
  Move(kControlShield);
  Move(kControlShield);
  EXPECT_FALSE(ship->state & kControlShield) << "no energy: the key does nothing";
  EXPECT_FALSE(game->player.shield->visible);
  auto sounds = TakeSounds(*game);
  EXPECT_EQ(TimesHeard(sounds, SND_Shield), 1);
  EXPECT_EQ(TimesHeard(sounds, SND_POP), 1);

  struct Recharge {
    uint32_t ticks;
    int32_t before, after;
  };
  // A recharge adds 4 and stops at 100, so 98 becomes 100 and not 102.
  const Recharge recharges[] = {
      {255, 0, 0}, {256, 0, 4}, {257, 4, 4}, {512, 98, 100}, {768, 100, 100}};
  for (const Recharge& r : recharges) {
    game->clock.ticks = r.ticks;
    game->player.shieldEnergy = r.before;
    Move(0);
    EXPECT_EQ(game->player.shieldEnergy, r.after) << "at tick " << r.ticks;
  }
  // While the key is held nothing comes back, even on a multiple of 256.
  game->clock.ticks = 1024;
  // Energy is zero, so no shield can rise, yet the held key alone blocks the 4 units that tick
  // 1024 would bring.
  game->player.shieldEnergy = 0;
  Move(kControlShield);
  EXPECT_EQ(game->player.shieldEnergy, 0);
}

TEST_F(TeapotTest, ANewShipArrivesAfter61TicksWithTheStartShield) {
  ClearSprites(*game);
  game->screen.mode = GameMode::Play;
  game->player.lives = 1;
  game->messages.SetCenter("%s", "Flisking...");
  game->view.cameraX = 500.0f;
  NextShip(*game);
  Sprite* waiting = game->player.ship;
  ASSERT_NE(waiting, nullptr);
  // An amount other than 100, so the full energy checked after the arrival must have been set by
  // it.
  game->player.shieldEnergy = 3;
  for (int tick = 1; tick <= 61; ++tick) WaitForShip(*game, *waiting);
  EXPECT_EQ(waiting->classId, ShipWaiting);
  EXPECT_EQ(game->view.cameraX, 500.0f) << "the camera stays where the last ship was lost";
  TakeSounds(*game);
  // The 62nd call is the one that turns the waiting sprite into the ship. It is the same sprite
  // with a new class, so the pointer stays good for the moves below.
  WaitForShip(*game, *waiting);
  EXPECT_EQ(waiting->classId, Teapot);
  EXPECT_FLOAT_EQ(waiting->hitScale, 0.66f);
  EXPECT_EQ(game->view.cameraX, 0.0f);
  EXPECT_STREQ(game->messages.center, "");
  EXPECT_EQ(game->player.shieldEnergy, 100);
  EXPECT_TRUE(game->player.powerBits & kPowerStartShield);
  EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_ShipDebut), 1);

  // Shielded for 41 ticks without energy or sound, then the bubble pops.
  ship = waiting;
  for (int tick = 1; tick <= 41; ++tick) {
    Move(0);
    ASSERT_TRUE(ship->state & kControlShield) << tick;
    ASSERT_TRUE(game->player.shield->visible) << tick;
  }
  EXPECT_EQ(game->player.shieldEnergy, 100);
  auto quiet = TakeSounds(*game);
  EXPECT_EQ(TimesHeard(quiet, SND_Shield), 0);
  EXPECT_EQ(TimesHeard(quiet, SND_POP), 0);
  // The 42nd move ends the start shield. It rose silently and cost no energy, but it pops like an
  // ordinary one.
  Move(0);
  EXPECT_FALSE(ship->state & kControlShield);
  EXPECT_FALSE(game->player.shield->visible);
  EXPECT_FALSE(game->player.powerBits & kPowerStartShield);
  EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_POP), 1);
}

// The spread shot adds one heading on either side of the ship's, wrapping at 32: heading 0 fires
// 0, 31 and 1. The shots are compared by index, so their order, middle first, matters too.
TEST_F(TeapotTest, VolleysLeaveTheSpoutAlongTheirHeadings) {
  struct Case {
    int32_t powerBits;
    int32_t heading;
    int32_t shotClass;
    std::vector<int32_t> headings;
  };
  const Case cases[] = {
      {0, 0, PlayerShot, {0}},
      {static_cast<int32_t>(kPowerSpreadShot), 0, PlayerShot, {0, 31, 1}},
      {static_cast<int32_t>(kPowerSpreadShot), 30, PlayerShot, {30, 29, 31}},
      {static_cast<int32_t>(kPowerPuffShots), 8, PuffShot, {8}},
      {static_cast<int32_t>(kPowerPuffShots | kPowerSpreadShot), 8, PuffShot, {8, 7, 9}},
  };
  // The spout offsets of headings 0, 8 and 30 (directions 0, 4 and 15).
  auto muzzle = [](int32_t heading) {
    // The offsets belong to the ship's heading, and the last return takes whatever is left as
    // heading 30. A case with another heading needs its own line here.
    if (heading == 0) return Vec2{0.375f, 6.75f};
    if (heading == 8) return Vec2{10.875f, 4.5f};
    return Vec2{-2.625f, 6.375f};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    ClearSprites(*game);
    ship = MakeShip(*game, 100.0f, 50.0f);
    ship->vx = 3.0f;
    game->player.powerBits = c.powerBits;
    ship->heading = c.heading;
    TakeSounds(*game);
    Move(kControlFire);
    auto shots = LiveOfClass(*game, c.shotClass);
    ASSERT_EQ(shots.size(), c.headings.size());
    Vec2 spout = muzzle(c.heading);
    for (size_t i = 0; i < shots.size(); ++i) {
      const Direction& dir = game->view.directionTable[c.headings[i]];
      // The ship moves before it fires: from x = 100 at speed 3 it is at 103 when the volley
      // leaves. The side shots start from the same spout as the middle one.
      EXPECT_FLOAT_EQ(shots[i]->x, 103.0f + spout.x) << "from the moved ship's spout";
      EXPECT_FLOAT_EQ(shots[i]->y, 50.0f + spout.y);
      // A shot carries the ship's velocity plus 8 along its own heading, with x from the sine and
      // y from the cosine, as heading 0 points up.
      EXPECT_FLOAT_EQ(shots[i]->vx, 3.0f + 8.0f * dir.sin);
      EXPECT_FLOAT_EQ(shots[i]->vy, 8.0f * dir.cos);
      EXPECT_EQ(shots[i]->timer, 35);
      EXPECT_EQ(shots[i]->hitMask, 2);
    }
    EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_Firing), 1) << "once per volley";
  }
}

TEST_F(TeapotTest, AFullPoolFiresNothingButStillSounds) {
  fight_world::FillPool(*game);
  Move(kControlFire);
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_Firing), 1);
  EXPECT_STREQ(game->messages.status, "Reached sprite limit");
}

TEST_F(TeapotTest, WithoutAShieldSpriteTheStatusLineSaysSo) {
  KillSprite(*game, *game->player.shield);
  // The move looks for the bubble through this pointer, and a null here has to give a message
  // rather than a crash.
  game->player.shield = nullptr;
  Move(kControlShield);
  EXPECT_STREQ(game->messages.status, "No Shield");
}

TEST_F(TeapotTest, StruckWithTheShieldUpOnlyThuds) {
  Move(kControlShield);
  // Takes away the sound of the raised shield, since the last check wants the thud and nothing
  // else in the log.
  TakeSounds(*game);
  HitTeapot(*game, *ship, true);
  EXPECT_TRUE(ship->active);
  EXPECT_EQ(game->player.ship, ship);
  EXPECT_EQ(TakeSounds(*game), std::vector<int32_t>{SND_DudBullet});
}

TEST_F(TeapotTest, StruckUnshieldedTheShipIsLostAndTheNextOneCalled) {
  game->player.lives = 2;
  ship->vx = 4.0f;
  // HitTeapot puts a new sprite in player.ship, so the old pointer is kept here. It must read as
  // inactive afterwards, which means the waiting ship may not take over the same slot within this
  // call.
  Sprite* oldShip = ship;
  HitTeapot(*game, *ship, false);
  EXPECT_FALSE(oldShip->active);
  EXPECT_EQ(game->player.shield != nullptr && game->player.shield->classId == Shield, true)
      << "the next ship gets a fresh shield";
  EXPECT_EQ(game->player.lives, 1);
  ASSERT_NE(game->player.ship, nullptr);
  EXPECT_EQ(game->player.ship->classId, ShipWaiting);
  auto shockwaves = LiveOfClass(*game, Shockwave);
  auto explosions = LiveOfClass(*game, Explosion);
  ASSERT_EQ(shockwaves.size(), 1u);
  ASSERT_EQ(explosions.size(), 1u);
  EXPECT_FLOAT_EQ(shockwaves[0]->scaleFactor, 1.03f);
  EXPECT_FLOAT_EQ(shockwaves[0]->fadeFactor, 0.93f);
  EXPECT_EQ(explosions[0]->vx, 4.0f) << "debris drifts on with the ship";
  EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_ShipExplodes), 1);
}

// Full energy gives a faint bubble with alpha 0.25, and no energy a strong one with 0.75 and no
// green or blue.
TEST_F(TeapotTest, ShieldShowsItsEnergyAndFollowsTheShip) {
  Sprite& bubble = *game->player.shield;
  ship->x = 30.0f;
  ship->y = -20.0f;
  game->player.shieldEnergy = 100;
  MoveShield(*game, bubble);
  EXPECT_FLOAT_EQ(bubble.alpha, 0.25f);
  EXPECT_EQ(bubble.green, 1.0f);
  EXPECT_EQ(bubble.x, 30.0f);
  EXPECT_EQ(bubble.y, -20.0f);
  // Empty, it always flickers red.
  game->player.shieldEnergy = 0;
  // Repeated, so that a flicker which came on some calls and not on others would be noticed.
  for (int i = 0; i < 5; ++i) {
    MoveShield(*game, bubble);
    EXPECT_EQ(bubble.green, 0.0f);
    EXPECT_EQ(bubble.blue, 0.0f);
    EXPECT_FLOAT_EQ(bubble.alpha, 0.75f);
  }
  game->player.ship = nullptr;
  // Set to true first, so the false below can only come from MoveShield finding no ship.
  bubble.visible = true;
  MoveShield(*game, bubble);
  EXPECT_FALSE(bubble.visible);
}

TEST_F(TeapotTest, ShotsFlyFadeAndExpireAfter35Ticks) {
  Sprite* shot = FireShot(*game, PlayerShot, 0.0f, 0.0f, 8.0f, 0.0f, 35, 2);
  ASSERT_NE(shot, nullptr);
  EXPECT_FLOAT_EQ(shot->hitScale, 0.33f);
  EXPECT_FLOAT_EQ(shot->blue, 0.85f);
  for (int tick = 1; tick <= 34; ++tick) {
    MoveShot(*game, *shot);
    ASSERT_TRUE(shot->active) << tick;
    // Alpha stays at 1 up to tick 25, when 10 ticks are left, then falls by 0.1 a tick: 0.9 on
    // tick 26 and 0.1 on tick 34. The 35th move removes the shot.
    float expectedAlpha = static_cast<float>(std::min(35 - tick, 10)) * 0.1f;
    EXPECT_FLOAT_EQ(shot->alpha, expectedAlpha) << tick;
  }
  EXPECT_FLOAT_EQ(shot->x, 34.0f * 8.0f);
  MoveShot(*game, *shot);
  EXPECT_FALSE(shot->active);

  Sprite* enemyShot = FireShot(*game, EnemyShot, 0.0f, 0.0f, 0.0f, 0.0f, 35, 4);
  ASSERT_NE(enemyShot, nullptr);
  EXPECT_FLOAT_EQ(enemyShot->green, 0.85f);
  EXPECT_FLOAT_EQ(enemyShot->blue, 0.85f);
  EXPECT_EQ(enemyShot->red, 1.0f);
}

TEST_F(TeapotTest, PuffFramesBounce) {
  game->player.powerBits = static_cast<int32_t>(kPowerPuffShots);
  // PlayerShot is asked for, but with the puff power FireShot makes a PuffShot.
  Sprite* puff = FireShot(*game, PlayerShot, 0.0f, 0.0f, 0.0f, 0.0f, 35, 2);
  ASSERT_NE(puff, nullptr);
  ASSERT_EQ(puff->classId, PuffShot);
  // The frames run 0, 1, 2 and back, and each end frame shows for two moves, so the pattern
  // repeats after six.
  const int expected[] = {1, 2, 2, 1, 0, 0, 1, 2};
  for (int frame : expected) {
    MovePuffShot(*game, *puff);
    EXPECT_EQ(puff->frame, frame);
  }
}

}  // namespace
