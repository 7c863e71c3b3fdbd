// Levels, waves and game over: the score milestones that raise the level and give
// extra ships, the wave director's per-tick spawns, spending spare ships and the end
// of a game.

#include <cstdint>
#include <cstdio>
#include <limits>

#include "effects/floating_texts.h"
#include "game/game.h"
#include "game/random.h"
#include "game/sounds.h"
#include "sprites/motion.h"

namespace {

// Director parameters by level.
constexpr int32_t kDrifterCapBase = 9;
constexpr int32_t kDrifterCapMax = 30;
constexpr int64_t kSwarmChanceLevelBase = 13;
constexpr int64_t kSwarmChancePerLevel = 50;
constexpr int64_t kSwarmChanceMin = 133;
constexpr int32_t kPickupChance = 400;
constexpr int32_t kSpecialChance = 1040;

// Milestones.
constexpr int32_t kPointsPerLevel = 10000;
constexpr int32_t kFirstExtraShipScore = 10000;
constexpr int32_t kPointsPerExtraShip = 50000;
constexpr int64_t kLevelBonusPerLevel = 1000;
constexpr float kLevelTextRise = 64.0f;
constexpr int kLevelTextSize = 16;

// Drifters: three usual kinds by a draw of game.random.Scaled(3); the rare draw 3 spawns none.
constexpr int32_t kUsualDrifters[] = {CaffeineMolecule, Asterisk, Cup};
constexpr int32_t kUsualDrifterKinds = 3;
constexpr int32_t kFaceOdds = 50;
constexpr int32_t kDrifterBaseSpeed = 2;
constexpr int32_t kDrifterSpeedSpread = -3;  // a Scaled draw of it adds 0..2 (3 at most)
constexpr int32_t kDrifterPeriodSpread = -3;

// Swarms: usually one enemy, one time in thirty a group of 0 to 7.
constexpr int32_t kSwarmGroupOdds = 30;
constexpr int32_t kSwarmGroupMax = 7;
constexpr int32_t kSwarmLevelMax = 2;
constexpr int32_t kSwarmKinds = 4;
// The swarm enemy by a draw of game.random.Scaled(min(level, 2) + 4); later draws are cubes.
constexpr int32_t kSwarmClasses[] = {Percolator, Saucer, Croissant, Croissant};
constexpr int32_t kSwarmClassCount = 4;
constexpr int32_t kSwarmFallbackClass = SugarCube;

// Special enemies (the class table says which, and from which level).
constexpr int32_t kSpecialAliveMax = 3;

// Pick-ups.
constexpr int32_t kPickupKinds = 7;
constexpr int32_t kBigPickupKind = 6;
constexpr int32_t kPickupLifeTicks = 200;
constexpr int32_t kBigPickupLifeTicks = 150;

// The world's centre, where every ship arrives.
constexpr float kShipArrivalX = 0.0f;
constexpr float kShipArrivalY = 0.0f;

// The game-over pull-back.
constexpr float kGameOverRoll = 1620.0f;
constexpr float kGameOverFade = 0.0f;
constexpr float kGameOverTweenSeconds = 5.0f;

int32_t ClampToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// A random place in the world; x is drawn first.
Vec2 RandomPlace(Game& game) {
  float x = game.random.Fraction() * game.view.worldWidth - game.view.worldHalfWidth;
  float y = game.random.Fraction() * game.view.worldHeight - game.view.worldHalfHeight;
  return {x, y};
}

bool ExtraShipDue(int32_t score, int32_t lastSeen) {
  if (score >= kFirstExtraShipScore && lastSeen < kFirstExtraShipScore) return true;
  return score / kPointsPerExtraShip != lastSeen / kPointsPerExtraShip;
}

}  // namespace

// The bonus grows with the level; it saturates rather than overflowing.
void NextLevel(Game& game) {
  if (game.player.level < std::numeric_limits<int32_t>::max()) game.player.level += 1;
  AddScore(game, ClampToInt32(static_cast<int64_t>(game.player.level) * kLevelBonusPerLevel));
  PlaySfx(game, SND_LevelCompletion);
  char text[kLevelTextSize];
  snprintf(text, sizeof text, "Level %d", game.player.level);
  // With no ship record (the pool was full when it was due) the text goes to the camera.
  float x = game.player.ship != nullptr ? game.player.ship->x : game.view.cameraX;
  float y = game.player.ship != nullptr ? game.player.ship->y : game.view.cameraY;
  AddPopup(game, x, y + kLevelTextRise, text, kPopupBig);
}

// The big animated puff pick-up.
void SpawnBigPickup(Game& game) {
  Vec2 place = RandomPlace(game);
  Sprite* sprite = SpawnSprite(game, PuffPickup, place.x, place.y, 0.0f, 0.0f, 0);
  if (sprite == nullptr) return;
  sprite->state = kBigPickupKind;
  SetFrame(*sprite, RandomFrameOf(game.random, *sprite));
  sprite->timer = kBigPickupLifeTicks;
  sprite->ticksPerFrame = 1;
  sprite->tickCounter = 0;
  CountIn(game, *sprite);
}

void SetupLevel(Game& game) {
  int64_t cap = static_cast<int64_t>(game.player.level) + kDrifterCapBase;
  game.director.drifterCap = static_cast<int32_t>(cap > kDrifterCapMax ? kDrifterCapMax : cap);
  game.player.scoreMultiplier = 1;
  int64_t swarm = (kSwarmChanceLevelBase - game.player.level) * kSwarmChancePerLevel;
  game.director.swarmChance =
      static_cast<int32_t>(swarm < kSwarmChanceMin ? kSwarmChanceMin : swarm);
  game.director.pickupChance = kPickupChance;
  game.director.specialChance = kSpecialChance;
}

// One level per check, however far the score jumped; extra ships at 10000 and at each
// multiple of 50000, judged after the level bonus.
void CheckScoreMilestones(Game& game) {
  if (game.player.score == game.player.lastSeenScore) return;
  if (game.player.score / kPointsPerLevel != game.player.lastSeenScore / kPointsPerLevel) {
    NextLevel(game);
    SetupLevel(game);
  }
  if (ExtraShipDue(game.player.score, game.player.lastSeenScore)) {
    if (game.player.lives < std::numeric_limits<int32_t>::max()) game.player.lives += 1;
    PlaySfx(game, SND_ExtraShip);
  }
  game.player.lastSeenScore = game.player.score;
}

void RunDirector(Game& game) {
  if (game.director.counts[kDrifterCount] < game.director.drifterCap) {
    int32_t kind = game.random.Scaled(kUsualDrifterKinds);
    if (kind >= 0 && kind < kUsualDrifterKinds) SpawnDrifter(game, kUsualDrifters[kind]);
  }

  if (game.random.Scaled(game.director.swarmChance) == 0) {
    int32_t count = 1;
    if (game.random.Scaled(kSwarmGroupOdds) == 0) count = game.random.Scaled(kSwarmGroupMax);
    int32_t spread =
        (game.player.level < kSwarmLevelMax ? game.player.level : kSwarmLevelMax) + kSwarmKinds;
    for (int32_t i = 0; i < count; ++i) {
      int32_t k = game.random.Scaled(spread);
      int32_t classId = k >= 0 && k < kSwarmClassCount ? kSwarmClasses[k] : kSwarmFallbackClass;
      SpawnAtRandom(game, classId);
    }
  }

  if (game.random.Scaled(game.director.pickupChance) == 0) SpawnPickup(game);

  // The special enemies, in class order, each from its level and at most three alive (a
  // special the director cannot count is never brought in).
  for (int32_t classId = 0; classId < kClassCount; ++classId) {
    const SpriteClass& row = spriteClasses[classId];
    if (row.specialFromLevel == kNotSpecial || row.counted == kNotCounted) continue;
    if (game.player.level < row.specialFromLevel) continue;
    if (game.random.Scaled(game.director.specialChance) == 0 &&
        game.director.counts[row.counted] < kSpecialAliveMax) {
      SpawnAtRandom(game, classId);
    }
  }
}

// One drifting small enemy at a random place, on a random off-axis heading at a speed
// that grows with the level; one in fifty is a face instead.
void SpawnDrifter(Game& game, int32_t classId) {
  if (game.random.Scaled(kFaceOdds) == 0) classId = Face;
  Vec2 place = RandomPlace(game);
  Sprite* sprite = SpawnSprite(game, classId, place.x, place.y, 0.0f, 0.0f, 0);
  if (sprite == nullptr) return;
  SetFrame(*sprite, RandomFrameOf(game.random, *sprite));
  sprite->heading = RandomOffAxisHeading(game.random);
  int32_t levelSpeed = game.random.Scaled(game.player.level);
  int32_t spreadSpeed = game.random.Scaled(kDrifterSpeedSpread);
  float speed = static_cast<float>(levelSpeed - spreadSpeed + kDrifterBaseSpeed);
  SetHeadingVelocity(game, *sprite, sprite->heading, speed);
  if (classId == Face) {
    sprite->ticksPerFrame = 1;
  } else {
    sprite->ticksPerFrame = 1 - game.random.Scaled(kDrifterPeriodSpread);
  }
  sprite->tickCounter = game.random.Scaled(sprite->ticksPerFrame);
  CountIn(game, *sprite);
}

Sprite* SpawnAtRandom(Game& game, int32_t classId) {
  Vec2 place = RandomPlace(game);
  return SpawnSprite(game, classId, place.x, place.y, 0.0f, 0.0f, 0);
}

// A pick-up of a random kind; the kind is also its frame. One kind in seven is the
// big animated puff pick-up.
void SpawnPickup(Game& game) {
  int32_t kind = game.random.Scaled(kPickupKinds);
  if (kind == kBigPickupKind) {
    SpawnBigPickup(game);
    return;
  }
  Vec2 place = RandomPlace(game);
  Sprite* sprite = SpawnSprite(game, Pickup, place.x, place.y, 0.0f, 0.0f, kind);
  if (sprite == nullptr) return;
  sprite->timer = kPickupLifeTicks;
  sprite->state = kind;
  sprite->tickCounter = 0;
  CountIn(game, *sprite);
}

// Spends a spare ship on a new waiting ship at the centre, or ends the game when none
// is left. The shield sprite is made once per ship.
void NextShip(Game& game) {
  if (game.player.lives <= 0) {
    EndGame(game);
    return;
  }
  Sprite* ship = SpawnSprite(game, ShipWaiting, kShipArrivalX, kShipArrivalY, 0.0f, 0.0f, 0);
  if (ship == nullptr) return;
  game.player.ship = ship;
  ship->heading = 0;
  ship->ticksPerFrame = 0;
  ship->tickCounter = 0;
  game.player.lives -= 1;
  game.player.powerBits = 0;
  if (game.player.shield == nullptr) {
    game.player.shield = SpawnSprite(game, Shield, kShipArrivalX, kShipArrivalY, 0.0f, 0.0f, 0);
    if (game.player.shield != nullptr) game.player.shield->visible = false;
  } else {
    game.messages.SetStatus("%s", "Shield not killed");
  }
}

// Only a game in play ends: the view spins and pulls back over the whole world.
void EndGame(Game& game) {
  if (game.screen.mode != GameMode::Play) return;
  game.messages.SetCenter("%s", "Game Over");
  game.clock.ticks = 0;
  StartCameraTween(game, kGameOverRoll, game.view.worldWidth, kGameOverFade, kGameOverTweenSeconds);
  game.screen.mode = GameMode::GameOver;
}
