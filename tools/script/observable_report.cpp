/*
 * Writes the game's visible state as text lines in a fixed order, so that two runs can be compared
 * line by line. WriteObservableReport calls the writers in turn and flushes at the end. The sprite
 * lines are built in static buffers shared by all calls, so only one report can be written at a
 * time. The sound ids are taken through the game's own log, which is why the game is not const
 * here.
 */
#include "tools/script/observable_report.h"

#include <algorithm>
#include <cstring>

#include "game/high_scores.h"
#include "game/sounds.h"
#include "sprites/player_side.h"
#include "tools/script/game_fields.h"

namespace {

// Room for the longest class name and a float's widest %.2f (43 characters) three times.
constexpr int kSpriteLineSize = 256;
constexpr int kSoundLogChunk = 256;

struct PowerName {
  uint32_t bit;
  const char* name;
};
constexpr PowerName kPowerNames[] = {
    {kPowerSpreadShot, "spread"},
    {kPowerRapidFire, "rapid"},
    {kPowerStartShield, "start-shield"},
    {kPowerPuffShots, "puff"},
};

// The sprite lines of one report, sorted so that the report says which sprites there
// are and where, whatever slots of the pool they stand in.
char spriteLines[kPoolSize][kSpriteLineSize];
int spriteOrder[kPoolSize];

// The separator also records whether a name was printed: it starts as a space and becomes a plus
// after the first, so spread with rapid gives " spread+rapid", and bits outside the table alone
// give " none".
void WritePowers(FILE* out, int32_t powerBits) {
  const char* separator = " ";
  for (const PowerName& power : kPowerNames) {
    if ((static_cast<uint32_t>(powerBits) & power.bit) == 0) continue;
    fprintf(out, "%s%s", separator, power.name);
    separator = "+";
  }
  if (separator[0] == ' ') fputs(" none", out);
}

void WriteGameLine(FILE* out, const Game& game) {
  fprintf(out, "game %s score %d lives %d level %d page %d multiplier %d powers",
          ModeName(game.screen.mode), game.player.score, game.player.lives, game.player.level,
          game.screen.attractPage, game.player.scoreMultiplier);
  WritePowers(out, game.player.powerBits);
  fprintf(out, " shield %d paused %s\n", game.player.shieldEnergy,
          game.clock.paused ? "yes" : "no");
}

void WriteViewLine(FILE* out, const Game& game) {
  fprintf(out, "view %.2f %.2f width %.2f roll %.2f fade %.3f\n", game.view.cameraX,
          game.view.cameraY, game.view.viewWidth, game.view.roll, game.view.fade);
}

// The precision stops each read after kMessageSize characters, so a message that long needs no
// terminating zero.
void WriteMessagesLine(FILE* out, const Game& game) {
  fprintf(out, "messages \"%.*s\" \"%.*s\"\n", kMessageSize, game.messages.status, kMessageSize,
          game.messages.center);
}

void WriteHallLine(FILE* out, const Game& game) {
  fputs("hall", out);
  for (const HighScoreEntry& entry : game.hall.rows) {
    if (entry.score == 0) continue;
    fprintf(out, " %d \"%.*s\"", entry.score, kNameCapacity, entry.name);
  }
  fputc('\n', out);
}

void WriteSpriteLines(FILE* out, const Game& game) {
  int count = 0;
  int32_t used = std::min(game.pool.slotsUsed, static_cast<int32_t>(kPoolSize));
  for (int32_t slot = 0; slot < used; ++slot) {
    const Sprite& sprite = game.pool.sprites[slot];
    if (!sprite.active) continue;
    snprintf(spriteLines[count], kSpriteLineSize, "sprite %s %.2f %.2f heading %d angle %.2f%s",
             ClassName(sprite.classId), sprite.x, sprite.y, sprite.heading, sprite.angle,
             sprite.visible ? "" : " hidden");
    spriteOrder[count] = count;
    ++count;
  }
  // Only the indices move, not the lines. The order is that of the text, not of the numbers:
  // 100.00 comes before 20.00. Equal lines print alike, so their order cannot show.
  std::sort(spriteOrder, spriteOrder + count,
            [](int a, int b) { return strcmp(spriteLines[a], spriteLines[b]) < 0; });
  for (int i = 0; i < count; ++i) fprintf(out, "%s\n", spriteLines[spriteOrder[i]]);
}

void WriteSoundsLine(FILE* out, Game& game) {
  fputs("sounds", out);
  int32_t ids[kSoundLogChunk];
  // A full chunk may have more behind it, so the loop ends only on a short one: 300 ids come as
  // 256 and then 44.
  for (;;) {
    int count = game.sounds.Take(ids, kSoundLogChunk);
    for (int i = 0; i < count; ++i) fprintf(out, " %d", ids[i]);
    if (count < kSoundLogChunk) break;
  }
  fputc('\n', out);
}

}  // namespace

void WriteObservableReport(FILE* out, Game& game, int number) {
  fprintf(out, "report %d\n", number);
  WriteGameLine(out, game);
  WriteViewLine(out, game);
  WriteMessagesLine(out, game);
  WriteHallLine(out, game);
  if (game.screen.mode == GameMode::NameEntry) {
    fprintf(out, "entry \"%.*s\"\n", kNameCapacity, game.nameEntry.Name());
  }
  WriteSpriteLines(out, game);
  WriteSoundsLine(out, game);
  fflush(out);
}
