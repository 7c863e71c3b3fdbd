#include "tools/script/state_report.h"

#include "assets/sound_bank.h"
#include "effects/sparks.h"
#include "game/high_scores.h"
#include "render/popups.h"
#include "tools/script/game_fields.h"
#include "tools/script/json_writer.h"

namespace {

constexpr int kSoundLogChunk = 256;

void DumpHighScores(JsonWriter& json) {
  json.Key("highScores");
  json.BeginList();
  for (const HighScoreEntry& entry : highScores) {
    char name[kNameCapacity + 1] = {};
    for (int i = 0; i < kNameCapacity && entry.name[i] != '\0'; ++i) name[i] = entry.name[i];
    json.BeginObject();
    json.Key("score");
    json.Integer(entry.score);
    json.Key("name");
    json.Text(name);
    json.EndObject();
  }
  json.EndList();
  char typed[kNameCapacity + 1] = {};
  for (int i = 0; i < kNameCapacity && nameBuffer[i] != '\0'; ++i) typed[i] = nameBuffer[i];
  json.Key("highlightRow");
  json.Integer(highlightRow);
  json.Key("nameBuffer");
  json.Text(typed);
}

void DumpSprites(JsonWriter& json, const Game& game) {
  json.Key("sprites");
  json.BeginList();
  int32_t used = game.spriteSlotsUsed < kPoolSize ? game.spriteSlotsUsed : kPoolSize;
  for (int32_t slot = 0; slot < used; ++slot) {
    json.BeginObject();
    json.Key("slot");
    json.Integer(slot);
    for (int i = 0; i < kSpriteFieldCount; ++i) {
      json.Key(kSpriteFields[i].name);
      kSpriteFields[i].write(json, game.sprites[slot]);
    }
    json.EndObject();
  }
  json.EndList();
}

}  // namespace

void DumpState(FILE* out, const Game& game, bool fullscreen) {
  JsonWriter json(out);
  json.BeginObject();
  for (int i = 0; i < kGameFieldCount; ++i) {
    json.Key(kGameFields[i].name);
    kGameFields[i].write(json, game);
  }
  json.Key("fullscreen");
  json.Flag(fullscreen);
  DumpHighScores(json);
  DumpSprites(json, game);
  json.EndObject();
  json.EndLine();
}

void DumpSounds(FILE* out) {
  JsonWriter json(out);
  json.BeginList();
  int32_t ids[kSoundLogChunk];
  for (;;) {
    int count = TakeSoundLog(ids, kSoundLogChunk);
    for (int i = 0; i < count; ++i) json.Integer(ids[i]);
    if (count < kSoundLogChunk) break;
  }
  json.EndList();
  json.EndLine();
}

bool CheckInvariants(const Game& game, ScriptError& error) {
  if (game.spriteSlotsUsed < 0 || game.spriteSlotsUsed > kPoolSize) {
    return Fail(error, "spriteSlotsUsed %d is outside 0..%d", game.spriteSlotsUsed, kPoolSize);
  }
  int32_t active = 0;
  for (int32_t slot = 0; slot < game.spriteSlotsUsed; ++slot) {
    if (game.sprites[slot].active) ++active;
  }
  if (active != game.liveSprites) {
    return Fail(error, "liveSprites is %d but %d slots below spriteSlotsUsed are active",
                game.liveSprites, active);
  }
  if (game.spriteSlotsUsed > 0 && !game.sprites[game.spriteSlotsUsed - 1].active) {
    return Fail(error, "the top used slot %d is not live", game.spriteSlotsUsed - 1);
  }
  if (game.player != nullptr && SlotOf(game, game.player) < 0) {
    return Fail(error, "player points outside the pool");
  }
  if (game.shield != nullptr && SlotOf(game, game.shield) < 0) {
    return Fail(error, "shield points outside the pool");
  }
  if (game.sparkCount < 0 || game.sparkCount > kSparkCapacity) {
    return Fail(error, "sparkCount %d is outside 0..%d", game.sparkCount, kSparkCapacity);
  }
  if (game.burstCount < 0 || game.burstCount > kBurstCapacity) {
    return Fail(error, "burstCount %d is outside 0..%d", game.burstCount, kBurstCapacity);
  }
  if (game.popupCount < 0 || game.popupCount > kPopupCapacity) {
    return Fail(error, "popupCount %d is outside 0..%d", game.popupCount, kPopupCapacity);
  }
  return true;
}
