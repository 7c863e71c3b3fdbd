// The toaster with its muffins and the mixer with its beaters: the toaster's stop,
// pop, exit and count; the muffins' halves and stations; the mixer's frame script,
// its parking and its one throw; the beaters' flight and fragility.

#include <cmath>
#include <map>
#include <set>

#include "sprites/behaviours.h"
#include "tests/enemy_world.h"
#include "tests/support/logic_fixture.h"

using namespace enemy_world;

namespace {

// Most tests call a sprite's Move function directly, one call for one tick, so nothing else in the
// world moves. They set state, frame and counters by hand to reach the tick they are about.
class SpecialEnemyTest : public LogicTest {
 protected:
  // A sprite of the class with its launch at (x, y), at rest, its sounds cleared.
  Sprite& SpawnAt(int32_t classId, float x, float y) {
    Sprite* sprite = SpawnSprite(*game, classId, x, y, 0.0f, 0.0f, 0);
    EXPECT_NE(sprite, nullptr);
    // Undoes the velocity given by the launch, which for a toaster is a fall at 16. The launch's
    // other effects, such as the live counts, remain.
    sprite->vx = sprite->vy = 0.0f;
    TakeSounds(*game);
    return *sprite;
  }
};

// ---- Toaster

TEST_F(SpecialEnemyTest, ToasterLaunchFallsStraightDownAndCountsItself) {
  // The velocity passed in is 0, so the fall comes from the launch. Headings count 32 steps with 0
  // pointing up, which makes 16 straight down.
  Sprite* toaster = SpawnSprite(*game, Toaster, 0, 0, 0, 0, 0);
  ASSERT_NE(toaster, nullptr);
  EXPECT_EQ(toaster->heading, 16);
  EXPECT_NEAR(toaster->vx, 0.0f, 1e-3f);
  EXPECT_NEAR(toaster->vy, -16.0f, 1e-3f);
  EXPECT_EQ(toaster->ticksPerFrame, 3);
  EXPECT_EQ(toaster->state, 0);
  EXPECT_EQ(game->director.counts[kToasterCount], 1);
  EXPECT_TRUE(Heard(TakeSounds(*game), SND_BadGuyDebut));
}

TEST_F(SpecialEnemyTest, ToasterStopsOnlyOnAFrameZeroTickWithinHalfAViewWidth) {
  struct Case {
    float viewWidth, distance;
    int32_t frame;
    bool stops;
  };
  // Half of 800 is 400, so 399 stops and 401 does not; with a width of 2000 the limit moves to
  // 1000. Being near is not enough: frames 1 and 14 pass by without stopping.
  const Case cases[] = {
      {800.0f, 300.0f, 0, true},    {800.0f, 300.0f, 1, false}, {800.0f, 300.0f, 14, false},
      {800.0f, 399.0f, 0, true},    {800.0f, 401.0f, 0, false}, {2000.0f, 999.0f, 0, true},
      {2000.0f, 1001.0f, 0, false},
  };
  for (const Case& c : cases) {
    game->view.viewWidth = c.viewWidth;
    Sprite& toaster = SpawnAt(Toaster, c.distance, 0.0f);
    toaster.frame = c.frame;
    MoveToaster(*game, toaster);
    std::vector<int32_t> sounds = TakeSounds(*game);
    EXPECT_EQ(toaster.state, c.stops ? 1 : 0) << c.viewWidth << " " << c.distance << " " << c.frame;
    EXPECT_EQ(CountOfClass(*game, PoppingMuffin), c.stops ? 2 : 0);
    EXPECT_EQ(Heard(sounds, SND_ToasterPop), c.stops);
    // Clears toaster and muffins, so the next row's class count starts from nothing.
    ClearSprites(*game);
  }
}

TEST_F(SpecialEnemyTest, MuffinsPopUpFromTheToasterAtEight) {
  Sprite& toaster = SpawnAt(Toaster, 100.0f, 50.0f);
  toaster.frame = 0;
  MoveToaster(*game, toaster);
  std::vector<Sprite*> muffins = LiveOfClass(*game, PoppingMuffin);
  ASSERT_EQ(muffins.size(), 2u);
  struct Expected {
    float x, y;
    int32_t state;
  };
  // Offsets from the toaster at (100, 50) are (2, 6) and (11, 9). State 0 marks the muffin that
  // becomes the upper half, state 1 the lower.
  const Expected expected[] = {{102.0f, 56.0f, 0}, {111.0f, 59.0f, 1}};
  for (int i = 0; i < 2; ++i) {
    const Sprite& muffin = *muffins[i];
    EXPECT_FLOAT_EQ(muffin.x, expected[i].x);
    EXPECT_FLOAT_EQ(muffin.y, expected[i].y);
    EXPECT_EQ(muffin.state, expected[i].state);
    EXPECT_EQ(muffin.heading, 0);
    EXPECT_NEAR(muffin.vx, 0.0f, 1e-4f);
    EXPECT_NEAR(muffin.vy, 8.0f, 1e-4f);
    EXPECT_EQ(muffin.ticksPerFrame, 2);
    EXPECT_EQ(muffin.hitPoints, 2);
  }
  std::vector<int32_t> sounds = TakeSounds(*game);
  // Both debuts belong to the muffins, since SpawnAt already took the toaster's own.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SND_BadGuyDebut), 2);
  EXPECT_TRUE(Heard(sounds, SND_ToasterPop));
}

TEST_F(SpecialEnemyTest, ToasterPopsForTwentyOneTicksThenFallsAwayAgain) {
  Sprite& toaster = SpawnAt(Toaster, 1000.0f, 200.0f);  // always far: a quiet exit
  toaster.state = 1;
  // The toaster stands still for these 21 ticks, and the 22nd call starts the fall and sets
  // stateTicks back to 0.
  for (int i = 0; i < 21; ++i) MoveToaster(*game, toaster);
  EXPECT_EQ(toaster.state, 1);
  EXPECT_FLOAT_EQ(Speed(toaster), 0.0f);
  MoveToaster(*game, toaster);
  EXPECT_EQ(toaster.state, 2);
  EXPECT_EQ(toaster.stateTicks, 0);
  EXPECT_NEAR(toaster.vy, -16.0f, 1e-3f);
  // The fall outlasts 101 further ticks and ends on the 102nd. The next test sets stateTicks to
  // 101 to reach that last tick in one call.
  for (int i = 0; i < 101; ++i) MoveToaster(*game, toaster);
  EXPECT_TRUE(toaster.active);
  MoveToaster(*game, toaster);
  EXPECT_FALSE(toaster.active);
}

TEST_F(SpecialEnemyTest, ToasterEndsOnceWithABlastNearTheShipOrSilentlyFarFromIt) {
  struct Case {
    float distance;
    bool blast;
  };
  for (const Case& c : {Case{300.0f, true}, Case{900.0f, false}}) {
    Sprite& toaster = SpawnAt(Toaster, c.distance, 0.0f);
    ASSERT_EQ(game->director.counts[kToasterCount], 1);
    toaster.state = 2;
    toaster.stateTicks = 101;
    MoveToaster(*game, toaster);
    EXPECT_FALSE(toaster.active);
    // The count must drop by exactly one on either way out, with or without the blast. A toaster
    // that ended without uncounting itself would be taken for a live one.
    EXPECT_EQ(game->director.counts[kToasterCount], 0) << c.distance;
    std::vector<int32_t> sounds = TakeSounds(*game);
    EXPECT_EQ(CountOfClass(*game, Explosion), c.blast ? 1 : 0);
    EXPECT_EQ(CountOfClass(*game, GongShake), c.blast ? 1 : 0);
    EXPECT_EQ(Heard(sounds, SND_ShipExplodes), c.blast);
    if (!c.blast) {
      EXPECT_TRUE(sounds.empty());
    }
    // The toaster ends by itself, so even the blast earns the player nothing.
    EXPECT_EQ(game->player.score, 0);
    ClearSprites(*game);
  }
}

TEST_F(SpecialEnemyTest, ShotsOnlyMakeTheToasterSoundADud) {
  Sprite& toaster = SpawnAt(Toaster, 0.0f, 0.0f);
  Sprite* shot = FireShot(*game, PlayerShot, 0.0f, 0.0f, 0.0f, 0.0f, 35, 2);
  ASSERT_NE(shot, nullptr);
  // Drops the sounds made so far, so the dud heard below comes from the contact.
  TakeSounds(*game);
  ScanShotContacts(*game, *shot);
  EXPECT_FALSE(shot->active);
  EXPECT_TRUE(toaster.active);
  EXPECT_TRUE(Heard(TakeSounds(*game), SND_DudBullet));
  EXPECT_EQ(game->player.score, 0);
  EXPECT_EQ(game->director.counts[kToasterCount], 1);
}

// ---- Muffins

TEST_F(SpecialEnemyTest, PoppingMuffinsTurnIntoTheirHalvesOnTheirFrames) {
  struct Case {
    int32_t state, frameBefore;
    int32_t classAfter, frameAfter, headingAfter, stateAfter;
  };
  // A frame due this tick is advanced first and then tested: 3 becomes 4, and 7 wraps to 0. Each
  // half splits off on its own frame only, so the last two rows just animate on.
  const Case cases[] = {
      {0, 3, MuffinUpper, 2, 8, 0},     // shows frame 4
      {1, 7, MuffinLower, 11, 24, 10},  // shows frame 0
      {0, 7, PoppingMuffin, 0, 0, 0},   // frame 0 is not the upper half's
      {1, 3, PoppingMuffin, 4, 0, 1},   // frame 4 is not the lower half's
  };
  for (const Case& c : cases) {
    Sprite& muffin = SpawnAt(PoppingMuffin, 0.0f, 0.0f);
    muffin.state = c.state;
    muffin.heading = 0;
    muffin.frame = c.frameBefore;
    muffin.ticksPerFrame = 2;
    // One tick short of ticksPerFrame, so this single call changes the frame.
    muffin.tickCounter = 1;
    muffin.vy = 8.0f;
    // Differs from the 2 a muffin is launched with, so a conversion that set the hit points afresh
    // would be noticed.
    muffin.hitPoints = 5;
    MovePoppingMuffin(*game, muffin);
    EXPECT_EQ(muffin.classId, c.classAfter) << c.state << " " << c.frameBefore;
    EXPECT_EQ(muffin.frame, c.frameAfter);
    EXPECT_EQ(muffin.heading, c.headingAfter);
    EXPECT_EQ(muffin.state, c.stateAfter);
    EXPECT_EQ(muffin.hitPoints, 5) << "the halves keep their hit points";
    if (c.classAfter != PoppingMuffin) {
      // The rise at 8 set above must be gone: a half begins at rest, with its state timer at 0.
      EXPECT_FLOAT_EQ(Speed(muffin), 0.0f);
      EXPECT_EQ(muffin.ticksPerFrame, 2);
      EXPECT_EQ(muffin.stateTicks, 0);
      EXPECT_FLOAT_EQ(muffin.halfSize, 16.0f);
    }
    ClearSprites(*game);
  }
}

TEST_F(SpecialEnemyTest, HalvesTakeStationsAboveAndBelowAShipAtRestThenChargeTogether) {
  // A ScoreDigit without its launch is used as the ship, at rest at (0, 0). That puts the stations
  // at (0, 100) and (0, -100).
  Sprite* ship = SpawnSpriteWithoutLaunch(*game, ScoreDigit, 0, 0, 0, 0, 0);
  ASSERT_NE(ship, nullptr);
  game->player.ship = ship;
  // The halves start at different distances, 160 above the upper station and 230 below the lower
  // one, 40 to the side, so they need not arrive on the same tick.
  Sprite* upper = SpawnSprite(*game, MuffinUpper, 0.0f, 260.0f, 0, 0, 2);
  Sprite* lower = SpawnSprite(*game, MuffinLower, 40.0f, -330.0f, 0, 0, 11);
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  upper->heading = 8;
  lower->heading = 24;
  // The lower half's states run 10 above the upper's: 2 and 12 wait on station, 3 and 13 charge.
  lower->state = 10;
  int chargeTick = -1;
  for (int tick = 0; tick < 300 && chargeTick < 0; ++tick) {
    // Kept from before the step, because a half that charges has already left its waiting state by
    // the time it is checked.
    int32_t upperBefore = upper->state;
    int32_t lowerBefore = lower->state;
    StepWorld(*game);
    bool upperCharges = upper->state == 3;
    bool lowerCharges = lower->state == 13;
    if (!upperCharges && !lowerCharges) continue;
    chargeTick = tick;
    EXPECT_TRUE(upperCharges && lowerCharges) << "they charge together";
    EXPECT_TRUE(upperBefore == 2 || lowerBefore == 12) << "one was waiting on station";
    // Both were within 32 units of their stations when they set off.
    EXPECT_LT(std::hypot(upper->x, upper->y - 100.0f), 32.0f);
    EXPECT_LT(std::hypot(lower->x, lower->y + 100.0f), 32.0f);
  }
  ASSERT_GE(chargeTick, 0) << "the halves never charged";
  // The speed and direction of the charge are checked one step after the state changes.
  StepWorld(*game);
  EXPECT_NEAR(Speed(*upper), 8.0f, 1e-3f);
  EXPECT_LT(upper->vy, 0.0f) << "the upper half dives at the ship";
  EXPECT_GT(lower->vy, 0.0f) << "the lower half climbs at the ship";
}

TEST_F(SpecialEnemyTest, AHalfAloneOnStationChargesAfterTwentyOneTicks) {
  Sprite* ship = SpawnSpriteWithoutLaunch(*game, ScoreDigit, 0, 0, 0, 0, 0);
  ASSERT_NE(ship, nullptr);
  game->player.ship = ship;
  Sprite* upper = SpawnSprite(*game, MuffinUpper, 0.0f, 100.0f, 0, 0, 2);
  ASSERT_NE(upper, nullptr);
  upper->state = 2;
  // With no lower half to wait for, the upper holds its station for 21 ticks and charges on the
  // 22nd, so a lone half does not wait forever.
  for (int i = 0; i < 21; ++i) MoveMuffin(*game, *upper);
  EXPECT_EQ(upper->state, 2);
  MoveMuffin(*game, *upper);
  EXPECT_EQ(upper->state, 3);
}

TEST_F(SpecialEnemyTest, WithoutAShipTheHalvesOnlyMoveTurnAndAnimate) {
  Sprite* upper = SpawnSprite(*game, MuffinUpper, 10.0f, 20.0f, 3.0f, 0.0f, 2);
  ASSERT_NE(upper, nullptr);
  // State 1 would normally lead to the station. Without a ship there is none, so state and
  // velocity must stay as they are.
  upper->state = 1;
  upper->heading = 8;
  // Makes a frame due on every tick, so one call is enough to go from frame 2 to 3.
  upper->ticksPerFrame = 1;
  ASSERT_EQ(game->player.ship, nullptr);
  MoveMuffin(*game, *upper);
  EXPECT_EQ(upper->state, 1);
  EXPECT_FLOAT_EQ(upper->vx, 3.0f);
  EXPECT_FLOAT_EQ(upper->x, 13.0f);
  EXPECT_EQ(upper->heading, 7) << "one step toward sector 3 (heading 6)";
  // For heading 7 this is 370 - 10 x 31 = 60 degrees.
  EXPECT_FLOAT_EQ(upper->angle, 370.0f - 10.0f * ((7 + 24) % 32));
  EXPECT_EQ(upper->frame, 3);
}

// ---- Mixer

TEST_F(SpecialEnemyTest, MixerLaunchCountsItselfAndItsKillUncounts) {
  struct Case {
    int32_t level, ticksPerFrame;
  };
  // Levels 0 and 1 animate at 10 ticks a frame, and from level 2 the mixer is one tick quicker.
  for (const Case& c : {Case{0, 10}, Case{1, 10}, Case{2, 9}, Case{5, 9}}) {
    game->player.level = c.level;
    Sprite* mixer = SpawnSprite(*game, Mixer, 0, 0, 0, 0, 0);
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->ticksPerFrame, c.ticksPerFrame);
    EXPECT_EQ(game->director.counts[kMixerCount], 1);
    // Also brings the count back to 0, which the next row's check for 1 relies on.
    KillSprite(*game, *mixer);
    EXPECT_EQ(game->director.counts[kMixerCount], 0);
  }
}

// Every frame the script can follow a frame with, over many ticks from that frame.
std::set<int32_t> ScriptOutcomes(Game& game, int32_t frame, bool atRest, int32_t state) {
  std::set<int32_t> outcomes;
  // The mixer is new in each trial, but the random generator runs on, so the draws differ and the
  // set gathers the branches. A branch too rare for 120 trials would be missing from it.
  for (int trial = 0; trial < 120; ++trial) {
    ClearSprites(game);
    Sprite* mixer = SpawnSprite(game, Mixer, 0, 0, 0, 0, 0);
    mixer->ticksPerFrame = 1000;  // no steering during the step
    mixer->tickCounter = 0;
    // Velocity decides whether frame 0 may start the throw, so a moving mixer is given a token
    // speed of 1.
    mixer->vx = atRest ? 0.0f : 1.0f;
    mixer->vy = 0.0f;
    mixer->state = state;
    mixer->frame = frame;
    MoveMixer(game, *mixer);
    outcomes.insert(mixer->frame);
  }
  return outcomes;
}

TEST_F(SpecialEnemyTest, MixerScriptFollowsItsTableRowByRow) {
  // Lists only the frames that do not simply go on to the next. 81 leads back to 67, which closes
  // the loop without beaters, and 84 leads into that loop at 71.
  const std::map<int32_t, std::set<int32_t>> branches = {
      {0, {1, 16}},   {4, {5, 53, 60}},  {11, {12, 48}},    {14, {0}},  {30, {46}}, {45, {31}},
      {47, {12, 48}}, {52, {5, 53, 60}}, {59, {5, 53, 60}}, {66, {52}}, {81, {67}}, {84, {71}},
  };
  for (int32_t frame = 0; frame < 85; ++frame) {
    auto branch = branches.find(frame);
    std::set<int32_t> expected =
        branch != branches.end() ? branch->second : std::set<int32_t>{frame + 1};
    EXPECT_EQ(ScriptOutcomes(*game, frame, false, 0), expected) << "at frame " << frame;
  }
  // 82 is the extra way out of frame 0 for a parked mixer. From there the script runs 82, 83, 84
  // and on to 71.
  EXPECT_EQ(ScriptOutcomes(*game, 0, true, 1), (std::set<int32_t>{1, 16, 82}))
      << "at rest frame 0 may begin the throw";
}

TEST_F(SpecialEnemyTest, MixerTauntsOnlyWhenParkedAndStartingItsSpin) {
  for (int32_t state : {0, 1}) {
    int taunts = 0, spins = 0;
    for (int trial = 0; trial < 100; ++trial) {
      ClearSprites(*game);
      Sprite& mixer = SpawnAt(Mixer, 0.0f, 0.0f);
      mixer.ticksPerFrame = 1000;
      // Moving although parked by state, which keeps the throw at frame 82 out of reach: frame 0
      // can then lead only to 1 or 16.
      mixer.vx = 1.0f;
      mixer.state = state;
      mixer.frame = 0;
      MoveMixer(*game, mixer);
      bool taunted = Heard(TakeSounds(*game), SND_MixerTaunt);
      if (mixer.frame == 16) ++spins;
      if (taunted) ++taunts;
      EXPECT_EQ(taunted, state == 1 && mixer.frame == 16);
    }
    // Without a single spin the taunt checks above would prove nothing for state 1.
    EXPECT_GT(spins, 0);
    if (state == 1) {
      EXPECT_EQ(taunts, spins);
    }
  }
}

TEST_F(SpecialEnemyTest, AMaximumDrawLeavesTheMixerFrameUnchanged) {
  // These are the frames whose row in the script test has more than one outcome, so a draw decides
  // there.
  for (int32_t frame : {0, 4, 11, 47, 52, 59}) {
    ClearSprites(*game);
    Sprite& mixer = SpawnAt(Mixer, 0.0f, 0.0f);
    mixer.ticksPerFrame = 1000;
    mixer.vx = 1.0f;  // moving: frame 0 makes one draw only
    mixer.frame = frame;
    // Arranges for the next draw to be the largest value possible. It falls outside every branch,
    // and the mixer then keeps its frame until a later tick draws again.
    ASSERT_TRUE(SeedForMaximumDraw(game->random));
    MoveMixer(*game, mixer);
    EXPECT_EQ(mixer.frame, frame);
  }
}

TEST_F(SpecialEnemyTest, MixerApproachesFromAfarAndParksWithin375) {
  struct Case {
    float distance;
    float speed;
    int32_t state;
  };
  // The limit is 375 units: at 376 the mixer still approaches at 4, at 374 it stops and goes to
  // state 1.
  for (const Case& c : {Case{376.0f, 4.0f, 0}, Case{374.0f, 0.0f, 1}, Case{100.0f, 0.0f, 1}}) {
    Sprite& mixer = SpawnAt(Mixer, 0.0f, -c.distance);
    mixer.vx = mixer.vy = 0.0f;
    // Steering happens only on a tick when a frame is due, so without this the single call would
    // leave the velocity as it was.
    DueNextTick(mixer);
    MoveMixer(*game, mixer);
    EXPECT_NEAR(Speed(mixer), c.speed, 1e-4f) << c.distance;
    EXPECT_EQ(mixer.state, c.state) << c.distance;
    if (c.speed > 0.0f) {
      // The mixer was placed below the camera, so moving toward it means a positive vy.
      EXPECT_GT(mixer.vy, 0.0f);
    }
    ClearSprites(*game);
  }
}

TEST_F(SpecialEnemyTest, AMixerThatIsNeverAtRestNeverThrows) {
  Sprite& mixer = SpawnAt(Mixer, 0.0f, 0.0f);
  mixer.frame = 0;
  for (int tick = 0; tick < 3000; ++tick) {
    // The ship keeps circling the mixer about 400 units away.
    float turn = static_cast<float>(tick) * 0.05f;
    // Placed relative to the mixer's present position before each move, so the distance stays at
    // 400, beyond the 375 at which it would park. The turn of 0.05 per tick keeps the direction
    // changing.
    game->view.cameraX = mixer.x + 400.0f * std::cos(turn);
    game->view.cameraY = mixer.y + 400.0f * std::sin(turn);
    MoveMixer(*game, mixer);
    // Frames from 82 on belong to the throw.
    ASSERT_LT(mixer.frame, 82) << "tick " << tick;
  }
  EXPECT_EQ(CountOfClass(*game, Beater), 0);
}

TEST_F(SpecialEnemyTest, AParkedMixerThrowsItsBeatersOnceThenShowsOnlyTheEmptyLoop) {
  Sprite& mixer = SpawnAt(Mixer, 200.0f, 100.0f);
  game->view.cameraX = 200.0f;
  game->view.cameraY = 0.0f;  // 100 units away: parked
  mixer.frame = 0;
  int throwTick = -1;
  // The throw hangs on a random draw at frame 0, so the tick is not known beforehand. The limit
  // only keeps a mixer that never throws from running on endlessly.
  for (int tick = 0; tick < 20000 && throwTick < 0; ++tick) {
    MoveMixer(*game, mixer);
    if (CountOfClass(*game, Beater) > 0) throwTick = tick;
  }
  ASSERT_GE(throwTick, 0) << "a parked mixer should throw in time";
  // The beaters appear on the tick that goes from frame 84 to 71, so the mixer is already shown
  // without them.
  EXPECT_EQ(mixer.frame, 71);
  std::vector<Sprite*> beaters = LiveOfClass(*game, Beater);
  ASSERT_EQ(beaters.size(), 2u);
  struct Expected {
    float x, y, vx, vy;
    int32_t frame;
  };
  // Offsets from the mixer at (200, 100) are (-24, 8) and (-20, 4). One beater leaves straight
  // down, the other down and to the left. Only MoveMixer runs here, so they are still where they
  // were created.
  const Expected expected[] = {{176.0f, 108.0f, 0.0f, -8.0f, 0}, {180.0f, 104.0f, -8.0f, -8.0f, 4}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(beaters[i]->x, expected[i].x);
    EXPECT_FLOAT_EQ(beaters[i]->y, expected[i].y);
    EXPECT_FLOAT_EQ(beaters[i]->vx, expected[i].vx);
    EXPECT_FLOAT_EQ(beaters[i]->vy, expected[i].vy);
    EXPECT_EQ(beaters[i]->frame, expected[i].frame);
    EXPECT_EQ(beaters[i]->hitPoints, 1);
  }
  for (int tick = 0; tick < 2000; ++tick) {
    MoveMixer(*game, mixer);
    // Frames 67 to 81 are the loop without beaters. Leaving it would show them again or allow a
    // second throw.
    ASSERT_GE(mixer.frame, 67) << "tick " << tick;
    ASSERT_LE(mixer.frame, 81) << "tick " << tick;
  }
  EXPECT_EQ(CountOfClass(*game, Beater), 2) << "thrown once only";
}

// ---- Beaters

TEST_F(SpecialEnemyTest, SpawnBeaterRefusesAnUnknownVariant) {
  EXPECT_EQ(SpawnBeater(*game, 0, 0, 2), nullptr);
  EXPECT_EQ(SpawnBeater(*game, 0, 0, -1), nullptr);
  // The variant is checked before a slot is taken, so a refusal leaves the pool untouched.
  EXPECT_EQ(game->pool.slotsUsed, 0);
}

TEST_F(SpecialEnemyTest, BeaterPictureTurnsOneFacingTowardItsFlightWhileItSpins) {
  struct Case {
    int32_t frameBefore;
    float vx, vy;
    int32_t frameAfter;
  };
  // A frame is 3 x facing + phase, with 8 facings and 3 phases. Frame 0 turns to facing 7 and
  // phase 1, so 3 x 7 + 1 = 22. Frame 23 is facing 7, phase 2; the short way to 2 leads over the
  // seam to 0, and the phase wraps to 0, which gives 0.
  const Case cases[] = {
      {0, 0.0f, -8.0f, 22},  // facing 0 toward down (7) the short way: 7, phase 1
      {14, 0.0f, 8.0f, 12},  // already facing up (4): phase 2 wraps to 0
      {6, 8.0f, 0.0f, 10},   // facing 2 toward right (5): 3, phase 1
      {23, -8.0f, 0.0f, 0},  // facing 7 toward left (2) across the seam: 0, phase 0
  };
  for (const Case& c : cases) {
    Sprite* beater = SpawnBeater(*game, 0, 0, 0);
    ASSERT_NE(beater, nullptr);
    // Keeps homing from falling due, so the picture follows the velocity set below and not a
    // course toward the ship.
    beater->ticksPerFrame = 1000;
    beater->tickCounter = 0;
    beater->frame = c.frameBefore;
    beater->vx = c.vx;
    beater->vy = c.vy;
    MoveBeater(*game, *beater);
    EXPECT_EQ(beater->frame, c.frameAfter) << "from " << c.frameBefore;
  }
}

TEST_F(SpecialEnemyTest, BeaterHomesOnTheShipAtEight) {
  Sprite* beater = SpawnBeater(*game, 0.0f, -300.0f, 0);
  ASSERT_NE(beater, nullptr);
  // Homing waits for a due frame. From 300 below, the new course is straight up at full speed.
  DueNextTick(*beater);
  MoveBeater(*game, *beater);
  EXPECT_NEAR(beater->vx, 0.0f, 1e-4f);
  EXPECT_NEAR(beater->vy, 8.0f, 1e-4f);
}

TEST_F(SpecialEnemyTest, ABeaterDiesToOneShotAndIsWorth750) {
  Sprite* beater = SpawnBeater(*game, 0, 0, 0);
  ASSERT_NE(beater, nullptr);
  // Calls the class's hit handler directly, without a shot. With a single hit point the first hit
  // kills.
  beater->spriteClass->hit(*game, *beater, true);
  EXPECT_FALSE(beater->active);
  EXPECT_EQ(game->player.score, 750);
}

}  // namespace

namespace {

// ---- In a running game

TEST_F(SpecialEnemyTest, LiveCountsFollowTheToastersAndMixersThroughALongGame) {
  StartGame(*game);
  game->player.level = 3;
  int toastersSeen = 0, mixersSeen = 0;
  for (int tick = 0; tick < 4000; ++tick) {
    // Set again before each tick, so the chance stays at this value even if the running game
    // changes it.
    game->director.specialChance = 15;  // many special enemies
    Tick();
    // The counters are kept up step by step at launch and end, so they are compared with a fresh
    // count of live sprites after every tick. That pins an error to the tick where it arises.
    ASSERT_EQ(game->director.counts[kToasterCount], CountOfClass(*game, Toaster))
        << "tick " << tick;
    ASSERT_EQ(game->director.counts[kMixerCount], CountOfClass(*game, Mixer)) << "tick " << tick;
    if (game->director.counts[kToasterCount] > 0) ++toastersSeen;
    if (game->director.counts[kMixerCount] > 0) ++mixersSeen;
  }
  // If no toaster or mixer had ever appeared, the comparisons above would have passed as 0 against
  // 0.
  EXPECT_GT(toastersSeen, 0);
  EXPECT_GT(mixersSeen, 0);
  // Ending whatever is left must bring both counts down to zero as well.
  for (int32_t i = 0; i < game->pool.slotsUsed; ++i) KillSprite(*game, game->pool.sprites[i]);
  EXPECT_EQ(game->director.counts[kToasterCount], 0);
  EXPECT_EQ(game->director.counts[kMixerCount], 0);
}

}  // namespace
