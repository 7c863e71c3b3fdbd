// The sprite pool: spawning, class assignment, frame selection, killing and the
// compaction that closes the gaps dead sprites leave behind.

#include "game/game.h"
#include "game/random.h"
#include "sprites/sprite.h"

namespace {

bool ValidClassId(int32_t classId) {
  return classId >= 0 && classId < kClassCount;
}

// The cells of the sheet a class draws from; false when the sheet is not loaded (no
// GL context yet, or the image failed to decode) or holds no whole cell: the texture
// fields then stay as they were.
bool LoadedSheet(int32_t sheet, SheetGeometry& geometry) {
  if (theGame == nullptr || sheet < 0 || sheet >= kTextureCount) return false;
  if (!theGame->imports->sheetGeometry(sheet, &geometry)) return false;
  if (geometry.width == 0 || geometry.height == 0 || geometry.cellSize <= 0) return false;
  return geometry.width >= static_cast<uint32_t>(geometry.cellSize);
}

void SetupSheet(Sprite& sprite, const SheetGeometry& sheet) {
  sprite.cellWidth = sheet.cellSize;
  sprite.cellHeight = sheet.cellSize;
  sprite.invSheetWidth = 1.0f / static_cast<float>(sheet.width);
  sprite.invSheetHeight = 1.0f / static_cast<float>(sheet.height);
  sprite.texUSpan = static_cast<float>(sprite.cellWidth) * sprite.invSheetWidth;
  sprite.texVSpan = static_cast<float>(sprite.cellHeight) * sprite.invSheetHeight;
  sprite.cellsPerRow = static_cast<int32_t>(sheet.width / static_cast<uint32_t>(sheet.cellSize));
}

// Frame f of the class, kept inside 0..frameCount-1 even when f is negative, so
// the cell index never falls below the class's first frame.
int32_t WrapFrame(int32_t frame, int32_t frameCount) {
  int32_t wrapped = frame % frameCount;
  return wrapped < 0 ? wrapped + frameCount : wrapped;
}

// The cell's column and row in the sheet for frame f; false when the record has no
// sheet set up (no texture rectangle can be computed).
bool CellOf(const Sprite& sprite, int32_t frame, int32_t& column, int32_t& row) {
  if (sprite.spriteClass == nullptr || sprite.cellsPerRow <= 0) return false;
  int32_t cell = sprite.spriteClass->firstFrame + frame;
  column = cell % sprite.cellsPerRow;
  row = cell / sprite.cellsPerRow;
  return true;
}

}  // namespace

void ResetSpriteRecord(Sprite& sprite) {
  sprite = Sprite{};
  sprite.red = sprite.green = sprite.blue = sprite.alpha = 1.0f;
  sprite.ticksPerFrame = 1;
  sprite.active = false;
  sprite.visible = true;
}

// Resets the behaviour fields, places the record and assigns its class. The active
// flag is the pool's business and is left alone.
void InitSprite(Sprite& sprite, int32_t classId, float x, float y, float vx, float vy,
                int32_t frame, bool noLaunch) {
  sprite.frame = frame;
  sprite.red = sprite.green = sprite.blue = sprite.alpha = 1.0f;
  sprite.hitScale = 1.0f;
  sprite.angle = 0.0f;
  sprite.tickCounter = 0;
  sprite.timer = 0;
  sprite.thrustLevel = 0;
  sprite.stateTicks = 0;
  sprite.state = 0;
  sprite.heading = 0;
  sprite.hitMask = 0;
  sprite.hitPoints = 0;
  sprite.hitsTaken = 0;
  sprite.scaleFactor = 0.0f;
  sprite.fadeFactor = 0.0f;
  sprite.x = x;
  sprite.y = y;
  sprite.prevX = x;
  sprite.prevY = y;
  sprite.vx = vx;
  sprite.vy = vy;
  sprite.ticksPerFrame = 1;
  sprite.visible = true;
  SetSpriteClass(sprite, classId, noLaunch);
}

// Gives a record its class: look, texture cell set-up, launch, then the frame. Also
// turns a live sprite into another class. An unknown class id changes nothing.
void SetSpriteClass(Sprite& sprite, int32_t classId, bool noLaunch) {
  if (!ValidClassId(classId)) return;
  const SpriteClass& row = spriteClasses[classId];
  sprite.classId = classId;
  sprite.spriteClass = &row;
  sprite.hitScale = 1.0f;
  sprite.red = sprite.green = sprite.blue = sprite.alpha = 1.0f;
  if (row.frameCount > 0) {
    sprite.halfSize = static_cast<float>(row.size) * 0.5f;
    SheetGeometry sheet = {};
    if (LoadedSheet(row.sheet, sheet)) SetupSheet(sprite, sheet);
  } else {
    sprite.halfSize = 0.0f;
  }
  if (row.launch != nullptr && !noLaunch) row.launch(sprite);
  if (row.frameCount != 0) SetFrame(sprite, WrapFrame(sprite.frame, row.frameCount));
}

void SetFrame(Sprite& sprite, int32_t frame) {
  sprite.frame = frame;
  int32_t column = 0, row = 0;
  if (!CellOf(sprite, frame, column, row)) return;
  sprite.texU = static_cast<float>(column * sprite.cellWidth) * sprite.invSheetWidth;
  sprite.texV = static_cast<float>(row * sprite.cellHeight) * sprite.invSheetHeight;
}

int32_t RandomFrameOf(const Sprite& sprite) {
  int32_t frameCount = sprite.spriteClass == nullptr ? 0 : sprite.spriteClass->frameCount;
  if (frameCount <= 0) return 0;
  return RandomScaled(frameCount) % frameCount;
}

// As SetFrame, with the rectangle shifted by du, dv pixels (the rolling score
// digits). Both shifts are scaled by the sheet's width.
void SetFrameOffset(Sprite& sprite, int32_t frame, float du, float dv) {
  sprite.frame = frame;
  int32_t column = 0, row = 0;
  if (!CellOf(sprite, frame, column, row)) return;
  sprite.texU = (static_cast<float>(column * sprite.cellWidth) + du) * sprite.invSheetWidth;
  sprite.texV = static_cast<float>(row * sprite.cellHeight) * sprite.invSheetHeight +
                dv * sprite.invSheetWidth;
}

// Empties the pool at once, without kill functions; the spark counters and the
// director's live counts go with it.
void Game::ClearSprites() {
  spriteSlotsUsed = 0;
  liveSprites = 0;
  player = nullptr;
  shield = nullptr;
  sparkCount = 0;
  burstCount = 0;
  drifterCount = 0;
  class19Count = 0;
  class23Count = 0;
  pickupCount = 0;
}

namespace {

// Takes the slot above the highest in use; null (and the status line) when full.
Sprite* SpawnInto(Game& game, int32_t classId, float x, float y, float vx, float vy, int32_t frame,
                  bool noLaunch) {
  if (game.spriteSlotsUsed >= kPoolSize) {
    game.SetStatusMessage("%s", "Reached sprite limit");
    return nullptr;
  }
  if (!ValidClassId(classId)) return nullptr;
  Sprite& sprite = game.sprites[game.spriteSlotsUsed];
  game.spriteSlotsUsed += 1;
  InitSprite(sprite, classId, x, y, vx, vy, frame, noLaunch);
  sprite.active = true;
  game.liveSprites += 1;
  return &sprite;
}

}  // namespace

Sprite* Game::SpawnSprite(int32_t classId, float x, float y, float vx, float vy, int32_t frame) {
  return SpawnInto(*this, classId, x, y, vx, vy, frame, false);
}

// A spawn whose class launch does not run (the attract screen's still sprites).
Sprite* Game::SpawnSpriteWithoutLaunch(int32_t classId, float x, float y, float vx, float vy,
                                       int32_t frame) {
  return SpawnInto(*this, classId, x, y, vx, vy, frame, true);
}

// Runs the class's kill while the sprite is still live, frees it, and trims the dead
// slots off the top of the pool. Killing a dead sprite does nothing.
void Game::KillSprite(Sprite& sprite) {
  if (!sprite.active) return;
  if (sprite.spriteClass != nullptr && sprite.spriteClass->kill != nullptr) {
    sprite.spriteClass->kill(sprite);
  }
  sprite.active = false;
  liveSprites -= 1;
  while (spriteSlotsUsed > 0 && !sprites[spriteSlotsUsed - 1].active) spriteSlotsUsed -= 1;
}

// Slides the live sprites down over the dead ones, keeping their order; player and
// shield follow their records; a link to a dead slot is left as it is. The tick
// calls it when more than half of over 20 used slots are dead.
void Game::CompactSprites() {
  int32_t j = 0;
  for (int32_t i = 0; i < spriteSlotsUsed; ++i) {
    if (!sprites[i].active) continue;
    if (i != j) sprites[j] = sprites[i];
    if (player == &sprites[i]) {
      player = &sprites[j];
    } else if (shield == &sprites[i]) {
      shield = &sprites[j];
    }
    j += 1;
  }
  spriteSlotsUsed = j;
}

// One tick of a sprite: its class's move, if the class has one.
void Game::UpdateSprite(Sprite& sprite) {
  if (sprite.spriteClass == nullptr || sprite.spriteClass->move == nullptr) return;
  sprite.spriteClass->move(sprite);
}
