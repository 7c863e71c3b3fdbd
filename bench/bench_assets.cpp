// What start-up spends on the assets: decoding the ten embedded images (without a GL
// context the uploads are no-ops, so this is libpng alone) and decoding the twenty-six
// embedded sounds into the mixer (with SDL's dummy audio driver unless one is set).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "assets/sound_bank.h"
#include "assets/textures.h"
#include "game/game.h"
#include "platform/audio.h"
#include "render/graphics.h"

namespace {

Game& BenchGame() {
  static Game* game = new Game();
  return *game;
}

void BM_DecodeTenImages(benchmark::State& state) {
  BenchGame();  // the textures load for the one Game the program has
  for (auto _ : state) {
    graphics.textures = LoadTextures();
    benchmark::DoNotOptimize(graphics.textures);
    state.PauseTiming();
    ReleaseTextures(graphics.textures), graphics.textures = nullptr;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DecodeTenImages)->Unit(benchmark::kMillisecond);

void BM_DecodeTwentySixSounds(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    LoadSounds();
    state.PauseTiming();
    CloseSounds();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DecodeTwentySixSounds)->Unit(benchmark::kMillisecond);

// The share of the above that is only opening and closing the sound device and mixer.
void BM_OpenAndCloseMixer(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    OpenAudio(44100, 32);
    CloseAudio();
  }
}
BENCHMARK(BM_OpenAndCloseMixer)->Unit(benchmark::kMillisecond);

}  // namespace
