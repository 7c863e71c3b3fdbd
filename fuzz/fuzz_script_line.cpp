// The script driver's reading of its lines, fed any text: each line is cut into words
// as the driver cuts it, every word goes through every kind of value a command reads
// (and is shown as a message quotes it: never a control byte), each line is checked as
// a demo's line, and `set` and `sprite` lines set their field on a game of their own,
// which then writes the field back as a dump would, and the game's observable report.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/game.h"
#include "replay/recorded_lines.h"
#include "replay/script_text.h"
#include "tools/script/game_fields.h"
#include "tools/script/json_writer.h"
#include "tools/script/observable_report.h"
#include "tools/script/value_kinds.h"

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

constexpr ValueKind kEveryKind[] = {
    ValueKind::Count,      ValueKind::AnyInteger, ValueKind::Seconds,     ValueKind::PositionX,
    ValueKind::PositionY,  ValueKind::SpeedX,     ValueKind::SpeedY,      ValueKind::WorldEdge,
    ValueKind::ViewExtent, ValueKind::WindowEdge, ValueKind::AttractPage, ValueKind::Real,
};

// A message's text: printable ASCII only, and ended within its size.
void CheckPrintable(const char* text, size_t size) {
  size_t length = strnlen(text, size);
  if (length == size) std::abort();
  for (size_t i = 0; i < length; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte >= 0x7f) std::abort();
  }
}

// Outside bytes as a message shows them.
void CheckShown(const char* word) {
  ShownText shown = Shown(word);
  CheckPrintable(shown.text, sizeof shown.text);
}

// Each kind of value a command reads; the reason of a refusal is a whole string.
void ReadEveryWay(const Game& game, const char* word) {
  CheckShown(word);
  for (ValueKind kind : kEveryKind) {
    ScriptError error = {};
    int64_t whole = 0;
    double real = 0.0;
    ReadWholeValue(game, word, kind, INT32_MIN, INT32_MAX, &whole, error);
    if (ReadRealValue(game, word, kind, &real, error) && !std::isfinite(real)) std::abort();
  }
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
  if (!field->set(game, sprite, TextAfterWords(split, 2), error)) return;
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
  if (game == nullptr) game = std::make_unique<Game>();
  for (int i = 0; i < line.wordCount; ++i) ReadEveryWay(*game, line.words[i]);
  // A demo's line that is refused says why without a raw byte of the line.
  RecordedStep step = RecordedStep::Anything;
  ScriptError refusal = {};
  if (!CheckRecordedLine(line, &step, refusal)) CheckPrintable(refusal.reason, kScriptReasonSize);
  bool sets = line.wordCount >= 2 && strcmp(line.words[0], "set") == 0;
  bool setsSprite = line.wordCount >= 3 && strcmp(line.words[0], "sprite") == 0;
  if (!sets && !setsSprite) return;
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
