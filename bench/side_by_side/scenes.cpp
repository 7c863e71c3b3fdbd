// Building the benchmark's scenes: a ship at the centre, enemies spawned by class (the
// drifting ones as the wave director spawns them, the others at random places), some
// placed in view, explosions shattered from sprites in view and left to fly a few
// ticks, and score texts over them.

#include "bench/side_by_side/scenes.h"

#include <cmath>
#include <cstdio>

#include "effects/floating_texts.h"
#include "effects/sparks.h"
#include "game/attract_pages.h"
#include "game/camera.h"
#include "game/random.h"
#include "game/tuning.h"
#include "sprites/player_side.h"

namespace {

constexpr uint32_t kSceneSeed = 20261218;
constexpr double kSceneClockSeconds = 100.0;
constexpr float kHomeViewWidth = 800.0f;
constexpr float kInViewShare = 0.9f;  // of the view's extent, where in-view sprites go
constexpr int kSparkFlightTicks = 6;  // ticks the sparks fly before the frame
constexpr float kRadarReachInViewRadii = 2.0f;

// The enemies a scene is made of, in turn: drifters as the director spawns them, the
// others at a random place.
struct EnemyKind {
  int32_t classId;
  bool drifter;
};
constexpr EnemyKind kEnemyKinds[] = {
    {Cup, true},     {CaffeineMolecule, true}, {Asterisk, true},   {Face, true},
    {Saucer, false}, {Percolator, false},      {SugarCube, false}, {Croissant, false},
    {Cup, true},     {CaffeineMolecule, true}, {Toaster, false},   {Mixer, false},
};
constexpr int kEnemyKindCount = sizeof kEnemyKinds / sizeof kEnemyKinds[0];

// The sprites shattered for a scene's sparks, in turn.
constexpr int32_t kShatteredClasses[] = {Saucer, Percolator, Croissant, SugarCube, Cup, Toaster};
constexpr int kShatteredClassCount = sizeof kShatteredClasses / sizeof kShatteredClasses[0];

struct FightRecipe {
  int sprites;       // live sprites in all, the ship and its shield included
  int placedInView;  // enemies put in view (others may land there at random)
  int sparks;        // at least this many, or the pool full
  int texts;
};

Vec2 PlaceInView(const Game& game) {
  float x = (RandomFraction() * 2.0f - 1.0f) * kInViewShare * game.vwHalf;
  float y = (RandomFraction() * 2.0f - 1.0f) * kInViewShare * game.vhHalf;
  return {game.cameraX + x, game.cameraY + y};
}

// A fresh game in play with the ship still at the centre, its shield hidden, and the
// clock where the scene's frames hold it.
void StartFight(Game& game) {
  SeedRandom(kSceneSeed);
  game.introPending = false;
  game.now = game.lastTickTime = kSceneClockSeconds;
  ResetCameraTween();
  game.roll = 0.0f;
  game.vw = kHomeViewWidth;
  game.fade = 1.0f;
  game.UpdateViewExtents();
  game.StartGame();
  game.ClearSprites();
  game.SetCenterMessage("%s", "");
  Sprite* ship = game.SpawnSprite(Teapot, 0.0f, 0.0f, 0.0f, 0.0f, 0);
  game.player = ship;
  game.shield = game.SpawnSprite(Shield, 0.0f, 0.0f, 0.0f, 0.0f, 0);
  if (game.shield != nullptr) game.shield->visible = false;
  game.lives = 1000000;
}

void SpawnEnemy(Game& game, int turn, bool inView) {
  const EnemyKind& kind = kEnemyKinds[turn % kEnemyKindCount];
  if (!inView) {
    if (kind.drifter) {
      game.SpawnDrifter(kind.classId);
    } else {
      game.SpawnAtRandom(kind.classId);
    }
    return;
  }
  Vec2 place = PlaceInView(game);
  game.SpawnSprite(kind.classId, place.x, place.y, 0.0f, 0.0f, 0);
}

// Shatters sprites in view until the sparks reach the target or their pool is full,
// a score text for each while texts are wanted, then lets the sparks fly.
void ShatterInView(Game& game, const FightRecipe& recipe) {
  int texts = 0;
  for (int turn = 0; game.sparkCount < recipe.sparks && game.burstCount < kBurstCapacity &&
                     game.sparkCount < kSparkCapacity;
       ++turn) {
    Vec2 place = PlaceInView(game);
    Sprite* victim = game.SpawnSprite(kShatteredClasses[turn % kShatteredClassCount], place.x,
                                      place.y, 0.0f, 0.0f, 0);
    if (victim == nullptr) break;
    if (texts < recipe.texts) {
      game.AddScorePopup(*victim);
      texts += 1;
    }
    int before = game.sparkCount;
    game.Explode(*victim, kArmouredBlastTicks, kShatterPointSize);
    if (game.sparkCount == before && turn > kShatteredClassCount) break;  // nothing to read
  }
  game.CompactSprites();  // the shattered sprites' slots
  for (int i = 0; i < kSparkFlightTicks; ++i) game.UpdateSparks();
  for (; texts < recipe.texts; ++texts) {
    Vec2 place = PlaceInView(game);
    game.AddPopup(place.x, place.y, "+ 250", 0);
  }
}

void BuildFight(Game& game, const FightRecipe& recipe) {
  StartFight(game);
  if (recipe.sparks > 0) ShatterInView(game, recipe);
  int turn = 0;
  for (int i = 0; i < recipe.placedInView; ++i) SpawnEnemy(game, turn++, true);
  int stuck = 0;
  while (game.liveSprites < recipe.sprites && stuck < kPoolSize) {
    int before = game.liveSprites;
    SpawnEnemy(game, turn++, false);
    stuck = game.liveSprites == before ? stuck + 1 : 0;
  }
  game.SetStatusMessage("%s", "");
  HoldBetweenTicks(game);
}

void BuildAttract(Game& game) {
  SeedRandom(kSceneSeed);
  game.now = game.lastTickTime = kSceneClockSeconds;
  ResetCameraTween();
  game.introPending = false;
  game.roll = 0.0f;
  game.vw = kHomeViewWidth;
  game.fade = 1.0f;
  game.UpdateViewExtents();
  game.sparkCount = game.burstCount = game.popupCount = 0;
  game.ResetToAttract(kEnemyTablePage);
  HoldBetweenTicks(game);
}

void BuildPlay(Game& game) {
  BuildFight(game, FightRecipe{50, 8, 0, 0});
}
void BuildBusy(Game& game) {
  BuildFight(game, FightRecipe{150, 0, 2200, 6});
}
void BuildExtreme(Game& game) {
  BuildFight(game, FightRecipe{kPoolSize, 0, kSparkCapacity, 28});
}
void BuildSpread(Game& game) {
  BuildFight(game, FightRecipe{kPoolSize, 0, 0, 0});
}

bool InView(const Game& game, const Sprite& s) {
  Vec2 delta{0.0f, 0.0f};
  game.WrappedOffset(Vec2{s.x, s.y}, Vec2{game.cameraX, game.cameraY}, nullptr, &delta);
  return std::fabs(delta.x) < game.vwHalf + s.halfSize &&
         std::fabs(delta.y) < game.vhHalf + s.halfSize;
}

bool Drawn(const Sprite& s) {
  return s.active && s.visible && s.spriteClass != nullptr && s.spriteClass->frameCount != 0;
}

void DescribeAttract(const SceneFacts&, char* line, int size) {
  snprintf(line, static_cast<size_t>(size), "attract page (the enemy table)");
}

void DescribePlay(const SceneFacts& f, char* line, int size) {
  snprintf(line, static_cast<size_t>(size), "play, %d sprites (%d in view)", f.sprites, f.inView);
}

void DescribeFight(const char* name, const SceneFacts& f, char* line, int size) {
  snprintf(line, static_cast<size_t>(size),
           "%s: %d sprites, %d sparks, %d floating texts, %d radar dots", name, f.sprites, f.sparks,
           f.texts, f.radarDots);
}

void DescribeBusy(const SceneFacts& f, char* line, int size) {
  DescribeFight("busy", f, line, size);
}

void DescribeExtreme(const SceneFacts& f, char* line, int size) {
  DescribeFight("extreme", f, line, size);
}

void DescribeSpread(const SceneFacts& f, char* line, int size) {
  snprintf(line, static_cast<size_t>(size), "%d sprites over the whole world, %d in view",
           f.sprites, f.inView);
}

}  // namespace

const Scene kScenes[] = {
    {"attract page", BuildAttract, DescribeAttract},
    {"play", BuildPlay, DescribePlay},
    {"busy", BuildBusy, DescribeBusy},
    {"extreme", BuildExtreme, DescribeExtreme},
    {"spread", BuildSpread, DescribeSpread},
};
const int kSceneCount = sizeof kScenes / sizeof kScenes[0];

SceneFacts ReadSceneFacts(const Game& game) {
  SceneFacts facts{0, 0, game.sparkCount, game.popupCount, 0};
  float reach = kRadarReachInViewRadii * game.viewRadius;
  for (int i = 0; i < game.spriteSlotsUsed; ++i) {
    const Sprite& s = game.sprites[i];
    if (!s.active) continue;
    facts.sprites += 1;
    if (Drawn(s) && InView(game, s)) facts.inView += 1;
    bool onRadar =
        Drawn(s) && s.spriteClass->radarColor != 0 && game.DistanceToCamera(s, nullptr) < reach;
    if (game.mode != GameMode::Attract && onRadar) facts.radarDots += 1;
  }
  return facts;
}

void ArmThreeShatters(Game& game) {
  constexpr int kShatters = 3;
  constexpr float kSpacing = 150.0f;
  constexpr float kClearance = 120.0f;  // nothing else near the ship or the three
  const Vec2 spots[kShatters] = {{-kSpacing, -kSpacing}, {0.0f, -kSpacing}, {kSpacing, -kSpacing}};
  auto crowds = [&](const Sprite& s) {
    if (std::fabs(s.x) < kClearance && std::fabs(s.y) < kClearance) return true;  // the ship
    for (const Vec2& spot : spots) {
      if (std::fabs(s.x - spot.x) < kClearance && std::fabs(s.y - spot.y) < kClearance) return true;
    }
    return false;
  };
  // Room for the three and their shots: what crowds them, then the end of the pool.
  int freed = 0;
  for (int i = game.spriteSlotsUsed - 1; i >= 0; --i) {
    Sprite& s = game.sprites[i];
    bool needed = freed < 2 * kShatters || crowds(s);
    if (!s.active || &s == game.player || &s == game.shield || !needed) continue;
    game.KillSprite(s);
    freed += 1;
  }
  game.CompactSprites();
  for (const Vec2& spot : spots) {
    Sprite* target = game.SpawnSprite(Saucer, spot.x, spot.y, 0.0f, 0.0f, 0);
    if (target == nullptr) continue;
    target->vx = target->vy = 0.0f;
    target->hitsTaken = target->hitPoints - 1;
    game.FireShot(PlayerShot, spot.x, spot.y, 0.0f, 0.0f, kShotLifeTicks, kGroupPlayerShots);
  }
}

void HoldBetweenTicks(Game& game) {
  game.now = game.lastTickTime + 0.5 * kTickSeconds;
}
