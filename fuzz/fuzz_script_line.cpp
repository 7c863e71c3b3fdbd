// The script driver's reading of its lines, fed any text: each line is cut into words
// as the driver cuts it, every word goes through every kind of value a command reads,
// and `set` and `sprite` lines set their field on a game of their own, which then
// writes the field back as a dump would, and the game's observable report.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/game.h"
#include "tools/script/game_fields.h"
#include "tools/script/json_writer.h"
#include "tools/script/observable_report.h"
#include "tools/script/script_text.h"

namespace {

FILE* discard = nullptr;
ScriptLine line;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The words are the line's own, in order, each without blanks, none empty.
void CheckWords(const ScriptLine& split) {
  if (split.wordCount < 0 || split.wordCount > kScriptMaxWords) std::abort();
  for (int i = 0; i < split.wordCount; ++i) {
    const char* word = split.words[i];
    if (word < split.buffer || word >= split.buffer + kScriptLineCapacity) std::abort();
    if (*word == '\0') std::abort();
    for (const char* c = word; *c != '\0'; ++c) {
      if (IsSpace(*c) || *c == '#') std::abort();
    }
  }
  for (int skip = 0; skip + 1 < split.wordCount; ++skip) {
    const char* rest = TextAfterWords(split, skip);
    const char* next = split.words[skip + 1];
    if (strncmp(rest, next, strlen(next)) != 0) std::abort();
  }
}

// Each kind of value a command reads; the reason of a refusal is a whole string.
void ReadEveryWay(const char* word) {
  ScriptError error = {};
  int64_t integer = 0;
  double number = 0.0;
  float single = 0.0f;
  bool flag = false;
  int32_t index = 0;
  if (!ParseInteger(word, INT64_MIN, INT64_MAX, &integer, error)) {
    if (strnlen(error.reason, kScriptReasonSize) == kScriptReasonSize) std::abort();
  }
  ParseInteger(word, -5, 5, &integer, error);
  ParseNumber(word, &number, error);
  ParseFloat(word, &single, error);
  ParseFlag(word, &flag, error);
  ParseMilliseconds(word, &integer, error);
  ParseSlot(word, &index, error);
  if (ParseClass(word, &index, error) && (index < 0 || index >= kClassCount)) std::abort();
}

void SetGameField(Game& game, const ScriptLine& split) {
  const GameField* field = FindGameField(split.words[1]);
  if (field == nullptr) return;
  ScriptError error = {};
  if (!field->set(game, TextAfterWords(split, 1), error)) return;
  JsonWriter json(discard);
  field->write(json, game);
  json.EndLine();
}

void SetSpriteField(Game& game, const ScriptLine& split) {
  ScriptError error = {};
  int32_t slot = 0;
  if (!ParseSlot(split.words[1], &slot, error)) return;
  const SpriteField* field = FindSpriteField(split.words[2]);
  if (field == nullptr) return;
  Sprite& sprite = game.pool.sprites[slot];
  if (!field->set(sprite, TextAfterWords(split, 2), error)) return;
  JsonWriter json(discard);
  json.BeginObject();
  for (int i = 0; i < kSpriteFieldCount; ++i) {
    json.Key(kSpriteFields[i].name);
    kSpriteFields[i].write(json, sprite);
  }
  json.EndObject();
  json.EndLine();
}

void RunLine(const char* text, std::unique_ptr<Game>& game) {
  ScriptError error = {};
  if (!SplitLine(text, line, error)) {
    if (strnlen(error.reason, kScriptReasonSize) == kScriptReasonSize) std::abort();
    return;
  }
  CheckWords(line);
  for (int i = 0; i < line.wordCount; ++i) ReadEveryWay(line.words[i]);
  bool sets = line.wordCount >= 2 && strcmp(line.words[0], "set") == 0;
  bool setsSprite = line.wordCount >= 3 && strcmp(line.words[0], "sprite") == 0;
  if (!sets && !setsSprite) return;
  if (game == nullptr) game = std::make_unique<Game>();
  if (sets) SetGameField(*game, line);
  if (setsSprite) SetSpriteField(*game, line);
  WriteObservableReport(discard, *game, 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  discard = fopen("/dev/null", "w");
  return discard == nullptr ? 1 : 0;
}

// The input is a script: lines as the driver reads them, at most a buffer's length each.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<Game> game;
  char text[kScriptLineCapacity];
  size_t at = 0;
  while (at < size) {
    size_t length = 0;
    while (at < size && length < sizeof text - 1) {
      char c = static_cast<char>(data[at++]);
      text[length++] = c;
      if (c == '\n') break;
    }
    text[length] = '\0';
    RunLine(text, game);
  }
  return 0;
}
