#pragma once
// The scenes the side-by-side benchmark draws, each built through the game's own code
// from a fixed seed, so that every build of a scene is the same world.

#include "game/game.h"

struct SceneFacts {
  int sprites;     // live sprites in the pool
  int inView;      // of which a copy shows in the view
  int sparks;
  int texts;       // floating texts
  int radarDots;
};

struct Scene {
  const char* name;
  void (*build)(Game& game);
};

// The attract page with the enemy table; a play frame with 50 sprites, about 10 in
// view; a busy fight; an extreme one with every pool full; and a full pool spread over
// the whole world.
extern const Scene kScenes[];
extern const int kSceneCount;

// The index in kScenes of the spread full pool, which the worst-tick measure starts from.
constexpr int kSpreadScene = 4;

SceneFacts ReadSceneFacts(const Game& game);

// A play tick with three armoured enemies each about to take its last shot: the next
// tick shatters all three. The scene's world must be built.
void ArmThreeShatters(Game& game);

// The clock of a scene's frames: half-way between two ticks, where no tick is due.
void HoldBetweenTicks(Game& game);
