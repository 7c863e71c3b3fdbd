// The cost of the spark pools at their fullest: one update tick of 10000 sparks in 64
// bursts, and filling a burst as the shatter does. No GL context is needed.

#include <benchmark/benchmark.h>

#include "effects/sparks.h"
#include "game/game.h"

namespace {

constexpr uint8_t kColor[4] = {200, 120, 40, 255};
constexpr int kSparksPerBurst = kSparkCapacity / kBurstCapacity;
constexpr int32_t kLongLife = 1 << 30;

void FillBursts(Game& game) {
  game.effects.sparks.SetCount(0);
  game.effects.sparks.SetBurstCount(0);
  for (int b = 0; b < kBurstCapacity; ++b) {
    BeginSparkBurst(game, 2.0f, 1.0f, kLongLife);  // no fade: the alphas stay normal floats
    for (int i = 0; i < kSparksPerBurst; ++i) {
      AddSpark(game, static_cast<float>(i), static_cast<float>(b), 1.5f, -0.5f, kColor);
    }
    EndSparkBurst(game);
  }
}

void BM_UpdateFullSparks(benchmark::State& state) {
  static Game* game = new Game();
  FillBursts(*game);
  for (auto _ : state) UpdateSparks(*game);
  state.counters["sparks"] = game->effects.sparks.Count();
  state.SetItemsProcessed(state.iterations() * game->effects.sparks.Count());
}
BENCHMARK(BM_UpdateFullSparks);

// One 64 x 64 shatter's worth of sparks, begun, added and ended.
void BM_FillShatterBurst(benchmark::State& state) {
  static Game* game = new Game();
  constexpr int kShatterSparks = 64 * 64;
  for (auto _ : state) {
    game->effects.sparks.SetCount(0);
    game->effects.sparks.SetBurstCount(0);
    BeginSparkBurst(*game, 2.0f, 0.95f, 40);
    for (int i = 0; i < kShatterSparks; ++i) AddSpark(*game, 1.0f, 2.0f, 0.5f, 0.5f, kColor);
    EndSparkBurst(*game);
    benchmark::DoNotOptimize(game->effects.sparks.Count());
  }
  state.SetItemsProcessed(state.iterations() * kShatterSparks);
}
BENCHMARK(BM_FillShatterBurst);

}  // namespace
