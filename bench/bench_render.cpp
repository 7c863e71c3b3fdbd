// The game's own share of drawing a frame: the starfield's per-frame step (224
// projections), the odometer, and a play frame with a full pool and a full set of
// floating texts. Without a GL context the GL calls are no-ops, so this measures the
// game's work around them, not the driver's.

#include <benchmark/benchmark.h>

#include "app/shell.h"
#include "effects/floating_texts.h"
#include "game/game.h"
#include "game/random.h"
#include "render/graphics.h"
#include "render/screens.h"
#include "render/starfield.h"
#include "render/text.h"

namespace {

Game& BenchGame() {
  static Game* game = [] {
    auto* g = new Game();
    InitOnce(*g);
    OpenGraphics(*g);
    return g;
  }();
  return *game;
}

void BM_StarfieldStep(benchmark::State& state) {
  Game& game = BenchGame();
  Starfield field(game);
  field.Setup(game.random);
  for (auto _ : state) {
    field.Move(game.random);
    benchmark::DoNotOptimize(field.dimStars[0].z);
  }
}
BENCHMARK(BM_StarfieldStep);

void BM_RollingOdometer(benchmark::State& state) {
  Game& game = BenchGame();
  CreateScoreDigits(game);
  float now = 0.0f;
  for (auto _ : state) {
    now += 0.016f;
    game.clock.now = now;
    SetScoreDisplay(game, 0, 987654);
    UpdateScoreDisplay(game);
    float lastDigitV = game.odometer.Digits()[5].texV;
    benchmark::DoNotOptimize(lastDigitV);
  }
}
BENCHMARK(BM_RollingOdometer);

void BM_PlayFrameFullPool(benchmark::State& state) {
  Game& game = BenchGame();
  ClearSprites(game);
  game.effects.texts.SetCount(0);
  game.random.Seed(7);
  for (int i = 0; i < kPoolSize; ++i) {
    SpawnSpriteWithoutLaunch(game, Saucer, game.random.Fraction() * 3840 - 1920,
                             game.random.Fraction() * 1920 - 960, 0, 0, 0);
  }
  for (int i = 0; i < kPopupCapacity; ++i) AddPopup(game, i * 10.0f, 0.0f, "+ 750", 0);
  CreateScoreDigits(game);
  game.screen.showDebug = true;
  for (auto _ : state) {
    MoveBackground(game);
    DrawPlayFrame(game);
  }
  ClearSprites(game);
  game.effects.texts.SetCount(0);
}
BENCHMARK(BM_PlayFrameFullPool);

}  // namespace
