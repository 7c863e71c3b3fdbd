#pragma once
// The scenes the side-by-side benchmark draws, each built through the game's own code
// from a fixed seed, so that every build of a scene is the same world.

#include "game/game.h"

struct SceneFacts {
  int sprites;  // live sprites in the pool
  int inView;   // of which a copy shows in the view
  int sparks;
  int texts;  // floating texts
  int radarDots;
};

struct Scene {
  const char* name;
  void (*build)(Game& game);
  // The scene's line in the table, from what was built.
  void (*describe)(const SceneFacts& facts, char* line, int size);
};

// The attract page with the enemy table; a play frame with 50 sprites, about 10 in
// view; a busy fight; an extreme one with every pool full; and a full pool spread over
// the whole world.
extern const Scene kScenes[];
extern const int kSceneCount;

// Scenes the other measures start from: the calm play frame (the shatter), the busy
// fight (its frame rate) and the spread full pool (the worst tick).
constexpr int kPlayScene = 1;
constexpr int kBusyScene = 2;
constexpr int kSpreadScene = 4;

SceneFacts ReadSceneFacts(const Game& game);

// A play tick with three armoured enemies each about to take its last shot: the next
// tick shatters all three. The scene's world must be built.
void ArmThreeShatters(Game& game);

// The clock of a scene's frames: half-way between two ticks, where no tick is due.
void HoldBetweenTicks(Game& game);
