#pragma once
// A fresh Game for a logic test: no window, no GL context, no sound device. The
// texture table holds the sheet sizes as the decoder would report them, so classes
// with frames can be assigned.

#include <gtest/gtest.h>

#include <memory>

#include "assets/textures.h"
#include "game/game.h"

class LogicTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs one play tick at a clock just past the tick interval.
  void Tick();
  // Runs n play ticks.
  void Ticks(int n);

  std::unique_ptr<Game> game;
  TextureEntry textureTable[kTextureCount] = {};
};

// The sizes of the ten images, in TextureId order.
struct TextureSize {
  uint32_t width, height;
};
extern const TextureSize kTextureSizes[kTextureCount];
