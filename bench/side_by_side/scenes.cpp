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

Vec2 PlaceInView(Game& game) {
  float x = (game.random.Fraction() * 2.0f - 1.0f) * kInViewShare * game.view.viewHalfWidth;
  float y = (game.random.Fraction() * 2.0f - 1.0f) * kInViewShare * game.view.viewHalfHeight;
  return {game.view.cameraX + x, game.view.cameraY + y};
}

// A fresh game in play with the ship still at the centre, its shield hidden, and the
// clock where the scene's frames hold it.
void StartFight(Game& game) {
  game.random.Seed(kSceneSeed);
  game.screen.introPending = false;
  game.clock.now = game.clock.lastTickTime = kSceneClockSeconds;
  game.view.StopTween();
  game.view.roll = 0.0f;
  game.view.viewWidth = kHomeViewWidth;
  game.view.fade = 1.0f;
  UpdateViewExtents(game);
  StartGame(game);
  ClearSprites(game);
  game.messages.SetCenter("%s", "");
  Sprite* ship = SpawnSprite(game, Teapot, 0.0f, 0.0f, 0.0f, 0.0f, 0);
  game.player.ship = ship;
  game.player.shield = SpawnSprite(game, Shield, 0.0f, 0.0f, 0.0f, 0.0f, 0);
  if (game.player.shield != nullptr) game.player.shield->visible = false;
  game.player.lives = 1000000;
}

void SpawnEnemy(Game& game, int turn, bool inView) {
  const EnemyKind& kind = kEnemyKinds[turn % kEnemyKindCount];
  if (!inView) {
    if (kind.drifter) {
      SpawnDrifter(game, kind.classId);
    } else {
      SpawnAtRandom(game, kind.classId);
    }
    return;
  }
  Vec2 place = PlaceInView(game);
  SpawnSprite(game, kind.classId, place.x, place.y, 0.0f, 0.0f, 0);
}

// Shatters sprites in view until the sparks reach the target or their pool is full,
// a score text for each while texts are wanted, then lets the sparks fly.
void ShatterInView(Game& game, const FightRecipe& recipe) {
  int texts = 0;
  for (int turn = 0; game.effects.sparks.Count() < recipe.sparks &&
                     game.effects.sparks.BurstCount() < kBurstCapacity &&
                     game.effects.sparks.Count() < kSparkCapacity;
       ++turn) {
    Vec2 place = PlaceInView(game);
    Sprite* victim = SpawnSprite(game, kShatteredClasses[turn % kShatteredClassCount], place.x,
                                 place.y, 0.0f, 0.0f, 0);
    if (victim == nullptr) break;
    if (texts < recipe.texts) {
      AddScorePopup(game, *victim);
      texts += 1;
    }
    int before = game.effects.sparks.Count();
    Explode(game, *victim, kArmouredBlastTicks, kShatterPointSize);
    if (game.effects.sparks.Count() == before && turn > kShatteredClassCount)
      break;  // nothing to read
  }
  CompactSprites(game);  // the shattered sprites' slots
  for (int i = 0; i < kSparkFlightTicks; ++i) UpdateSparks(game);
  for (; texts < recipe.texts; ++texts) {
    Vec2 place = PlaceInView(game);
    AddPopup(game, place.x, place.y, "+ 250", 0);
  }
}

void BuildFight(Game& game, const FightRecipe& recipe) {
  StartFight(game);
  if (recipe.sparks > 0) ShatterInView(game, recipe);
  int turn = 0;
  for (int i = 0; i < recipe.placedInView; ++i) SpawnEnemy(game, turn++, true);
  int stuck = 0;
  while (game.pool.liveSprites < recipe.sprites && stuck < kPoolSize) {
    int before = game.pool.liveSprites;
    SpawnEnemy(game, turn++, false);
    stuck = game.pool.liveSprites == before ? stuck + 1 : 0;
  }
  game.messages.SetStatus("%s", "");
  HoldBetweenTicks(game);
}

void BuildAttract(Game& game) {
  game.random.Seed(kSceneSeed);
  game.clock.now = game.clock.lastTickTime = kSceneClockSeconds;
  game.view.StopTween();
  game.screen.introPending = false;
  game.view.roll = 0.0f;
  game.view.viewWidth = kHomeViewWidth;
  game.view.fade = 1.0f;
  UpdateViewExtents(game);
  game.effects.sparks.Clear();
  game.effects.texts.Clear();
  ResetToAttract(game, kEnemyTablePage);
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
  WrappedOffset(game, Vec2{s.x, s.y}, Vec2{game.view.cameraX, game.view.cameraY}, nullptr, &delta);
  return std::fabs(delta.x) < game.view.viewHalfWidth + s.halfSize &&
         std::fabs(delta.y) < game.view.viewHalfHeight + s.halfSize;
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
  SceneFacts facts{0, 0, game.effects.sparks.Count(), game.effects.texts.Count(), 0};
  float reach = kRadarReachInViewRadii * game.view.viewRadius;
  for (int i = 0; i < game.pool.slotsUsed; ++i) {
    const Sprite& s = game.pool.sprites[i];
    if (!s.active) continue;
    facts.sprites += 1;
    if (Drawn(s) && InView(game, s)) facts.inView += 1;
    bool onRadar =
        Drawn(s) && s.spriteClass->radarColor != 0 && DistanceToCamera(game, s, nullptr) < reach;
    if (game.screen.mode != GameMode::Attract && onRadar) facts.radarDots += 1;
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
  for (int i = game.pool.slotsUsed - 1; i >= 0; --i) {
    Sprite& s = game.pool.sprites[i];
    bool needed = freed < 2 * kShatters || crowds(s);
    if (!s.active || &s == game.player.ship || &s == game.player.shield || !needed) continue;
    KillSprite(game, s);
    freed += 1;
  }
  CompactSprites(game);
  for (const Vec2& spot : spots) {
    Sprite* target = SpawnSprite(game, Saucer, spot.x, spot.y, 0.0f, 0.0f, 0);
    if (target == nullptr) continue;
    target->vx = target->vy = 0.0f;
    target->hitsTaken = target->hitPoints - 1;
    FireShot(game, PlayerShot, spot.x, spot.y, 0.0f, 0.0f, kShotLifeTicks, kGroupPlayerShots);
  }
}

void HoldBetweenTicks(Game& game) {
  game.clock.now = game.clock.lastTickTime + 0.5 * kTickSeconds;
}
