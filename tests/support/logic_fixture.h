#pragma once
// A fresh Game for a logic test: no window, no GL context, no sound device. Its imports
// do nothing, except that the sprite sheets report the sizes the decoder gives the
// real images (so classes with frames get their texture cells), and that the calls
// a test may want to see are counted in importCalls.

#include <gtest/gtest.h>

#include <memory>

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
};

// The sizes of the ten images, in TextureId order.
struct TextureSize {
  uint32_t width, height;
};
extern const TextureSize kTextureSizes[kTextureCount];

// What the game asked of a logic test's imports since the test began.
struct ImportCalls {
  float scrollX, scrollY;  // the background's scrolls, summed
  int scrolls;
  int backgroundRebuilds;
  int attractDraws, playDraws, nameEntryDraws;
  int highScoreKeeps;  // the table handed over to be kept (no save ever finishes)
  int settingsKeeps;   // the settings handed over to be kept (no save ever finishes)
  float soundGain;     // the last master volume asked for
  int32_t lastSound;   // the last sound played, and its pan
  float lastSoundPan;
};
extern ImportCalls importCalls;

// The logic tests' imports, described above.
const GameImports& LogicTestImports();
