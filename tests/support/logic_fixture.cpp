#include "tests/support/logic_fixture.h"

#include "assets/sound_bank.h"
#include "effects/sparks.h"
#include "game/high_scores.h"
#include "game/random.h"
#include "render/score_display.h"
#include "render/view.h"

const TextureSize kTextureSizes[kTextureCount] = {
    {512, 128}, {512, 64}, {1024, 256}, {1024, 512}, {1024, 64},
    {1024, 256}, {64, 1024}, {128, 128}, {512, 256}, {256, 512},
};

void LogicTest::SetUp() {
  game = std::make_unique<Game>();
  for (int i = 0; i < kTextureCount; ++i) {
    textureTable[i].width = kTextureSizes[i].width;
    textureTable[i].height = kTextureSizes[i].height;
    textureTable[i].cellSize = textureResources[i].cellSize;
    textureTable[i].bitsPerPixel = 32;
  }
  game->textures = textureTable;
  game->BuildDirectionTable();
  game->UpdateViewExtents();
  ResetHighScores();
  SeedRandom(12345);
  cameraTween = {};
  scoreRoll = {};
  burstOpen = false;
  int32_t drain[64];
  while (TakeSoundLog(drain, 64) > 0) {
  }
}

void LogicTest::TearDown() {
  game->textures = nullptr;
  game.reset();
}

void LogicTest::Tick() {
  game->now += 0.051f;
  game->RunPlayTick();
}

void LogicTest::Ticks(int n) {
  for (int i = 0; i < n; ++i) Tick();
}
