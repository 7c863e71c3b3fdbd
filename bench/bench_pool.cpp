// The pool's own costs: a churn of spawns and kills with the compaction the tick
// would run, and the wrapped distance every contact scan leans on.

#include <benchmark/benchmark.h>

#include "game/game.h"
#include "sprites/motion.h"

namespace {

// Classes without textures to set up and without behaviours, so only the pool works.
constexpr int32_t kPlainClass = GongShake;

Game* BenchGame() {
  static Game* game = new Game();
  return game;
}

// Fills n slots, kills every other one and compacts, as a busy stretch of play does.
void BM_SpawnKillCompact(benchmark::State& state) {
  Game* game = BenchGame();
  const int32_t n = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    ClearSprites(*game);
    for (int32_t i = 0; i < n; ++i) {
      SpawnSpriteWithoutLaunch(*game, kPlainClass, static_cast<float>(i), 0, 0, 0, 0);
    }
    for (int32_t i = 0; i < n; i += 2) KillSprite(*game, game->pool.sprites[i]);
    CompactSprites(*game);
    benchmark::DoNotOptimize(game->pool.slotsUsed);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SpawnKillCompact)->Arg(100)->Arg(1000);

void BM_WrappedOffset(benchmark::State& state) {
  Game* game = BenchGame();
  Vec2 p{1900, 900}, q{-1900, -900}, unit{};
  for (auto _ : state) {
    p.x += 0.5f;
    if (p.x > 1920) p.x = -1920;
    benchmark::DoNotOptimize(WrappedOffset(*game, p, q, &unit, nullptr));
    benchmark::DoNotOptimize(unit);
  }
}
BENCHMARK(BM_WrappedOffset);

}  // namespace
