// Levels, waves and game over: the score milestones that raise the level and give
// extra ships, the wave director's per-tick spawns, spending spare ships and the end
// of a game.

#include <cstdint>
#include <cstdio>
#include <limits>

#include "effects/floating_texts.h"
#include "game/game.h"
#include "game/game_local.h"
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

// Drifters: three usual kinds by a draw of RandomScaled(3); the rare draw 3 spawns none.
constexpr int32_t kUsualDrifters[] = {CaffeineMolecule, Asterisk, Cup};
constexpr int32_t kUsualDrifterKinds = 3;
constexpr int32_t kFaceOdds = 50;
constexpr int32_t kDrifterBaseSpeed = 2;
constexpr int32_t kDrifterSpeedSpread = -3;  // RandomScaled of it adds 0..2 (3 at most)
constexpr int32_t kDrifterPeriodSpread = -3;

// Swarms: usually one enemy, one time in thirty a group of 0 to 7.
constexpr int32_t kSwarmGroupOdds = 30;
constexpr int32_t kSwarmGroupMax = 7;
constexpr int32_t kSwarmLevelMax = 2;
constexpr int32_t kSwarmKinds = 4;
// The swarm enemy by a draw of RandomScaled(min(level, 2) + 4); later draws are cubes.
constexpr int32_t kSwarmClasses[] = {Percolator, Saucer, Croissant, Croissant};
constexpr int32_t kSwarmClassCount = 4;
constexpr int32_t kSwarmFallbackClass = SugarCube;

// Special enemies.
constexpr int32_t kToasterLevelMin = 1;
constexpr int32_t kMixerLevelMin = 2;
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
Vec2 RandomPlace(const Game& game) {
  float x = RandomFraction() * game.worldWidth - game.worldHalfWidth;
  float y = RandomFraction() * game.worldHeight - game.worldHalfHeight;
  return {x, y};
}

bool ExtraShipDue(int32_t score, int32_t lastSeen) {
  if (score >= kFirstExtraShipScore && lastSeen < kFirstExtraShipScore) return true;
  return score / kPointsPerExtraShip != lastSeen / kPointsPerExtraShip;
}

}  // namespace

// The bonus grows with the level; it saturates rather than overflowing.
void NextLevel(Game& game) {
  if (game.level < std::numeric_limits<int32_t>::max()) game.level += 1;
  game.AddScore(ClampToInt32(static_cast<int64_t>(game.level) * kLevelBonusPerLevel));
  PlaySfx(SND_LevelCompletion);
  char text[kLevelTextSize];
  snprintf(text, sizeof text, "Level %d", game.level);
  // With no ship record (the pool was full when it was due) the text goes to the camera.
  float x = game.player != nullptr ? game.player->x : game.cameraX;
  float y = game.player != nullptr ? game.player->y : game.cameraY;
  game.AddPopup(x, y + kLevelTextRise, text, kPopupBig);
}

// The big animated puff pick-up.
void SpawnBigPickup(Game& game) {
  Vec2 place = RandomPlace(game);
  Sprite* sprite = game.SpawnSprite(PuffPickup, place.x, place.y, 0.0f, 0.0f, 0);
  if (sprite == nullptr) return;
  sprite->state = kBigPickupKind;
  SetFrame(*sprite, RandomFrameOf(*sprite));
  sprite->timer = kBigPickupLifeTicks;
  sprite->ticksPerFrame = 1;
  sprite->tickCounter = 0;
  game.pickupCount += 1;
}

void Game::SetupLevel() {
  int64_t cap = static_cast<int64_t>(level) + kDrifterCapBase;
  drifterCap = static_cast<int32_t>(cap > kDrifterCapMax ? kDrifterCapMax : cap);
  scoreMultiplier = 1;
  int64_t swarm = (kSwarmChanceLevelBase - level) * kSwarmChancePerLevel;
  swarmChance = static_cast<int32_t>(swarm < kSwarmChanceMin ? kSwarmChanceMin : swarm);
  pickupChance = kPickupChance;
  specialChance = kSpecialChance;
}

// One level per check, however far the score jumped; extra ships at 10000 and at each
// multiple of 50000, judged after the level bonus.
void Game::CheckScoreMilestones() {
  if (score == lastSeenScore) return;
  if (score / kPointsPerLevel != lastSeenScore / kPointsPerLevel) {
    NextLevel(*this);
    SetupLevel();
  }
  if (ExtraShipDue(score, lastSeenScore)) {
    if (lives < std::numeric_limits<int32_t>::max()) lives += 1;
    PlaySfx(SND_ExtraShip);
  }
  lastSeenScore = score;
}

void Game::RunDirector() {
  if (drifterCount < drifterCap) {
    int32_t kind = RandomScaled(kUsualDrifterKinds);
    if (kind >= 0 && kind < kUsualDrifterKinds) SpawnDrifter(kUsualDrifters[kind]);
  }

  if (RandomScaled(swarmChance) == 0) {
    int32_t count = 1;
    if (RandomScaled(kSwarmGroupOdds) == 0) count = RandomScaled(kSwarmGroupMax);
    int32_t spread = (level < kSwarmLevelMax ? level : kSwarmLevelMax) + kSwarmKinds;
    for (int32_t i = 0; i < count; ++i) {
      int32_t k = RandomScaled(spread);
      int32_t classId = k >= 0 && k < kSwarmClassCount ? kSwarmClasses[k] : kSwarmFallbackClass;
      SpawnAtRandom(classId);
    }
  }

  if (RandomScaled(pickupChance) == 0) SpawnPickup();

  if (level >= kToasterLevelMin) {
    if (RandomScaled(specialChance) == 0 && class19Count < kSpecialAliveMax) {
      SpawnAtRandom(Toaster);
    }
  }
  if (level >= kMixerLevelMin) {
    if (RandomScaled(specialChance) == 0 && class23Count < kSpecialAliveMax) {
      SpawnAtRandom(Mixer);
    }
  }
}

// One drifting small enemy at a random place, on a random off-axis heading at a speed
// that grows with the level; one in fifty is a face instead.
void Game::SpawnDrifter(int32_t classId) {
  if (RandomScaled(kFaceOdds) == 0) classId = Face;
  Vec2 place = RandomPlace(*this);
  Sprite* sprite = SpawnSprite(classId, place.x, place.y, 0.0f, 0.0f, 0);
  if (sprite == nullptr) return;
  SetFrame(*sprite, RandomFrameOf(*sprite));
  sprite->heading = RandomOffAxisHeading();
  int32_t levelSpeed = RandomScaled(level);
  int32_t spreadSpeed = RandomScaled(kDrifterSpeedSpread);
  float speed = static_cast<float>(levelSpeed - spreadSpeed + kDrifterBaseSpeed);
  SetHeadingVelocity(*sprite, sprite->heading, speed);
  if (classId == Face) {
    sprite->ticksPerFrame = 1;
  } else {
    sprite->ticksPerFrame = 1 - RandomScaled(kDrifterPeriodSpread);
  }
  sprite->tickCounter = RandomScaled(sprite->ticksPerFrame);
  drifterCount += 1;
}

Sprite* Game::SpawnAtRandom(int32_t classId) {
  Vec2 place = RandomPlace(*this);
  return SpawnSprite(classId, place.x, place.y, 0.0f, 0.0f, 0);
}

// A pick-up of a random kind; the kind is also its frame. One kind in seven is the
// big animated puff pick-up.
void Game::SpawnPickup() {
  int32_t kind = RandomScaled(kPickupKinds);
  if (kind == kBigPickupKind) {
    SpawnBigPickup(*this);
    return;
  }
  Vec2 place = RandomPlace(*this);
  Sprite* sprite = SpawnSprite(Pickup, place.x, place.y, 0.0f, 0.0f, kind);
  if (sprite == nullptr) return;
  sprite->timer = kPickupLifeTicks;
  sprite->state = kind;
  sprite->tickCounter = 0;
  pickupCount += 1;
}

// Spends a spare ship on a new waiting ship at the centre, or ends the game when none
// is left. The shield sprite is made once per ship.
void Game::NextShip() {
  if (lives <= 0) {
    EndGame();
    return;
  }
  Sprite* ship = SpawnSprite(ShipWaiting, kShipArrivalX, kShipArrivalY, 0.0f, 0.0f, 0);
  if (ship == nullptr) return;
  player = ship;
  ship->heading = 0;
  ship->ticksPerFrame = 0;
  ship->tickCounter = 0;
  lives -= 1;
  powerBits = 0;
  if (shield == nullptr) {
    shield = SpawnSprite(Shield, kShipArrivalX, kShipArrivalY, 0.0f, 0.0f, 0);
    if (shield != nullptr) shield->visible = false;
  } else {
    SetStatusMessage("%s", "Shield not killed");
  }
}

// Only a game in play ends: the view spins and pulls back over the whole world.
void Game::EndGame() {
  if (mode != GameMode::Play) return;
  SetCenterMessage("%s", "Game Over");
  ticks = 0;
  StartCameraTween(kGameOverRoll, worldWidth, kGameOverFade, kGameOverTweenSeconds);
  mode = GameMode::GameOver;
}
