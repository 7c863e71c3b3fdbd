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
    game->InitOnce();
    game->BuildDirectionTable();
  }
  SeedRandom(7);
  game->StartGame();
  game->lives = 1000000;
  game->OnKey(kKeySpace, true);
  game->OnKey(kKeyLeft, true);
  for (int i = 0; i < drifters; ++i) game->SpawnDrifter(i % 2 == 0 ? Cup : CaffeineMolecule);
  return game;
}

void BM_PlayTick(benchmark::State& state) {
  Game* game = MakeBusyGame(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    game->now += 0.051f;
    game->RunPlayTick();
  }
  state.counters["slots"] = game->spriteSlotsUsed;
  state.counters["sparks"] = game->sparkCount;
}
BENCHMARK(BM_PlayTick)->Arg(50)->Arg(300)->Arg(800);

}  // namespace
