// Collisions, damage and scoring: which sprite a shot strikes, what passes through
// what, the world's seam, armoured enemies, ramming with and without the shield, and
// the drifters that split into fragments.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "effects/floating_texts.h"
#include "game/keys.h"
#include "sprites/behaviours.h"
#include "tests/fight_world.h"
#include "tests/support/logic_fixture.h"

namespace {

using fight_world::CountOfClass;
using fight_world::LiveOfClass;
using fight_world::MakeShip;
using fight_world::TakeSounds;
using fight_world::TimesHeard;

// Stages one contact at a time and reads what the game did with it. A test puts a motionless
// target in the pool, adds a shot or a ship, then runs the mover of the striking sprite (MoveShot,
// MovePuffShot or MoveTeapot) and checks active flags, score, counters and sounds. The fixture's
// game is shared by the passes of a loop, so they begin with ClearSprites and set again the player
// fields they depend on. TakeSounds is called just before the tested move to discard earlier
// sounds, so that later counts cover that move alone.
class ContactsTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    game->screen.mode = GameMode::Play;
  }
  // A still sprite of the class, launched, with its drifter count kept straight.
  Sprite* Place(int32_t classId, float x, float y) {
    Sprite* s = SpawnSprite(*game, classId, x, y, 0.0f, 0.0f, 0);
    // The test treats Face to SmallCup as an unbroken run of drifter class ids. Counting here
    // matters because a destroyed drifter is counted off again; the splitting test depends on that
    // balance.
    if (s != nullptr && classId >= Face && classId <= SmallCup)
      game->director.counts[kDrifterCount] += 1;
    // Zeroed after the spawn, so the target stays exactly where the test put it.
    if (s != nullptr) s->vx = s->vy = 0.0f;
    return s;
  }
  // The sprite returned may have another class than the one asked for: with powerBits at 8, a
  // PlayerShot request gives a PuffShot.
  Sprite* Shoot(int32_t classId, float x, float y) {
    return FireShot(*game, classId, x, y, 0.0f, 0.0f, 35, classId == EnemyShot ? 4 : 2);
  }
};

TEST_F(ContactsTest, AShotOverTwoEnemiesStrikesTheLowerSlot) {
  Sprite* lower = Place(RedRing, 0.0f, 0.0f);
  Sprite* upper = Place(BlueRing, 4.0f, 0.0f);
  // At x = 2 the shot is midway between the rings at 0 and 4, so distance cannot decide the hit.
  // Only the order of the slots can, and the ring placed first has the lower one.
  Sprite* shot = Shoot(PlayerShot, 2.0f, 0.0f);
  MoveShot(*game, *shot);
  EXPECT_FALSE(lower->active);
  EXPECT_TRUE(upper->active);
  EXPECT_FALSE(shot->active);
  EXPECT_EQ(game->player.score, 100);
}

TEST_F(ContactsTest, ShotsPassThroughWhatTheirMaskDoesNotStrike) {
  struct Case {
    const char* what;
    int32_t targetClass;
    int32_t shotClass;
    bool targetVisible;
  };
  const Case cases[] = {
      {"an enemy shot through an enemy", Percolator, EnemyShot, true},
      {"an enemy shot through a drifter", Cup, EnemyShot, true},
      {"a player shot through the shield", Shield, PlayerShot, true},
      {"a player shot through the ship", Teapot, PlayerShot, true},
      {"an enemy shot through the lowered shield", Shield, EnemyShot, false},
      {"a player shot through another shot", PlayerShot, PlayerShot, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSprites(*game);
    Sprite* target = Place(c.targetClass, 0.0f, 0.0f);
    // Visibility is what lets the shot through in the lowered shield case.
    // TheToasterAndTheShieldShrugShotsOff uses the same pair without hiding the shield, and there
    // the shot is spent.
    target->visible = c.targetVisible;
    target->timer = 100;
    Sprite* shot = Shoot(c.shotClass, 0.0f, 0.0f);
    MoveShot(*game, *shot);
    EXPECT_TRUE(target->active);
    EXPECT_TRUE(shot->active);
  }
}

TEST_F(ContactsTest, NothingTouchesAcrossTheWorldsSeam) {
  Sprite* ring = Place(RedRing, -1915.0f, 0.0f);
  // The two are 3830 units apart in plain coordinates. In a world 3840 wide they are 10 apart
  // across the seam, so the test would fail if the overlap check wrapped its coordinates.
  Sprite* shot = Shoot(PlayerShot, 1915.0f, 0.0f);
  MoveShot(*game, *shot);
  EXPECT_TRUE(ring->active) << "wrapped distance 10, but the boxes do not overlap";
  EXPECT_TRUE(shot->active);

  // The same seam is tried for the ship's body, at y = 100 to keep clear of the first pair.
  Sprite* ship = MakeShip(*game, 1915.0f, 100.0f);
  Sprite* saucer = Place(Saucer, -1915.0f, 100.0f);
  game->player.controlBits = 0;
  MoveTeapot(*game, *ship);
  EXPECT_TRUE(ship->active);
  EXPECT_TRUE(saucer->active);
}

TEST_F(ContactsTest, APercolatorTakesTwoShotsThenScoresWithDebris) {
  for (int32_t multiplier : {1, 3}) {
    SCOPED_TRACE(multiplier);
    ClearSprites(*game);
    game->player.score = 0;
    game->effects.texts.SetCount(0);
    game->player.scoreMultiplier = multiplier;
    Sprite* percolator = Place(Percolator, 0.0f, 0.0f);
    // The first shot brings hitsTaken to 1, short of 2, so the percolator survives unscored; the
    // second reaches 2 and destroys it.
    percolator->hitPoints = 2;
    TakeSounds(*game);
    MoveShot(*game, *Shoot(PlayerShot, 0.0f, 0.0f));
    EXPECT_TRUE(percolator->active);
    EXPECT_EQ(percolator->hitsTaken, 1);
    EXPECT_EQ(game->player.score, 0);
    EXPECT_TRUE(TakeSounds(*game).empty()) << "the first shot is absorbed silently";
    EXPECT_EQ(CountOfClass(*game, Explosion), 0);

    MoveShot(*game, *Shoot(PlayerShot, 0.0f, 0.0f));
    EXPECT_FALSE(percolator->active);
    EXPECT_EQ(game->player.score, 600 * multiplier);
    ASSERT_EQ(game->effects.texts.Count(), 1);
    char expected[16];
    // The floating text shows the points after the multiplier: "+ 600" for 1 and "+ 1800" for 3.
    snprintf(expected, sizeof expected, "+ %d", 600 * multiplier);
    EXPECT_STREQ(game->effects.texts.At(0).text, expected);
    EXPECT_EQ(CountOfClass(*game, Explosion), 1);
    EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_ShipExplodes), 1);
  }
}

TEST_F(ContactsTest, TheToasterAndTheShieldShrugShotsOff) {
  for (int32_t classId : {Toaster, Shield}) {
    SCOPED_TRACE(classId);
    ClearSprites(*game);
    Sprite* target = Place(classId, 0.0f, 0.0f);
    // The shot has to suit the target, because a player shot would pass through the shield without
    // touching it.
    Sprite* shot = Shoot(classId == Shield ? EnemyShot : PlayerShot, 0.0f, 0.0f);
    TakeSounds(*game);
    MoveShot(*game, *shot);
    EXPECT_TRUE(target->active);
    EXPECT_FALSE(shot->active);
    EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_DudBullet), 1);
    EXPECT_EQ(game->player.score, 0);
  }
}

TEST_F(ContactsTest, APuffShotBurstsWhenItStrikes) {
  Sprite* ring = Place(GreenRing, 0.0f, 0.0f);
  // Must be set before firing, since the class of the shot is settled when it is fired.
  game->player.powerBits = 8;
  Sprite* puff = Shoot(PlayerShot, 0.0f, 0.0f);
  ASSERT_EQ(puff->classId, PuffShot);
  TakeSounds(*game);
  MovePuffShot(*game, *puff);
  EXPECT_FALSE(puff->active);
  EXPECT_FALSE(ring->active);
  EXPECT_EQ(TimesHeard(TakeSounds(*game), SND_Explosion), 2) << "the puff and the ring";
}

TEST_F(ContactsTest, TheShipsBodyContacts) {
  struct Case {
    const char* what;
    int32_t otherClass;
    bool shielded;
    bool shipLost;
    bool otherGone;
  };
  const Case cases[] = {
      {"ramming a percolator with the shield", Percolator, true, false, true},
      {"ramming a percolator without it", Percolator, false, true, false},
      {"ramming the toaster with the shield", Toaster, true, false, false},
      {"touching a drifter without the shield", RedRing, false, true, false},
      {"collecting a pick-up without the shield", Pickup, false, false, true},
      {"collecting a pick-up with it", Pickup, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSprites(*game);
    game->player.score = 0;
    game->player.lives = 1;
    Sprite* other = Place(c.otherClass, 5.0f, 0.0f);
    // Five hit points show that a shielded ram does not wear a percolator down as shots do: one
    // contact removes it.
    other->hitPoints = 5;
    if (c.otherClass == Pickup) {
      other->state = 3;
      other->timer = 200;
      // Place counts drifters only, so the pick-up has to be counted by hand.
      game->director.counts[kPickupCount] = 1;
    }
    Sprite* ship = MakeShip(*game);
    game->player.shieldEnergy = 50;
    game->player.controlBits = c.shielded ? kControlShield : 0;
    MoveTeapot(*game, *ship);
    EXPECT_EQ(!ship->active, c.shipLost);
    EXPECT_EQ(!other->active, c.otherGone);
    EXPECT_EQ(game->player.score, 0) << "ramming earns nothing";
    // The single explosion is the ship's own. A percolator that is shot leaves one too, but a
    // rammed one does not.
    EXPECT_EQ(CountOfClass(*game, Explosion), c.shipLost ? 1 : 0) << "no debris for ramming";
  }
}

TEST_F(ContactsTest, TheStartShieldRamsToo) {
  Sprite* ship = MakeShip(*game);
  // With controlBits at 0 the shield is not being held, so powerBits 4 alone must protect the ship
  // and destroy the saucer, at no cost in shield energy.
  game->player.powerBits = 4;
  Sprite* saucer = Place(Saucer, 0.0f, 0.0f);
  game->player.controlBits = 0;
  MoveTeapot(*game, *ship);
  EXPECT_TRUE(ship->active);
  EXPECT_FALSE(saucer->active);
  EXPECT_EQ(game->player.shieldEnergy, 100);
}

TEST_F(ContactsTest, EnemyShotsStrikeTheShipUnlessShielded) {
  for (bool shielded : {true, false}) {
    SCOPED_TRACE(shielded);
    ClearSprites(*game);
    game->player.lives = 1;
    Sprite* ship = MakeShip(*game);
    KillSprite(*game, *game->player.shield);  // nothing in front of the ship
    // Cleared after the kill, which still needs the pointer. From here only the control bit can
    // protect the ship.
    game->player.shield = nullptr;
    game->player.controlBits = shielded ? kControlShield : 0;
    // Runs after the control bits are set and before the shot exists, so the shot meets a ship
    // that has already acted on them.
    MoveTeapot(*game, *ship);
    Sprite* shot = Shoot(EnemyShot, 0.0f, 0.0f);
    TakeSounds(*game);
    MoveShot(*game, *shot);
    EXPECT_EQ(CountOfClass(*game, EnemyShot), 0) << "the shot is spent either way";
    EXPECT_EQ(ship->active, shielded);
    auto sounds = TakeSounds(*game);
    EXPECT_EQ(TimesHeard(sounds, SND_DudBullet), shielded ? 1 : 0);
    EXPECT_EQ(TimesHeard(sounds, SND_ShipExplodes), shielded ? 0 : 1);
  }
}

TEST_F(ContactsTest, SplittingDriftersBreakIntoTheirFragments) {
  struct Case {
    int32_t parentClass;
    std::vector<int32_t> fragments;
    // Runs parallel to fragments: entry i is the turn of fragment i from the parent's heading, in
    // steps of a 32-step circle.
    std::vector<int32_t> headingOffsets;
    SoundId sound;
  };
  const Case cases[] = {
      {Cup, {Teacup, SmallCup, Teacup}, {-2, 0, 2}, SND_BreakRings},
      {CaffeineMolecule, {RedRing, GreenRing, BlueRing}, {-2, 0, 2}, SND_BreakRings},
      {Asterisk, {AsteriskBitA, AsteriskBitB}, {-2, 2}, SND_BreakRings},
      {Face, {SmallFace, SmallFace, SmallFace}, {-2, 0, 2}, SND_PavOuch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parentClass);
    for (bool byShot : {true, false}) {
      ClearSprites(*game);
      game->player.score = 0;
      game->player.level = 2;
      Sprite* parent = Place(c.parentClass, 0.0f, 0.0f);
      // A heading of 1 makes the -2 offset wrap below zero, so the wrapping is tested too.
      parent->heading = 1;
      parent->frame = 5;
      // An unusual value, so that finding it on the fragments proves they inherit the parent's
      // timer.
      parent->timer = 77;
      TakeSounds(*game);
      if (byShot) {
        MoveShot(*game, *Shoot(PlayerShot, 0.0f, 0.0f));
      } else {
        // Passing false destroys the parent without any score, yet it must split in the same way.
        parent->spriteClass->hit(*game, *parent, false);
      }
      EXPECT_FALSE(parent->active);
      EXPECT_EQ(game->player.score, byShot ? 100 : 0);
      // The parent is counted off and its pieces are counted on: 1 - 1 + 3 = 3 for a cup. This
      // holds on every pass only because the counter starts again from zero.
      EXPECT_EQ(game->director.counts[kDrifterCount], static_cast<int32_t>(c.fragments.size()));
      std::vector<Sprite*> pieces;
      for (int32_t i = 0; i < game->pool.slotsUsed; ++i) {
        Sprite& s = game->pool.sprites[i];
        // Pieces are collected in slot order, and the loop below matches them by position with the
        // fragments listed in the case.
        if (s.active && s.classId != PlayerShot) pieces.push_back(&s);
      }
      ASSERT_EQ(pieces.size(), c.fragments.size());
      for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->classId, c.fragments[i]);
        // Adding 32 keeps the remainder from going negative: 1 - 2 + 32 = 31, where -1 % 32 would
        // give -1 in C++.
        int32_t heading = (1 + c.headingOffsets[i] + 32) % 32;
        EXPECT_EQ(pieces[i]->heading, heading);
        EXPECT_EQ(pieces[i]->timer, 77);
        float speed = std::hypot(pieces[i]->vx, pieces[i]->vy);
        EXPECT_GE(speed, 2.0f - 1e-4f);
        EXPECT_LE(speed, 2.0f + 3.0f + 3.0f + 1e-4f);
        // A failed EXPECT_GE does not stop the test, so this guards the division by speed.
        if (speed > 0.0f) {
          EXPECT_NEAR(pieces[i]->vx / speed, game->view.directionTable[heading].sin, 1e-5f);
        }
        if (c.parentClass == CaffeineMolecule) {
          EXPECT_EQ(pieces[i]->frame, 5);
        }
        if (c.parentClass == Face) {
          EXPECT_EQ(pieces[i]->frame, 0);
        }
      }
      EXPECT_EQ(TimesHeard(TakeSounds(*game), c.sound), 1);
    }
  }
}

TEST_F(ContactsTest, AFragmentOfAFullPoolIsDropped) {
  Sprite* cup = Place(Cup, 0.0f, 0.0f);
  Sprite* shot = Shoot(PlayerShot, 0.0f, 0.0f);
  // Filled only after the cup and the shot hold their slots; otherwise they could not be placed at
  // all.
  fight_world::FillPool(*game);
  MoveShot(*game, *shot);
  EXPECT_FALSE(cup->active);
  EXPECT_EQ(game->player.score, 100) << "the parent still scores";
}

TEST_F(ContactsTest, AShotPickUpIsLostWithoutItsEffect) {
  Sprite* pickup = Place(Pickup, 0.0f, 0.0f);
  pickup->state = 2;
  pickup->timer = 200;
  game->director.counts[kPickupCount] = 1;
  MoveShot(*game, *Shoot(PlayerShot, 0.0f, 0.0f));
  EXPECT_FALSE(pickup->active);
  EXPECT_EQ(game->player.scoreMultiplier, 1);
  EXPECT_EQ(game->director.counts[kPickupCount], 1) << "a shot pick-up is not counted off";
}

}  // namespace
