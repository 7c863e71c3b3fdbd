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
bool LoadedSheet(const Game& game, int32_t sheet, SheetGeometry& geometry) {
  if (sheet < 0 || sheet >= kTextureCount) return false;
  if (!game.imports->sheetGeometry(sheet, &geometry)) return false;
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

SpritePool::SpritePool() {
  for (Sprite& sprite : sprites) ResetSpriteRecord(sprite);
}

void ResetSpriteRecord(Sprite& sprite) {
  sprite = Sprite{};
  sprite.red = sprite.green = sprite.blue = sprite.alpha = 1.0f;
  sprite.ticksPerFrame = 1;
  sprite.active = false;
  sprite.visible = true;
}

// Resets the behaviour fields, places the record and assigns its class. The active
// flag is the pool's business and is left alone.
void InitSprite(Game& game, Sprite& sprite, int32_t classId, float x, float y, float vx, float vy,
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
  SetSpriteClass(game, sprite, classId, noLaunch);
}

// Gives a record its class: look, texture cell set-up, launch, then the frame. Also
// turns a live sprite into another class. An unknown class id changes nothing.
void SetSpriteClass(Game& game, Sprite& sprite, int32_t classId, bool noLaunch) {
  if (!ValidClassId(classId)) return;
  const SpriteClass& row = spriteClasses[classId];
  sprite.classId = classId;
  sprite.spriteClass = &row;
  sprite.hitScale = 1.0f;
  sprite.red = sprite.green = sprite.blue = sprite.alpha = 1.0f;
  if (row.frameCount > 0) {
    sprite.halfSize = static_cast<float>(row.size) * 0.5f;
    SheetGeometry sheet = {};
    if (LoadedSheet(game, row.sheet, sheet)) SetupSheet(sprite, sheet);
  } else {
    sprite.halfSize = 0.0f;
  }
  if (row.launch != nullptr && !noLaunch) row.launch(game, sprite);
  if (!noLaunch && row.counted != kNotCounted && kLiveCountRules[row.counted].countedAtLaunch) {
    CountIn(game, sprite);
  }
  if (row.frameCount != 0) SetFrame(sprite, WrapFrame(sprite.frame, row.frameCount));
}

void SetFrame(Sprite& sprite, int32_t frame) {
  sprite.frame = frame;
  int32_t column = 0, row = 0;
  if (!CellOf(sprite, frame, column, row)) return;
  sprite.texU = static_cast<float>(column * sprite.cellWidth) * sprite.invSheetWidth;
  sprite.texV = static_cast<float>(row * sprite.cellHeight) * sprite.invSheetHeight;
}

int32_t RandomFrameOf(RandomSource& random, const Sprite& sprite) {
  int32_t frameCount = sprite.spriteClass == nullptr ? 0 : sprite.spriteClass->frameCount;
  if (frameCount <= 0) return 0;
  return random.Scaled(frameCount) % frameCount;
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

void CountIn(Game& game, const Sprite& sprite) {
  if (sprite.spriteClass == nullptr || sprite.spriteClass->counted == kNotCounted) return;
  game.director.counts[sprite.spriteClass->counted] += 1;
}

void CountOut(Game& game, const Sprite& sprite) {
  if (sprite.spriteClass == nullptr || sprite.spriteClass->counted == kNotCounted) return;
  game.director.counts[sprite.spriteClass->counted] -= 1;
}

// Empties the pool at once, without kill functions; the spark counters and the
// director's live counts go with it.
void ClearSprites(Game& game) {
  game.pool.slotsUsed = 0;
  game.pool.liveSprites = 0;
  game.player.ship = nullptr;
  game.player.shield = nullptr;
  game.effects.sparks.Clear();
  for (int32_t& count : game.director.counts) count = 0;
}

namespace {

// Takes the slot above the highest in use; null (and the status line) when full.
Sprite* SpawnInto(Game& game, int32_t classId, float x, float y, float vx, float vy, int32_t frame,
                  bool noLaunch) {
  if (game.pool.slotsUsed >= kPoolSize) {
    game.messages.SetStatus("%s", "Reached sprite limit");
    return nullptr;
  }
  if (!ValidClassId(classId)) return nullptr;
  Sprite& sprite = game.pool.sprites[game.pool.slotsUsed];
  game.pool.slotsUsed += 1;
  InitSprite(game, sprite, classId, x, y, vx, vy, frame, noLaunch);
  sprite.active = true;
  game.pool.liveSprites += 1;
  return &sprite;
}

}  // namespace

Sprite* SpawnSprite(Game& game, int32_t classId, float x, float y, float vx, float vy,
                    int32_t frame) {
  return SpawnInto(game, classId, x, y, vx, vy, frame, false);
}

// A spawn whose class launch does not run (the attract screen's still sprites).
Sprite* SpawnSpriteWithoutLaunch(Game& game, int32_t classId, float x, float y, float vx, float vy,
                                 int32_t frame) {
  return SpawnInto(game, classId, x, y, vx, vy, frame, true);
}

// Runs the class's kill while the sprite is still live, frees it, and trims the dead
// slots off the top of the pool. Killing a dead sprite does nothing.
void KillSprite(Game& game, Sprite& sprite) {
  if (!sprite.active) return;
  const SpriteClass* row = sprite.spriteClass;
  if (row != nullptr && row->kill != nullptr) row->kill(game, sprite);
  if (row != nullptr && row->counted != kNotCounted &&
      kLiveCountRules[row->counted].uncountedAtKill) {
    CountOut(game, sprite);
  }
  sprite.active = false;
  game.pool.liveSprites -= 1;
  while (game.pool.slotsUsed > 0 && !game.pool.sprites[game.pool.slotsUsed - 1].active)
    game.pool.slotsUsed -= 1;
}

// Slides the live sprites down over the dead ones, keeping their order; player and
// shield follow their records; a link to a dead slot is left as it is. The tick
// calls it when more than half of over 20 used slots are dead.
void CompactSprites(Game& game) {
  int32_t j = 0;
  for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
    if (!game.pool.sprites[i].active) continue;
    if (i != j) game.pool.sprites[j] = game.pool.sprites[i];
    if (game.player.ship == &game.pool.sprites[i]) {
      game.player.ship = &game.pool.sprites[j];
    } else if (game.player.shield == &game.pool.sprites[i]) {
      game.player.shield = &game.pool.sprites[j];
    }
    j += 1;
  }
  game.pool.slotsUsed = j;
}

// One tick of a sprite: its class's move, if the class has one.
void UpdateSprite(Game& game, Sprite& sprite) {
  if (sprite.spriteClass == nullptr || sprite.spriteClass->move == nullptr) return;
  sprite.spriteClass->move(game, sprite);
}
