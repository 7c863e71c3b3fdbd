// The cost of one play tick in a busy world: a full director, several hundred sprites
// and a ship firing spread shots. Runs through the null imports, so it measures the
// game's own simulation (the shatter's capture reads nothing).

#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/keys.h"
#include "game/random.h"

namespace {

Game* MakeBusyGame(int drifters) {
  static Game* game = nullptr;
  if (game == nullptr) {
    game = new Game();
    InitOnce(*game);
    BuildDirectionTable(*game);
  }
  game->random.Seed(7);
  StartGame(*game);
  game->player.lives = 1000000;
  OnKey(*game, kKeySpace, true);
  OnKey(*game, kKeyLeft, true);
  for (int i = 0; i < drifters; ++i) SpawnDrifter(*game, i % 2 == 0 ? Cup : CaffeineMolecule);
  return game;
}

void BM_PlayTick(benchmark::State& state) {
  Game* game = MakeBusyGame(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    game->clock.now += 0.051f;
    RunPlayTick(*game);
  }
  state.counters["slots"] = game->pool.slotsUsed;
  state.counters["sparks"] = game->effects.sparks.Count();
}
BENCHMARK(BM_PlayTick)->Arg(50)->Arg(300)->Arg(800);

}  // namespace
