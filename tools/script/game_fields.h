#pragma once
// The Game's and the pool records' fields by name, for `set`, `sprite` and `dump`, and
// the sprite classes by name.

#include <cstdint>

#include "game/game.h"
#include "replay/script_text.h"
#include "tools/script/json_writer.h"

struct GameField {
  const char* name;
  void (*write)(JsonWriter& json, const Game& game);
  // value is the rest of the line after the name.
  bool (*set)(Game& game, const char* value, ScriptError& error);
};
extern const GameField kGameFields[];
extern const int kGameFieldCount;
const GameField* FindGameField(const char* name);

struct SpriteField {
  const char* name;
  void (*write)(JsonWriter& json, const Sprite& sprite);
  // The game bounds what the sprite may be given: its world, for a place or a speed.
  bool (*set)(const Game& game, Sprite& sprite, const char* value, ScriptError& error);
};
extern const SpriteField kSpriteFields[];
extern const int kSpriteFieldCount;
const SpriteField* FindSpriteField(const char* name);

// The pool slot of a sprite, or -1 for none (or a record outside the pool).
int32_t SlotOf(const Game& game, const Sprite* sprite);
// A pool slot 0..999.
bool ParseSlot(const char* text, int32_t* slot, ScriptError& error);
// A class by its name ("Saucer") or its id.
bool ParseClass(const char* text, int32_t* classId, ScriptError& error);
// A pause note by its name ("QuitQuestion") or its number.
bool ParsePauseNote(const char* text, PauseNote* out, ScriptError& error);
// The names ParseClass and `set mode` read: "Saucer", "Play"; "?" for no class or mode.
const char* ClassName(int32_t classId);
const char* ModeName(GameMode mode);
