/*
 * Gives each logic test a new Game whose imports record calls in the global importCalls. SetUp
 * builds the Game, connects theGame and the imports to it, and clears the record; Tick then moves
 * the clock and runs one play tick. The record is shared, so it holds only what happened since the
 * latest SetUp.
 */
#include "tests/support/logic_fixture.h"

#include "app/shell.h"
#include "assets/textures.h"
#include "game/random.h"

const TextureSize kTextureSizes[kTextureCount] = {
    {512, 128},  {512, 64},  {1024, 256}, {1024, 512}, {1024, 64},
    {1024, 256}, {64, 1024}, {128, 128},  {512, 256},  {256, 512},
};

ImportCalls importCalls = {};

namespace {

bool RealSheetSizes(int32_t sheet, SheetGeometry* out) {
  // An index outside the table returns false and leaves out unwritten.
  if (sheet < 0 || sheet >= kTextureCount) return false;
  *out = SheetGeometry{kTextureSizes[sheet].width, kTextureSizes[sheet].height,
                       textureResources[sheet].cellSize};
  return true;
}

void CountScroll(float dx, float dy) {
  // Distances are signed sums: scrolls of 5 and -5 leave 0 here but still count as two.
  importCalls.scrollX += dx;
  importCalls.scrollY += dy;
  importCalls.scrolls += 1;
}
void CountRebuild(const Game&) {
  importCalls.backgroundRebuilds += 1;
}
void CountAttract(const Game&) {
  importCalls.attractDraws += 1;
}
void CountPlay(const Game&) {
  importCalls.playDraws += 1;
}
void CountNameEntry(const Game&) {
  importCalls.nameEntryDraws += 1;
}
void CountKeep(const HighScoreEntry (&)[kHighScoreRows]) {
  importCalls.highScoreKeeps += 1;
}
void CountSettingsKeep(const Settings&) {
  importCalls.settingsKeeps += 1;
}
void NoteGain(float gain) {
  importCalls.soundGain = gain;
}
void NoteSound(SoundId id, float pan) {
  importCalls.lastSound = id;
  importCalls.lastSoundPan = pan;
}

GameImports MakeLogicTestImports() {
  // Members not replaced below keep what NullImports gave them.
  GameImports imports = NullImports();
  imports.sheetGeometry = RealSheetSizes;
  imports.scrollBackground = CountScroll;
  imports.rebuildBackground = CountRebuild;
  imports.drawAttract = CountAttract;
  imports.drawPlayFrame = CountPlay;
  imports.drawNameEntry = CountNameEntry;
  imports.keepHighScores = CountKeep;
  imports.keepSettings = CountSettingsKeep;
  imports.setSoundVolume = NoteGain;
  imports.playSound = NoteSound;
  return imports;
}

}  // namespace

const GameImports& LogicTestImports() {
  // Static, because each Game keeps a pointer to it.
  static const GameImports imports = MakeLogicTestImports();
  return imports;
}

void LogicTest::SetUp() {
  game = std::make_unique<Game>();
  theGame = game.get();
  SetTextureMessageSink(ShowOnStatusLine);
  game->imports = &LogicTestImports();
  importCalls = {};
  BuildDirectionTable(*game);
  UpdateViewExtents(*game);
  // A fixed seed makes the draws the same in every run.
  game->random.Seed(12345);
}

void LogicTest::TearDown() {
  // Cleared first, so that theGame does not point at a freed Game.
  theGame = nullptr;
  game.reset();
}

void LogicTest::Tick() {
  game->clock.now += 0.051f;
  RunPlayTick(*game);
}

void LogicTest::Ticks(int n) {
  for (int i = 0; i < n; ++i) Tick();
}
