// The shatter as the game runs it, sampled from the kept sheets, and the ticks it lands
// in: one shatter of a real sprite, and a full pool's tick with three shatters in it,
// on a running world and on the first tick after the pool was filled. The textures
// load without a GL context (their GL calls do nothing), which is all the shatter needs.
// Each reports the spread of its single runs: best_us, median_us, p99_us and worst_us
// (on a shared machine the worst is mostly the scheduler's).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/shell.h"
#include "effects/sparks.h"
#include "game/game.h"
#include "game/random.h"
#include "render/graphics.h"
#include "render/shatter_sampling.h"

namespace {

GameImports shatterImports;

// The single runs of a benchmark, in microseconds.
class Spread {
 public:
  Spread() { samples_.reserve(1 << 20); }
  template <typename Work>
  void Time(Work work) {
    auto start = std::chrono::steady_clock::now();
    work();
    auto end = std::chrono::steady_clock::now();
    samples_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  void Report(benchmark::State& state) {
    if (samples_.empty()) return;
    std::sort(samples_.begin(), samples_.end());
    state.counters["best_us"] = samples_.front();
    state.counters["median_us"] = samples_[samples_.size() / 2];
    state.counters["p99_us"] = samples_[samples_.size() * 99 / 100];
    state.counters["worst_us"] = samples_.back();
  }

 private:
  std::vector<double> samples_;
};

Game& ShatterGame() {
  static Game* game = [] {
    shatterImports = NullImports();
    shatterImports.sheetGeometry = LoadedSheetGeometry;
    shatterImports.captureSprite = SampleSpritePixels;
    auto* g = new Game();
    g->imports = &shatterImports;
    InitOnce(*g);
    OpenGraphics(*g);
    g->view.viewportWidth = 1272.0f;
    g->view.viewportHeight = 960.0f;
    UpdateViewExtents(*g);
    return g;
  }();
  return *game;
}

// The pool is filled from all but the last, the ship.
constexpr int32_t kVictimClasses[] = {Percolator, Saucer, Croissant, Mixer, Cup, Teapot};

// A full pool of drifters and aimers over the world, none touching the waiting ship at
// the origin (a collision would bring shatters of its own).
void FillPool(Game& game) {
  game.random.Seed(7);
  StartGame(game);
  game.player.lives = 1000000;
  constexpr float kClearOfShip = 200.0f;
  while (game.pool.slotsUsed < kPoolSize - 8) {
    int32_t classId = kVictimClasses[game.pool.slotsUsed % (std::size(kVictimClasses) - 1)];
    float x = game.random.Fraction() * 3840 - 1920, y = game.random.Fraction() * 1920 - 960;
    if (x * x + y * y < kClearOfShip * kClearOfShip) continue;
    SpawnSprite(game, classId, x, y, 0, 0, 0);
  }
}

// Three sprites of the pool blown up the way a shot's kill does it.
void ShatterThree(Game& game, int tick) {
  for (int k = 0; k < 3; ++k) {
    Sprite& victim = game.pool.sprites[(tick * 3 + k) % (kPoolSize - 8) + 1];
    if (victim.active) {
      victim.angle = static_cast<float>((tick * 37 + k * 101) % 360);
      ShatterSprite(game, victim, 40, 2.0f);
    }
  }
}

void BM_ShatterSprite(benchmark::State& state) {
  Game& game = ShatterGame();
  StartGame(game);
  Sprite* sprite = SpawnSpriteWithoutLaunch(game, kVictimClasses[state.range(0)], 0, 0, 1, 0, 0);
  sprite->angle = 33.0f;
  Spread spread;
  for (auto _ : state) {
    game.effects.sparks.SetCount(0);
    game.effects.sparks.SetBurstCount(0);
    spread.Time([&] { ShatterSprite(game, *sprite, 40, 2.0f); });
  }
  spread.Report(state);
  state.counters["sparks"] = game.effects.sparks.Count();
}
BENCHMARK(BM_ShatterSprite)->DenseRange(0, 5);

// One tick of the world with three shatters in it.
void TickWithShatters(Game& game, int tick) {
  game.clock.now += 0.051;
  RunPlayTick(game);
  ShatterThree(game, tick);
}

void BM_TickWithThreeShatters(benchmark::State& state) {
  Game& game = ShatterGame();
  FillPool(game);
  Spread spread;
  int tick = 0;
  for (auto _ : state) {
    if (game.effects.sparks.BurstCount() > 60 || game.pool.liveSprites < kPoolSize / 2) {
      state.PauseTiming();
      FillPool(game);
      state.ResumeTiming();
    }
    spread.Time([&] { TickWithShatters(game, tick++); });
  }
  spread.Report(state);
  state.counters["sparks"] = game.effects.sparks.Count();
}
BENCHMARK(BM_TickWithThreeShatters);

void BM_FirstTickAfterMassSpawn(benchmark::State& state) {
  Game& game = ShatterGame();
  Spread spread;
  int tick = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillPool(game);
    state.ResumeTiming();
    spread.Time([&] { TickWithShatters(game, tick++); });
  }
  spread.Report(state);
}
BENCHMARK(BM_FirstTickAfterMassSpawn);

}  // namespace
