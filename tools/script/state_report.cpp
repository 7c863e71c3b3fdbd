/*
 * Shows a script the game's state as JSON and checks its invariants. DumpState writes one object
 * on one line: the fields of the kGameFields table, then the window, the high scores and the
 * sprites. DumpSounds differs from the rest in changing the game, since it empties the sound log
 * as it prints.
 */
#include "tools/script/state_report.h"

#include "game/high_scores.h"
#include "game/invariants.h"
#include "game/sounds.h"
#include "tools/script/game_fields.h"
#include "tools/script/json_writer.h"

namespace {

constexpr int kSoundLogChunk = 256;

void DumpHighScores(JsonWriter& json, const Game& game) {
  json.Key("highScores");
  json.BeginList();
  for (const HighScoreEntry& entry : game.hall.rows) {
    // One byte longer than a name and zeroed, so the text is terminated even when a name fills all
    // kNameCapacity characters and has no terminator of its own.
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
  const char* name = game.nameEntry.Name();
  for (int i = 0; i < kNameCapacity && name[i] != '\0'; ++i) typed[i] = name[i];
  json.Key("highlightRow");
  json.Integer(game.hall.highlightRow);
  json.Key("nameBuffer");
  json.Text(typed);
  json.Key("nameCandidate");
  json.Integer(game.nameEntry.Candidate());
}

void DumpSprites(JsonWriter& json, const Game& game) {
  json.Key("sprites");
  json.BeginList();
  // Capped at the pool's size so that a bad slotsUsed cannot lead the loop past the sprite array;
  // a dump may be wanted just when the state is broken. Slots below it are written without asking
  // whether they are in use.
  int32_t used = game.pool.slotsUsed < kPoolSize ? game.pool.slotsUsed : kPoolSize;
  for (int32_t slot = 0; slot < used; ++slot) {
    json.BeginObject();
    json.Key("slot");
    json.Integer(slot);
    for (int i = 0; i < kSpriteFieldCount; ++i) {
      json.Key(kSpriteFields[i].name);
      kSpriteFields[i].write(json, game.pool.sprites[slot]);
    }
    json.EndObject();
  }
  json.EndList();
}

}  // namespace

void DumpState(FILE* out, const Game& game, const DumpedWindow& window) {
  JsonWriter json(out);
  json.BeginObject();
  for (int i = 0; i < kGameFieldCount; ++i) {
    json.Key(kGameFields[i].name);
    kGameFields[i].write(json, game);
  }
  json.Key("fullscreen");
  json.Flag(window.fullscreen);
  json.Key("windowWidth");
  json.Integer(window.pixelWidth);
  json.Key("windowHeight");
  json.Integer(window.pixelHeight);
  DumpHighScores(json, game);
  DumpSprites(json, game);
  json.EndObject();
  json.EndLine();
}

void DumpSounds(FILE* out, Game& game) {
  JsonWriter json(out);
  json.BeginList();
  int32_t ids[kSoundLogChunk];
  for (;;) {
    int count = game.sounds.Take(ids, kSoundLogChunk);
    for (int i = 0; i < count; ++i) json.Integer(ids[i]);
    // A chunk that is not full means the log is empty. With 300 sounds the takes give 256 and 44;
    // with exactly 256, a second take gives 0 and ends the loop.
    if (count < kSoundLogChunk) break;
  }
  json.EndList();
  json.EndLine();
}

bool CheckInvariants(const Game& game, ScriptError& error) {
  char reason[kInvariantReasonSize];
  // The char array selects the game's own overload, not this function again.
  if (CheckInvariants(game, reason)) return true;
  return Fail(error, "%s", reason);
}
