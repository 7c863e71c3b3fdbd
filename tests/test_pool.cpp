// The sprite pool and the class table: spawning, the full pool, killing with the
// trim, compaction, class assignment and the texture cell of a frame.

#include <set>
#include <string>
#include <vector>

#include "assets/sound_bank.h"
#include "game/sounds.h"
#include "render/graphics.h"
#include "sprites/behaviours.h"
#include "tests/support/logic_fixture.h"

namespace {

// A class without a move (the score digit), so a tick leaves it where it is.
constexpr int32_t kStillClass = ScoreDigit;

class PoolTest : public LogicTest {
 protected:
  // Fills slots 0..used-1 with still sprites (x = slot index) and kills all but the
  // slots listed as live.
  void FillPool(int32_t used, const std::set<int32_t>& live) {
    for (int32_t i = 0; i < used; ++i) {
      ASSERT_NE(SpawnSprite(*game, kStillClass, static_cast<float>(i), 0, 0, 0, 0), nullptr);
    }
    // Kill from the bottom up, so the trim does not take the top slots away.
    for (int32_t i = 0; i < used; ++i) {
      if (live.count(i) == 0) game->pool.sprites[i].active = false;
    }
    game->pool.liveSprites = static_cast<int32_t>(live.size());
  }

  // The x of every live sprite in used slots, in pool order.
  std::vector<float> LiveOrder() const {
    std::vector<float> xs;
    for (int32_t i = 0; i < game->pool.slotsUsed; ++i) {
      if (game->pool.sprites[i].active && game->pool.sprites[i].classId == kStillClass) {
        xs.push_back(game->pool.sprites[i].x);
      }
    }
    return xs;
  }
};

TEST_F(PoolTest, SpawnOnAFullPoolReturnsNullAndSaysSo) {
  for (int i = 0; i < kPoolSize; ++i) {
    ASSERT_NE(SpawnSprite(*game, kStillClass, 0, 0, 0, 0, 0), nullptr) << "slot " << i;
  }
  EXPECT_STREQ(game->messages.status, "");
  EXPECT_EQ(SpawnSprite(*game, Asterisk, 1, 2, 3, 4, 0), nullptr);
  EXPECT_EQ(SpawnSpriteWithoutLaunch(*game, Asterisk, 1, 2, 3, 4, 0), nullptr);
  EXPECT_STREQ(game->messages.status, "Reached sprite limit");
  EXPECT_EQ(game->pool.slotsUsed, kPoolSize);
  EXPECT_EQ(game->pool.liveSprites, kPoolSize);
}

TEST_F(PoolTest, SpawnTakesTheSlotAboveTheTopAndSetsUpTheRecord) {
  Sprite* first = SpawnSprite(*game, Asterisk, 10, 20, 1.5f, -2.5f, 4);
  Sprite* second = SpawnSprite(*game, Asterisk, 0, 0, 0, 0, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first, &game->pool.sprites[0]);
  EXPECT_EQ(second, &game->pool.sprites[1]);
  EXPECT_TRUE(first->active);
  EXPECT_TRUE(first->visible);
  EXPECT_EQ(first->x, 10.0f);
  EXPECT_EQ(first->y, 20.0f);
  EXPECT_EQ(first->vx, 1.5f);
  EXPECT_EQ(first->vy, -2.5f);
  EXPECT_EQ(first->frame, 4);
  EXPECT_EQ(first->classId, Asterisk);
  EXPECT_EQ(first->spriteClass, &spriteClasses[Asterisk]);
  EXPECT_EQ(first->halfSize, 16.0f);
  EXPECT_EQ(first->hitScale, 1.0f);
  EXPECT_EQ(first->ticksPerFrame, 1);
  EXPECT_EQ(game->pool.slotsUsed, 2);
  EXPECT_EQ(game->pool.liveSprites, 2);

  // A killed slot below the top is not reused before a compaction.
  KillSprite(*game, *first);
  EXPECT_EQ(SpawnSprite(*game, Asterisk, 0, 0, 0, 0, 0), &game->pool.sprites[2]);
}

TEST_F(PoolTest, KillTrimsTheTopPastDeadSlotsButNotBelowIt) {
  for (int i = 0; i < 5; ++i) SpawnSprite(*game, kStillClass, 0, 0, 0, 0, 0);

  KillSprite(*game, game->pool.sprites[1]);
  KillSprite(*game, game->pool.sprites[2]);
  EXPECT_EQ(game->pool.slotsUsed, 5) << "killing below the top leaves the count";
  EXPECT_EQ(game->pool.liveSprites, 3);

  KillSprite(*game, game->pool.sprites[3]);
  EXPECT_EQ(game->pool.slotsUsed, 5);
  KillSprite(*game, game->pool.sprites[4]);
  EXPECT_EQ(game->pool.slotsUsed, 1) << "the trim goes past every dead slot";
  EXPECT_EQ(game->pool.liveSprites, 1);

  KillSprite(*game, game->pool.sprites[4]);
  EXPECT_EQ(game->pool.liveSprites, 1) << "killing twice is harmless";
  KillSprite(*game, game->pool.sprites[0]);
  EXPECT_EQ(game->pool.slotsUsed, 0);
  EXPECT_EQ(game->pool.liveSprites, 0);
}

// The kill function runs while the sprite is still live.
bool killSawLive = false;
int killCalls = 0;
void RecordKill(Game&, Sprite& sprite) {
  killSawLive = sprite.active;
  ++killCalls;
}

TEST_F(PoolTest, KillRunsTheClassKillOnceWhileTheSpriteIsLive) {
  SpriteClass row = spriteClasses[kStillClass];
  row.kill = RecordKill;
  Sprite* sprite = SpawnSprite(*game, kStillClass, 0, 0, 0, 0, 0);
  sprite->spriteClass = &row;
  killSawLive = false;
  killCalls = 0;
  KillSprite(*game, *sprite);
  KillSprite(*game, *sprite);
  EXPECT_TRUE(killSawLive);
  EXPECT_EQ(killCalls, 1);
  EXPECT_FALSE(sprite->active);
}

TEST_F(PoolTest, TheTickCompactsOnlyWhenMostOfOverTwentySlotsAreDead) {
  struct Case {
    int32_t used;
    int32_t live;
    bool compacts;
  };
  const Case cases[] = {{30, 14, true}, {30, 15, false}, {20, 1, false}, {21, 10, true}};
  for (const Case& c : cases) {
    SetUp();  // a fresh game for each case
    // Live sprites spread out, the top slot live so nothing is trimmed.
    std::set<int32_t> live;
    for (int32_t k = 0; k < c.live; ++k) live.insert(c.used - 1 - 2 * k);
    ASSERT_EQ(static_cast<int32_t>(live.size()), c.live);
    FillPool(c.used, live);
    std::vector<float> before = LiveOrder();
    const Sprite topBefore = game->pool.sprites[c.used - 1];

    Tick();

    SCOPED_TRACE(testing::Message() << c.used << " used, " << c.live << " live");
    EXPECT_EQ(LiveOrder(), before) << "live sprites keep their order";
    if (c.compacts) {
      for (int32_t i = 0; i < c.live; ++i) {
        EXPECT_TRUE(game->pool.sprites[i].active);
        EXPECT_EQ(game->pool.sprites[i].x, before[i]);
      }
    } else {
      EXPECT_GE(game->pool.slotsUsed, c.used);
      EXPECT_EQ(game->pool.sprites[c.used - 1].x, topBefore.x);
      EXPECT_EQ(game->pool.sprites[c.used - 1].active, true);
    }
  }
}

TEST_F(PoolTest, CompactionKeepsPlayerAndShieldOnTheirRecords) {
  FillPool(30, {3, 10, 11, 29});
  game->pool.sprites[10].state = 111;
  game->pool.sprites[29].state = 222;
  game->player.ship = &game->pool.sprites[10];
  game->player.shield = &game->pool.sprites[29];

  CompactSprites(*game);

  EXPECT_EQ(game->pool.slotsUsed, 4);
  EXPECT_EQ(game->player.ship, &game->pool.sprites[1]);
  EXPECT_EQ(game->player.shield, &game->pool.sprites[3]);
  EXPECT_EQ(game->player.ship->state, 111);
  EXPECT_EQ(game->player.shield->state, 222);
  const float order[] = {3, 10, 11, 29};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game->pool.sprites[i].x, order[i]);
}

// A move that spawns a drifter moving right by 5 per tick, once.
void SpawnOnce(Game& game, Sprite& sprite) {
  if (sprite.state != 0) return;
  sprite.state = 1;
  SpawnSprite(game, Asterisk, 0, 0, 5, 0, 0);
}

TEST_F(PoolTest, ASpriteSpawnedDuringTheTickMovesInThatTick) {
  SpriteClass spawner = spriteClasses[kStillClass];
  spawner.move = SpawnOnce;
  Sprite* parent = SpawnSprite(*game, kStillClass, 0, 0, 0, 0, 0);
  parent->spriteClass = &spawner;

  Tick();

  ASSERT_GE(game->pool.slotsUsed, 2);
  const Sprite& child = game->pool.sprites[1];
  EXPECT_EQ(child.classId, Asterisk);
  EXPECT_EQ(child.x, 5.0f);
  EXPECT_EQ(child.frame, 1);
}

TEST_F(PoolTest, ClearSpritesEmptiesThePoolWithoutKills) {
  SpriteClass row = spriteClasses[kStillClass];
  row.kill = RecordKill;
  Sprite* sprite = SpawnSprite(*game, kStillClass, 0, 0, 0, 0, 0);
  sprite->spriteClass = &row;
  game->player.ship = sprite;
  game->player.shield = sprite;
  game->effects.sparks.SetCount(7);
  game->effects.sparks.SetBurstCount(2);
  game->director.counts[kDrifterCount] = 3;
  game->director.counts[kToasterCount] = 1;
  game->director.counts[kMixerCount] = 1;
  game->director.counts[kPickupCount] = 2;
  killCalls = 0;

  ClearSprites(*game);

  EXPECT_EQ(killCalls, 0);
  EXPECT_EQ(game->pool.slotsUsed, 0);
  EXPECT_EQ(game->pool.liveSprites, 0);
  EXPECT_EQ(game->player.ship, nullptr);
  EXPECT_EQ(game->player.shield, nullptr);
  const int32_t counts[] = {
      game->effects.sparks.Count(),         game->effects.sparks.BurstCount(),
      game->director.counts[kDrifterCount], game->director.counts[kToasterCount],
      game->director.counts[kMixerCount],   game->director.counts[kPickupCount]};
  for (int32_t count : counts) EXPECT_EQ(count, 0);
}

TEST_F(PoolTest, UpdateSpriteOfAClassWithoutMoveDoesNothing) {
  Sprite* digit = SpawnSprite(*game, kStillClass, 3, 4, 1, 1, 2);
  UpdateSprite(*game, *digit);
  EXPECT_EQ(digit->x, 3.0f);
  EXPECT_EQ(digit->y, 4.0f);
  EXPECT_EQ(digit->frame, 2);
  EXPECT_EQ(digit->tickCounter, 0);
}

// The texture cell of a frame on every sheet, spans included.
TEST_F(PoolTest, FramesSelectTheirCellOnEachSheet) {
  struct Case {
    int32_t classId;
    int32_t frame;
    float u, v, uSpan, vSpan;
  };
  const Case cases[] = {
      // 32-pixel sheet, 1024 x 256: 32 cells a row. Asterisk frame 3 is cell 51.
      {Asterisk, 3, 19 * 32 / 1024.0f, 32 / 256.0f, 32 / 1024.0f, 32 / 256.0f},
      // 48-pixel sheet, 1024 x 512: 21 cells a row. Croissant frame 9 is cell 21,
      // the first of the second row; frame 8 the last of the first.
      {Croissant, 9, 0.0f, 48 / 512.0f, 48 / 1024.0f, 48 / 512.0f},
      {Croissant, 8, 20 * 48 / 1024.0f, 0.0f, 48 / 1024.0f, 48 / 512.0f},
      // 64-pixel sheet, 1024 x 64: one row. Shockwave frame 5 is cell 7.
      {Shockwave, 5, 7 * 64 / 1024.0f, 0.0f, 64 / 1024.0f, 1.0f},
      // The teapots, 1024 x 256, 16 a row: frame 37 is column 5 of row 2.
      {Teapot, 37, 5 * 64 / 1024.0f, 128 / 256.0f, 64 / 1024.0f, 64 / 256.0f},
      // The score digits, 64 x 1024 in 60-pixel cells: one a row.
      {ScoreDigit, 10, 0.0f, 600 / 1024.0f, 60 / 64.0f, 60 / 1024.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.classId << " frame " << c.frame);
    Sprite sprite;
    ResetSpriteRecord(sprite);
    InitSprite(*game, sprite, c.classId, 0, 0, 0, 0, c.frame, true);
    EXPECT_EQ(sprite.frame, c.frame);
    EXPECT_FLOAT_EQ(sprite.texU, c.u);
    EXPECT_FLOAT_EQ(sprite.texV, c.v);
    EXPECT_FLOAT_EQ(sprite.texUSpan, c.uSpan);
    EXPECT_FLOAT_EQ(sprite.texVSpan, c.vSpan);
  }
}

TEST_F(PoolTest, FrameOffsetScalesBothShiftsByTheSheetWidth) {
  Sprite digit;
  ResetSpriteRecord(digit);
  InitSprite(*game, digit, ScoreDigit, 0, 0, 0, 0, 0, false);
  SetFrameOffset(digit, 2, 6.0f, 30.0f);
  EXPECT_EQ(digit.frame, 2);
  EXPECT_FLOAT_EQ(digit.texU, 6.0f / 64.0f);
  EXPECT_FLOAT_EQ(digit.texV, 120.0f / 1024.0f + 30.0f / 64.0f);
  EXPECT_EQ(digit.red, 0.25f);
  EXPECT_EQ(digit.alpha, 0.5f);
}

TEST_F(PoolTest, FrameNumbersWrapIntoTheClassAndNeverBelowIt) {
  struct Case {
    int32_t frame;
    int32_t expected;
  };
  const Case cases[] = {{11, 11}, {12, 0}, {25, 1}, {-1, 11}, {-13, 11}};
  for (const Case& c : cases) {
    Sprite* sprite = SpawnSprite(*game, Asterisk, 0, 0, 0, 0, c.frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->frame, c.expected) << "spawned at frame " << c.frame;
    EXPECT_GE(sprite->texU, 0.0f);
    EXPECT_GE(sprite->texV, 0.0f);
  }
}

TEST_F(PoolTest, ClassesWithoutFramesGetNoSizeAndNoTextureSetUp) {
  for (int32_t classId : {ShipWaiting, GongShake}) {
    Sprite sprite;
    ResetSpriteRecord(sprite);
    sprite.texU = 0.5f;
    sprite.cellsPerRow = 9;
    sprite.halfSize = 7.0f;
    InitSprite(*game, sprite, classId, 0, 0, 0, 0, 3, true);
    EXPECT_EQ(sprite.halfSize, 0.0f) << classId;
    EXPECT_EQ(sprite.texU, 0.5f) << classId;
    EXPECT_EQ(sprite.cellsPerRow, 9) << classId;
    EXPECT_EQ(sprite.frame, 3) << classId;
  }
}

// A sheet that was decoded with no size: what a failed load leaves.
bool SheetsWithoutSize(int32_t, SheetGeometry* out) {
  *out = SheetGeometry{0, 0, 48};
  // Success is reported although the size is zero, so InitSprite has to look at the size as well
  // as the result.
  return true;
}

TEST_F(PoolTest, WithoutLoadedTexturesAClassKeepsItsOldCellAndSize) {
  Sprite sprite;
  ResetSpriteRecord(sprite);
  game->imports = &NullImports();
  InitSprite(*game, sprite, Cup, 0, 0, 0, 0, 5, true);
  EXPECT_EQ(sprite.halfSize, 24.0f);
  EXPECT_EQ(sprite.frame, 5);
  EXPECT_EQ(sprite.cellsPerRow, 0);
  EXPECT_EQ(sprite.texU, 0.0f);

  // A sheet that failed to load (no size) is treated the same.
  GameImports failedSheets = NullImports();
  failedSheets.sheetGeometry = SheetsWithoutSize;
  game->imports = &failedSheets;
  InitSprite(*game, sprite, Cup, 0, 0, 0, 0, 5, true);
  EXPECT_EQ(sprite.cellsPerRow, 0);
  EXPECT_EQ(sprite.frame, 5);
  game->imports = &LogicTestImports();
}

TEST_F(PoolTest, SetSpriteClassReclassesALiveSprite) {
  Sprite* sprite = SpawnSpriteWithoutLaunch(*game, Asterisk, 5, 6, 1, 1, 3);
  sprite->red = 0.1f;
  sprite->hitScale = 0.5f;
  SetSpriteClass(*game, *sprite, Cup, true);
  EXPECT_TRUE(sprite->active);
  EXPECT_EQ(sprite->classId, Cup);
  EXPECT_EQ(sprite->halfSize, 24.0f);
  EXPECT_EQ(sprite->red, 1.0f);
  EXPECT_EQ(sprite->hitScale, 1.0f);
  EXPECT_EQ(sprite->x, 5.0f);
  EXPECT_EQ(sprite->frame, 3);
  EXPECT_FLOAT_EQ(sprite->texU, 3 * 48 / 1024.0f);
  EXPECT_EQ(sprite->cellsPerRow, 21);
}

TEST_F(PoolTest, ATeacupsLaunchFrameTakesEffect) {
  std::set<int32_t> frames;
  for (int i = 0; i < 20; ++i) {
    Sprite* cup = SpawnSprite(*game, Teacup, 0, 0, 0, 0, 0);
    ASSERT_NE(cup, nullptr);
    ASSERT_GE(cup->frame, 0);
    ASSERT_LT(cup->frame, 12);
    int32_t cell = 120 + cup->frame;
    EXPECT_FLOAT_EQ(cup->texU, static_cast<float>(cell % 32 * 32) / 1024.0f);
    EXPECT_FLOAT_EQ(cup->texV, static_cast<float>(cell / 32 * 32) / 256.0f);
    frames.insert(cup->frame);
  }
  EXPECT_GT(frames.size(), 3u) << "the launch picks a random frame";
}

TEST_F(PoolTest, ACroissantSpawnedWithoutLaunchHasNoLaunchEffects) {
  int32_t drain[64];
  while (game->sounds.Take(drain, 64) > 0) {}
  Sprite* croissant = SpawnSpriteWithoutLaunch(*game, Croissant, 0, 0, 0, 0, 0);
  ASSERT_NE(croissant, nullptr);
  EXPECT_EQ(croissant->halfSize, 24.0f);
  EXPECT_EQ(croissant->hitPoints, 0);
  EXPECT_EQ(croissant->timer, 0);
  EXPECT_EQ(game->sounds.Take(drain, 64), 0);
}

TEST_F(PoolTest, AnUnknownClassIdMakesNothing) {
  for (int32_t classId : {-1, kClassCount, 1000}) {
    EXPECT_EQ(SpawnSprite(*game, classId, 0, 0, 0, 0, 0), nullptr) << classId;
  }
  EXPECT_EQ(game->pool.slotsUsed, 0);
  EXPECT_EQ(game->pool.liveSprites, 0);
}

}  // namespace

namespace {

// Scripts and the driver name a class by its row's name; every row has its own.
TEST_F(PoolTest, EveryClassRowHasANameOfItsOwn) {
  std::set<std::string> names;
  for (const SpriteClass& row : spriteClasses) {
    ASSERT_NE(row.name, nullptr);
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
  }
  EXPECT_STREQ(spriteClasses[ShipWaiting].name, "ShipWaiting");
  EXPECT_STREQ(spriteClasses[Saucer].name, "Saucer");
  EXPECT_STREQ(spriteClasses[Mixer].name, "Mixer");
  EXPECT_STREQ(spriteClasses[ScoreDigit].name, "ScoreDigit");
}

// The live counts follow the class table: a toaster counts from its launch to its kill,
// a drifter from the director's spawn to its kill, a pick-up from the director's spawn
// to its expiry or collection, but not to a shot; a special enemy has a count.
TEST_F(PoolTest, LiveCountsAreKeptAsTheClassTableSays) {
  const int32_t* counts = game->director.counts;
  Sprite* toaster = SpawnSprite(*game, Toaster, 0, 0, 0, 0, 0);
  SpawnSpriteWithoutLaunch(*game, Toaster, 0, 0, 0, 0, 0);
  EXPECT_EQ(counts[kToasterCount], 1);
  KillSprite(*game, *toaster);
  EXPECT_EQ(counts[kToasterCount], 0);

  Sprite* cup = SpawnSprite(*game, Cup, 0, 0, 0, 0, 0);
  EXPECT_EQ(counts[kDrifterCount], 0) << "only the director's spawns count a drifter in";
  CountIn(*game, *cup);
  KillSprite(*game, *cup);
  EXPECT_EQ(counts[kDrifterCount], 0);

  Sprite* pickup = SpawnSprite(*game, Pickup, 0, 0, 0, 0, 0);
  CountIn(*game, *pickup);
  Explode(*game, *pickup, 10, 2.0f);
  EXPECT_EQ(counts[kPickupCount], 1) << "a pick-up shot to pieces stays counted";

  for (const SpriteClass& row : spriteClasses) {
    if (row.specialFromLevel != kNotSpecial) {
      EXPECT_NE(row.counted, kNotCounted) << row.name;
    }
  }
}

}  // namespace
