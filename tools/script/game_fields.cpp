/*
 * Gives scripts access by name to the game's state. The tables kGameFields and kSpriteFields pair
 * a name with a function that writes the value as JSON and one that sets it from text. Templates
 * build most pairs from member pointers, while hand-written pairs serve values kept behind
 * methods, outside the Game, or tied to another member. A setter returns false with a reason in
 * the ScriptError when it refuses its text. The find functions look a name up in the tables, and
 * the parse and name helpers turn slots, classes, modes and pause notes to and from text.
 */
#include "tools/script/game_fields.h"

#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

#include "app/shell.h"
#include "effects/floating_texts.h"
#include "effects/sparks.h"
#include "game/attract_pages.h"
#include "game/controls.h"
#include "game/key_names.h"
#include "game/options_page.h"
#include "game/pad_names.h"
#include "render/graphics.h"
#include "replay/recorded_lines.h"
#include "sprites/sprite.h"
#include "storage/scores_text.h"
#include "storage/settings.h"
#include "storage/settings_text.h"
#include "tools/script/value_kinds.h"

namespace {

// The limits are 64-bit because the parsers take them so; the lowest int32_t and the highest
// uint32_t, 4294967295, then fit one type.
constexpr int64_t kInt32Lowest = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Highest = std::numeric_limits<int32_t>::max();
constexpr int64_t kUint32Highest = std::numeric_limits<uint32_t>::max();
// Stands for a null sprite pointer, both in what SlotOf returns and in what SetGameSlot accepts.
constexpr int32_t kNoSlot = -1;
constexpr int32_t kHighestThrustLevel = 3;

struct ModeNameRow {
  GameMode mode;
  const char* name;
};
// Serves reading by name, checking of numbers and ModeName alike. A mode without a row here is
// refused by the reader and shown as "?".
constexpr ModeNameRow kModeNames[] = {{GameMode::Attract, "Attract"},
                                      {GameMode::Play, "Play"},
                                      {GameMode::GameOver, "GameOver"},
                                      {GameMode::NameEntry, "NameEntry"}};

struct PauseNoteNameRow {
  PauseNote note;
  const char* name;
};
// ParsePauseNote accepts a note by its name or its number, but just the notes listed here.
constexpr PauseNoteNameRow kPauseNoteNames[] = {{PauseNote::Resume, "Resume"},
                                                {PauseNote::PadUnplugged, "PadUnplugged"},
                                                {PauseNote::QuitQuestion, "QuitQuestion"},
                                                {PauseNote::EndQuestion, "EndQuestion"}};

// ---- Writing values

void Write(JsonWriter& json, float value) {
  // The overloads of Write are chosen by the member's type at compile time, which lets one
  // template, WriteGameMember or WriteSpriteMember, serve fields of different types.
  json.Number(value);
}
void Write(JsonWriter& json, double value) {
  json.Number(value);
}
void Write(JsonWriter& json, int32_t value) {
  json.Integer(value);
}
void Write(JsonWriter& json, uint32_t value) {
  json.Integer(value);
}
void Write(JsonWriter& json, bool value) {
  json.Flag(value);
}
void Write(JsonWriter& json, GameMode value) {
  // Modes are dumped as numbers. The matching Read takes numbers as well as names, so a dumped
  // value can be given back to `set`.
  json.Integer(static_cast<int32_t>(value));
}
void Write(JsonWriter& json, PauseNote value) {
  json.Integer(static_cast<int32_t>(value));
}

template <size_t N>
void Write(JsonWriter& json, const char (&text)[N]) {
  // The array may be full to its last character with no terminator, so the copy has one byte more
  // and is ended by hand. A text of N characters then still comes out whole.
  char copy[N + 1];
  memcpy(copy, text, N);
  copy[N] = '\0';
  json.Text(copy);
}

// ---- Reading values, each by what it stands for in the game

template <typename T>
constexpr ValueKind kKindOf = ValueKind::Real;
// Without a specialisation a type counts as Real, which is meant for float. Flags, enums and texts
// fall there too, but their Read overloads ignore the kind.
template <>
constexpr ValueKind kKindOf<int32_t> = ValueKind::Count;
template <>
constexpr ValueKind kKindOf<uint32_t> = ValueKind::AnyInteger;  // bits, and counts that wrap
template <>
constexpr ValueKind kKindOf<double> = ValueKind::Seconds;  // the Game's doubles are clock readings

bool Read(const Game& game, const char* text, float& out, ValueKind kind, ScriptError& error) {
  // The value is read as a double and narrowed once the read has succeeded, so a refused text
  // leaves the field as it was.
  double value = 0.0;
  if (!ReadRealValue(game, text, kind, &value, error)) return false;
  out = static_cast<float>(value);
  return true;
}
bool Read(const Game& game, const char* text, double& out, ValueKind kind, ScriptError& error) {
  return ReadRealValue(game, text, kind, &out, error);
}

bool Read(const Game& game, const char* text, int32_t& out, ValueKind kind, ScriptError& error) {
  int64_t value = 0;
  // The limits passed are those of int32_t, so the cast below loses nothing.
  if (!ReadWholeValue(game, text, kind, kInt32Lowest, kInt32Highest, &value, error)) return false;
  out = static_cast<int32_t>(value);
  return true;
}

bool Read(const Game& game, const char* text, uint32_t& out, ValueKind kind, ScriptError& error) {
  int64_t value = 0;
  // With 0 as the lower limit, -1 is out of range instead of wrapping round to 4294967295.
  if (!ReadWholeValue(game, text, kind, 0, kUint32Highest, &value, error)) return false;
  out = static_cast<uint32_t>(value);
  return true;
}

bool Read(const Game&, const char* text, bool& out, ValueKind, ScriptError& error) {
  return ParseFlag(text, &out, error);
}

bool Read(const Game&, const char* text, GameMode& out, ValueKind, ScriptError& error) {
  // Names are tried first and must match exactly, including case; other text has to be a number.
  for (const ModeNameRow& row : kModeNames) {
    if (strcmp(text, row.name) == 0) {
      out = row.mode;
      return true;
    }
  }
  int64_t value = 0;
  if (!ParseInteger(text, kInt32Lowest, kInt32Highest, &value, error)) return false;
  for (const ModeNameRow& row : kModeNames) {
    // A number must belong to a listed mode, so no value without a row is cast into the enum. The
    // listed ones are 0, 1, 2 and 4, so 3 is refused.
    if (static_cast<int64_t>(row.mode) == value) {
      out = row.mode;
      return true;
    }
  }
  return Fail(error, "%s is not a mode (0, 1, 2 or 4)", Shown(text).text);
}

}  // namespace

// Takes the exact name of a note or its number. It stands outside the unnamed namespace so that
// other sources can call it, and the PauseNote reader below uses it, so both accept the same
// spellings. On failure *out is left alone.
bool ParsePauseNote(const char* text, PauseNote* out, ScriptError& error) {
  for (const PauseNoteNameRow& row : kPauseNoteNames) {
    if (strcmp(text, row.name) == 0) {
      *out = row.note;
      return true;
    }
  }
  int64_t value = 0;
  if (!ParseInteger(text, kInt32Lowest, kInt32Highest, &value, error)) return false;
  for (const PauseNoteNameRow& row : kPauseNoteNames) {
    if (static_cast<int64_t>(row.note) == value) {
      *out = row.note;
      return true;
    }
  }
  return Fail(error,
              "%s is not a pause note (0 to 3, or Resume, PadUnplugged, QuitQuestion, "
              "EndQuestion)",
              Shown(text).text);
}

namespace {

bool Read(const Game&, const char* text, PauseNote& out, ValueKind, ScriptError& error) {
  return ParsePauseNote(text, &out, error);
}

template <size_t N>
bool Read(const Game&, const char* text, char (&out)[N], ValueKind, ScriptError& error) {
  // The array needs room for the terminator, so N - 1 characters is the most that fits: an array
  // of 64 takes 63.
  size_t length = strlen(text);
  if (length >= N) return Fail(error, "the text is longer than %zu characters", N - 1);
  // Copies the terminator along with the text. What lay beyond it in the array stays there.
  memcpy(out, text, length + 1);
  return true;
}

// A value of one word, except for texts, which take the rest of the line.
template <typename T>
bool ReadValue(const Game& game, const char* text, T& out, ValueKind kind, ScriptError& error) {
  // Catches an empty value before it reaches a number or flag parser, so the message says what is
  // wrong.
  if (text[0] == '\0') return Fail(error, "a value is missing");
  // Refuses trailing words, so "3 4" is an error rather than a 3.
  if (strpbrk(text, " \t") != nullptr) {
    return Fail(error, "'%s' is more than one value", Shown(text).text);
  }
  return Read(game, text, out, kind, error);
}

// This overload is the more specialised one and wins for character arrays. It leaves out the two
// checks above, so a text may contain spaces and may be empty, which clears the field.
template <size_t N>
bool ReadValue(const Game& game, const char* text, char (&out)[N], ValueKind kind,
               ScriptError& error) {
  return Read(game, text, out, kind, error);
}

template <typename T>
bool ReadValue(const Game& game, const char* text, T& out, ScriptError& error) {
  // Fills in the kind from the value's type, for setters that have no reason to name one.
  return ReadValue(game, text, out, kKindOf<T>, error);
}

// ---- Table rows: a field is a member of one of the Game's parts.

template <auto Part, auto Member>
void WriteGameMember(JsonWriter& json, const Game& game) {
  // Part leads from the Game to one of its parts and Member from there to the field. Both are
  // template arguments, so each field gets its own plain function that a table row can point to.
  Write(json, (game.*Part).*Member);
}

template <auto Part, auto Member, ValueKind Kind>
bool SetGameMember(Game& game, const char* text, ScriptError& error) {
  // Kind decides how a number is read; the member's type decides which Read overload does it.
  return ReadValue(game, text, (game.*Part).*Member, Kind, error);
}

// A count or index the game uses to reach into an array: kept inside its bounds.
template <auto Part, auto Member, int64_t Lowest, int64_t Highest>
bool SetGameBounded(Game& game, const char* text, ScriptError& error) {
  // Both limits are allowed values. A count such as spriteSlotsUsed may equal kPoolSize, while an
  // index such as attractPage stops one below its count.
  int64_t value = 0;
  if (!ParseInteger(text, Lowest, Highest, &value, error)) return false;
  (game.*Part).*Member = static_cast<int32_t>(value);
  return true;
}

template <auto Part, auto Member>
void WriteGameSlot(JsonWriter& json, const Game& game) {
  // A pointer would mean nothing to a script, so the sprite's place in the pool is written, or -1
  // for none.
  json.Integer(SlotOf(game, (game.*Part).*Member));
}

template <auto Part, auto Member>
bool SetGameSlot(Game& game, const char* text, ScriptError& error) {
  // Accepts -1 for no sprite up to the last slot of the pool. Just the pointer changes; the sprite
  // in that slot is left as it is.
  int64_t slot = 0;
  if (!ParseInteger(text, kNoSlot, kPoolSize - 1, &slot, error)) return false;
  (game.*Part).*Member = slot == kNoSlot ? nullptr : &game.pool.sprites[slot];
  return true;
}

// A field read as its type stands in the game (a count, a clock reading), or as Kind.
template <auto Part, auto Member,
          ValueKind Kind = kKindOf<std::remove_cvref_t<decltype(Game{}.*Part.*Member)>>>
constexpr GameField GameMember(const char* name) {
  // In the default for Kind, remove_cvref_t is needed because decltype of this member expression
  // is a reference type. That would match no specialisation of kKindOf, and an int32_t would then
  // be read as Real.
  return {name, &WriteGameMember<Part, Member>, &SetGameMember<Part, Member, Kind>};
}

template <auto Part, auto Member, int64_t Lowest, int64_t Highest>
constexpr GameField BoundedGameMember(const char* name) {
  // Writes like GameMember; just the setter differs, taking fixed limits in place of a kind.
  return {name, &WriteGameMember<Part, Member>, &SetGameBounded<Part, Member, Lowest, Highest>};
}

template <auto Part, auto Member>
constexpr GameField GameSlot(const char* name) {
  return {name, &WriteGameSlot<Part, Member>, &SetGameSlot<Part, Member>};
}

// The wave director's live counts, by kind.
template <LiveCount Kind>
void WriteLiveCount(JsonWriter& json, const Game& game) {
  // LiveCount values serve as indexes into the director's array of counts.
  json.Integer(game.director.counts[Kind]);
}

template <LiveCount Kind>
bool SetLiveCount(Game& game, const char* text, ScriptError& error) {
  // Changes the tally alone. No sprites are added or removed to match it.
  return ReadValue(game, text, game.director.counts[Kind], error);
}

template <LiveCount Kind>
constexpr GameField LiveCountField(const char* name) {
  return {name, &WriteLiveCount<Kind>, &SetLiveCount<Kind>};
}

// The gamepad's name, held inputs and whether it was used last, as the pad keeps them.
void WritePadName(JsonWriter& json, const Game& game) {
  json.Text(game.pad.Name());
}
bool SetPadName(Game& game, const char* text, ScriptError& error) {
  // The name is read into a local buffer first, so one that is too long fails there and the pad is
  // not touched.
  char name[kPadNameCapacity];
  if (!ReadValue(game, text, name, error)) return false;
  game.pad.Plug(name);
  return true;
}
void WritePadUsedLast(JsonWriter& json, const Game& game) {
  json.Flag(game.pad.UsedLast());
}
bool SetPadUsedLast(Game& game, const char* text, ScriptError& error) {
  bool used = false;
  // The kind is ignored for a flag; it is passed because this form of ReadValue asks for one.
  if (!ReadValue(game, text, used, ValueKind::Count, error)) return false;
  game.pad.NoteUsed(used);
  return true;
}
void WritePadHeld(JsonWriter& json, const Game& game) {
  json.Integer(game.pad.Held());
}
bool SetPadHeld(Game& game, const char* text, ScriptError& error) {
  uint32_t held = 0;
  // Held inputs are bits in a uint32_t, so the value is read as AnyInteger through kKindOf.
  if (!ReadValue(game, text, held, error)) return false;
  game.pad.Hold(held);
  return true;
}

// The counts of the effects' records, which their parts keep within their capacities.
void WriteSparkCount(JsonWriter& json, const Game& game) {
  json.Integer(game.effects.sparks.Count());
}
bool SetSparkCount(Game& game, const char* text, ScriptError& error) {
  int64_t value = 0;
  // A count equal to the capacity means a full store, so the upper limit is the capacity itself
  // and not one less. The burst and popup counts follow the same rule.
  if (!ParseInteger(text, 0, kSparkCapacity, &value, error)) return false;
  game.effects.sparks.SetCount(static_cast<int32_t>(value));
  return true;
}
void WriteBurstCount(JsonWriter& json, const Game& game) {
  json.Integer(game.effects.sparks.BurstCount());
}
bool SetBurstCount(Game& game, const char* text, ScriptError& error) {
  int64_t value = 0;
  if (!ParseInteger(text, 0, kBurstCapacity, &value, error)) return false;
  game.effects.sparks.SetBurstCount(static_cast<int32_t>(value));
  return true;
}
void WritePopupCount(JsonWriter& json, const Game& game) {
  json.Integer(game.effects.texts.Count());
}
bool SetPopupCount(Game& game, const char* text, ScriptError& error) {
  int64_t value = 0;
  if (!ParseInteger(text, 0, kPopupCapacity, &value, error)) return false;
  game.effects.texts.SetCount(static_cast<int32_t>(value));
  return true;
}

template <auto Member>
void WriteSpriteMember(JsonWriter& json, const Sprite& sprite) {
  // The sprite versions need one member pointer, since a sprite's fields lie directly in it and
  // not in parts as the Game's do.
  Write(json, sprite.*Member);
}

template <auto Member, ValueKind Kind>
bool SetSpriteMember(const Game& game, Sprite& sprite, const char* text, ScriptError& error) {
  // The Game is passed along because the readers of real and whole values take it besides the
  // text.
  return ReadValue(game, text, sprite.*Member, Kind, error);
}

template <auto Member, int64_t Lowest, int64_t Highest>
bool SetSpriteBounded(const Game&, Sprite& sprite, const char* text, ScriptError& error) {
  // The limits are fixed when the table is compiled, so the Game is not needed here. thrustLevel,
  // for example, takes 0 to 3.
  int64_t value = 0;
  if (!ParseInteger(text, Lowest, Highest, &value, error)) return false;
  sprite.*Member = static_cast<int32_t>(value);
  return true;
}

// The class pointer follows the id, so the record stays whole.
bool SetSpriteClassId(const Game&, Sprite& sprite, const char* text, ScriptError& error) {
  // Parsed into a local first, so a refused class changes neither the id nor the pointer.
  int32_t classId = 0;
  if (!ParseClass(text, &classId, error)) return false;
  sprite.classId = classId;
  // The id and the pointer must name the same class, because SetSpriteFrame takes its limit from
  // the pointer. A script that sets both fields should therefore set classId before frame.
  sprite.spriteClass = &spriteClasses[classId];
  return true;
}

// The picture follows the frame.
bool SetSpriteFrame(const Game&, Sprite& sprite, const char* text, ScriptError& error) {
  // A sprite without a class counts as having no frames.
  int32_t frameCount = sprite.spriteClass != nullptr ? sprite.spriteClass->frameCount : 0;
  int64_t frame = 0;
  // A class with 8 frames accepts 0 to 7. With no frames the upper limit would be -1, so it is
  // raised to 0 and frame 0 is the one value allowed.
  if (!ParseInteger(text, 0, frameCount > 0 ? frameCount - 1 : 0, &frame, error)) return false;
  SetFrame(sprite, static_cast<int32_t>(frame));
  return true;
}

// Works out the kind as GameMember does, from the member's type, unless the row names one, as x
// does with PositionX.
template <auto Member, ValueKind Kind = kKindOf<std::remove_cvref_t<decltype(Sprite{}.*Member)>>>
constexpr SpriteField SpriteMember(const char* name) {
  return {name, &WriteSpriteMember<Member>, &SetSpriteMember<Member, Kind>};
}

template <auto Member, int64_t Lowest, int64_t Highest>
constexpr SpriteField BoundedSpriteMember(const char* name) {
  return {name, &WriteSpriteMember<Member>, &SetSpriteBounded<Member, Lowest, Highest>};
}

// What the graphics of the window's context make as background: held with the
// graphics, not the Game.
void WriteBackgroundKind(JsonWriter& json, const Game&) {
  // Read from the global graphics, so the Game passed in is unused; it is there to fit the
  // signature of a table row.
  json.Integer(graphics.backgroundKind);
}

bool SetBackgroundKind(Game& game, const char* text, ScriptError& error) {
  return ReadValue(game, text, graphics.backgroundKind, error);
}

// Whether the window has a context ready for frames: held by the shell's window.
void WriteGlReady(JsonWriter& json, const Game&) {
  // With no window the answer is false, and the null test has to come first because the flag lies
  // in the window.
  json.Flag(theGlWindow != nullptr && theGlWindow->glReady);
}

bool SetGlReady(Game& game, const char* text, ScriptError& error) {
  bool ready = false;
  if (!ReadValue(game, text, ready, error)) return false;
  // The text is checked before the window, so a malformed value is reported as such even when
  // there is no window to set.
  if (theGlWindow == nullptr) return Fail(error, "there is no window");
  theGlWindow->glReady = ready;
  return true;
}

// The player's settings, held in the Game's record of them.
void WriteVolume(JsonWriter& json, const Game& game) {
  json.Integer(game.settings.volume);
}

bool SetVolumeField(Game& game, const char* text, ScriptError& error) {
  int64_t value = 0;
  // The limits come from the settings' own constants, and the value goes into the settings record
  // alone.
  if (!ParseInteger(text, kLowestVolume, kHighestVolume, &value, error)) return false;
  game.settings.volume = static_cast<int32_t>(value);
  return true;
}

void WriteStartIn(JsonWriter& json, const Game& game) {
  json.Integer(game.settings.startIn);
}

bool SetStartIn(Game& game, const char* text, ScriptError& error) {
  int64_t value = 0;
  // A choice among kStartInCount entries, numbered from 0, so the last valid one is the count less
  // one.
  if (!ParseInteger(text, 0, kStartInCount - 1, &value, error)) return false;
  game.settings.startIn = static_cast<int32_t>(value);
  return true;
}

// A setting that is on or off (smooth motion, stereo), a flag as scripts have always
// written smooth motion.
template <SettingField Setting>
void WriteOnOff(JsonWriter& json, const Game& game) {
  // Smooth motion and stereo share the same constants, so stereo too is on when it equals
  // kSmoothMotionOn. A different stored number is written as false.
  json.Flag(game.settings.*Setting == kSmoothMotionOn);
}

template <SettingField Setting>
bool SetOnOff(Game& game, const char* text, ScriptError& error) {
  bool on = false;
  if (!ReadValue(game, text, on, error)) return false;
  // Stores one of the two constants, never the flag itself, so the write above reads it back as it
  // was set.
  game.settings.*Setting = on ? kSmoothMotionOn : kSmoothMotionOff;
  return true;
}

template <SettingField Setting>
constexpr GameField OnOffField(const char* name) {
  return {name, &WriteOnOff<Setting>, &SetOnOff<Setting>};
}

// The last name engraved on this machine, as the settings keep it.
void WriteLastName(JsonWriter& json, const Game& game) {
  // One byte longer than the stored name and filled with zeros, so the text ends even if the name
  // fills its whole capacity.
  char name[kNameCapacity + 1] = {};
  memcpy(name, game.settings.lastName, kNameCapacity);
  json.Text(name);
}

bool SetLastName(Game& game, const char* text, ScriptError& error) {
  size_t length = strlen(text);
  // This check has to come before the copy below, which takes its length from the text and does
  // not compare it with the room in lastName.
  if (!IsKeptName(text, length)) {
    return Fail(error, "'%s' is no name: at most %d letters, digits and spaces", Shown(text).text,
                kNameMaxLength);
  }
  memcpy(game.settings.lastName, text, length + 1);
  return true;
}

// The rows of the Hall of Gromble marked as having a replay, one bit a row from row 0:
// what the page marks and Up and Down choose among (a script has no replay files).
constexpr int64_t kEveryHallRow = (int64_t{1} << kHighScoreRows) - 1;

void WriteReplayMarks(JsonWriter& json, const Game& game) {
  int64_t marks = 0;
  for (int row = 0; row < kHighScoreRows; ++row) {
    // Row 0 is the lowest bit: with rows 0 and 2 marked the result is 1 + 4 = 5. The shift is done
    // on an int64_t to match the type of the mask.
    if (game.hall.rows[row].replayKept) marks |= int64_t{1} << row;
  }
  json.Integer(marks);
}

bool SetReplayMarks(Game& game, const char* text, ScriptError& error) {
  int64_t marks = 0;
  // The highest value has one bit set for every row, so a bit beyond the last row is refused.
  if (!ParseInteger(text, 0, kEveryHallRow, &marks, error)) return false;
  for (int row = 0; row < kHighScoreRows; ++row) {
    // Rows are set from their bit whether it is 1 or 0, so the value replaces the earlier marks
    // instead of adding to them: after 5, a 4 leaves row 2 alone marked.
    game.hall.rows[row].replayKept = (marks & (int64_t{1} << row)) != 0;
  }
  return true;
}

// Each control's keys by name: {"turn left": ["Left"], ..., "shield": ["Ctrl", "Up"]}.
void WriteBindings(JsonWriter& json, const Game& game) {
  json.BeginObject();
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    json.Key(kControlRows[action].name);
    json.BeginList();
    for (int32_t key : game.settings.bindings[action].keys) {
      // Unused key places are skipped, so a control without keys is written as an empty list.
      if (key == kNoKey) continue;
      const char* name = KeyName(key);
      if (name != nullptr) {
        json.Text(name);
      } else {
        // A key that has no name is written as its number, so the dump still shows that something
        // is bound.
        json.Integer(key);
      }
    }
    json.EndList();
  }
  json.EndObject();
}

// Each control's gamepad inputs by name: {"turn left": ["d-pad left", "left stick left"],
// ..., "pause": ["Start"]}.
void WritePadBindings(JsonWriter& json, const Game& game) {
  json.BeginObject();
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    json.Key(kControlRows[action].name);
    json.BeginList();
    for (int32_t input : game.settings.padBindings[action].inputs) {
      const char* name = PadInputName(input);
      // Inputs without a name are left out, with no number in their place as there is for keys.
      if (name != nullptr) json.Text(name);
    }
    json.EndList();
  }
  json.EndObject();
}

// `set bindings CONTROL = KEYS` reads as the settings file's line would ("shield = Ctrl or
// Up"), and `set padBindings CONTROL = INPUTS` as the file's "gamepad CONTROL = INPUTS"
// would ("thrust = B or right trigger"), as a recording's lines do.
bool SetBindings(Game& game, const char* text, ScriptError& error) {
  // The text holds a control and its keys rather than a bare value, so it goes to the settings'
  // line reader whole, without the one-word check of ReadValue.
  return ReadBindingLine(text, game.settings, error);
}

bool SetPadBindings(Game& game, const char* text, ScriptError& error) {
  return ReadPadBindingLine(text, game.settings, error);
}

// The leading gamepad's slot (-1: none) and how many are connected.
void WritePadLeader(JsonWriter& json, const Game& game) {
  json.Integer(game.pad.Leader());
}
bool SetPadLeader(Game& game, const char* text, ScriptError& error) {
  int64_t pad = 0;
  // Starts at 0, so the -1 that the dump shows for no leader cannot be set.
  if (!ParseInteger(text, 0, kPadSlotCount - 1, &pad, error)) return false;
  game.pad.Lead(static_cast<int32_t>(pad));
  return true;
}
void WritePadCount(JsonWriter& json, const Game& game) {
  json.Integer(game.pad.Connected());
}
bool SetPadCount(Game&, const char*, ScriptError& error) {
  // Refuses whatever is given and names the commands that do change the count. The field can be
  // read but not set.
  return Fail(error, "the count follows the gamepads plugged in: `pad plug` and `pad unplug`");
}
void WritePadDefaultButtons(JsonWriter& json, const Game& game) {
  json.Flag(game.pad.DefaultButtons());
}
bool SetPadDefaultButtons(Game&, const char*, ScriptError& error) {
  // Also a field for reading only: the setter fails for every text and says where the value comes
  // from.
  return Fail(error, "a gamepad plays on the default mapping as the platform found it");
}

}  // namespace

// The names here are the ones scripts use, and a lookup returns the first match, so they must be
// unique. A value that the game uses as an index or array count belongs in a bounded row; a plain
// GameMember row limits a number by its kind and type alone.
const GameField kGameFields[] = {
    GameMember<&Game::screen, &Screen::mode>("mode"),
    BoundedGameMember<&Game::screen, &Screen::attractPage, 0, kAttractPageCount - 1>("attractPage"),
    GameMember<&Game::screen, &Screen::introPending>("introPending"),
    GameMember<&Game::clock, &Clock::ticks>("ticks"),
    GameMember<&Game::clock, &Clock::now>("now"),
    GameMember<&Game::clock, &Clock::lastTickTime>("lastTickTime"),
    GameMember<&Game::clock, &Clock::fps>("fps"),
    GameMember<&Game::clock, &Clock::fpsSampleTime>("fpsSampleTime"),
    GameMember<&Game::clock, &Clock::framesSinceSample>("framesSinceSample"),
    GameMember<&Game::player, &Player::score>("score"),
    GameMember<&Game::player, &Player::scoreMultiplier>("scoreMultiplier"),
    GameMember<&Game::player, &Player::lives>("lives"),
    GameMember<&Game::player, &Player::level>("level"),
    GameMember<&Game::player, &Player::lastSeenScore>("lastSeenScore"),
    GameMember<&Game::player, &Player::powerBits, ValueKind::AnyInteger>("powerBits"),
    GameMember<&Game::player, &Player::shieldEnergy>("shieldEnergy"),
    GameMember<&Game::player, &Player::fireCooldown>("fireCooldown"),
    GameMember<&Game::player, &Player::controlBits>("controlBits"),
    GameMember<&Game::view, &View::roll>("roll"),
    GameMember<&Game::view, &View::viewWidth, ValueKind::ViewExtent>("vw"),
    GameMember<&Game::view, &View::viewHeight, ValueKind::ViewExtent>("vh"),
    GameMember<&Game::view, &View::viewHalfWidth, ValueKind::ViewExtent>("vwHalf"),
    GameMember<&Game::view, &View::viewHalfHeight, ValueKind::ViewExtent>("vhHalf"),
    GameMember<&Game::view, &View::fade>("fade"),
    GameMember<&Game::view, &View::cameraX, ValueKind::PositionX>("cameraX"),
    GameMember<&Game::view, &View::cameraY, ValueKind::PositionY>("cameraY"),
    GameMember<&Game::view, &View::cameraXBeforeTick, ValueKind::PositionX>("cameraXBeforeTick"),
    GameMember<&Game::view, &View::cameraYBeforeTick, ValueKind::PositionY>("cameraYBeforeTick"),
    GameMember<&Game::view, &View::cameraXAfterTick, ValueKind::PositionX>("cameraXAfterTick"),
    GameMember<&Game::view, &View::cameraYAfterTick, ValueKind::PositionY>("cameraYAfterTick"),
    GameMember<&Game::view, &View::worldWidth, ValueKind::WorldEdge>("worldWidth"),
    GameMember<&Game::view, &View::worldHeight, ValueKind::WorldEdge>("worldHeight"),
    GameMember<&Game::view, &View::worldHalfWidth, ValueKind::WorldEdge>("worldHalfWidth"),
    GameMember<&Game::view, &View::worldHalfHeight, ValueKind::WorldEdge>("worldHalfHeight"),
    GameMember<&Game::view, &View::viewRadius>("viewRadius"),
    GameMember<&Game::view, &View::viewportWidth, ValueKind::WindowEdge>("viewportWidth"),
    GameMember<&Game::view, &View::viewportHeight, ValueKind::WindowEdge>("viewportHeight"),
    GameMember<&Game::view, &View::hudHalfWidth, ValueKind::ViewExtent>("hudHalfWidth"),
    GameMember<&Game::view, &View::hudHalfHeight, ValueKind::ViewExtent>("hudHalfHeight"),
    GameMember<&Game::screen, &Screen::showDebug>("showDebug"),
    BoundedGameMember<&Game::hall, &HallOfGromble::chosenRow, kNoHighlightRow, kHighScoreRows - 1>(
        "chosenRow"),
    OnOffField<&Settings::smoothMotion>("smoothMotion"),
    GameMember<&Game::messages, &Messages::status>("statusMessage"),
    GameMember<&Game::messages, &Messages::center>("centerMessage"),
    BoundedGameMember<&Game::pool, &SpritePool::slotsUsed, 0, kPoolSize>("spriteSlotsUsed"),
    BoundedGameMember<&Game::pool, &SpritePool::liveSprites, 0, kPoolSize>("liveSprites"),
    {"sparkCount", &WriteSparkCount, &SetSparkCount},
    {"burstCount", &WriteBurstCount, &SetBurstCount},
    {"popupCount", &WritePopupCount, &SetPopupCount},
    LiveCountField<kDrifterCount>("drifterCount"),
    LiveCountField<kToasterCount>("class19Count"),
    LiveCountField<kMixerCount>("class23Count"),
    LiveCountField<kPickupCount>("pickupCount"),
    GameMember<&Game::director, &Director::drifterCap, ValueKind::AnyInteger>("drifterCap"),
    GameMember<&Game::director, &Director::swarmChance, ValueKind::AnyInteger>("swarmChance"),
    GameMember<&Game::director, &Director::pickupChance, ValueKind::AnyInteger>("pickupChance"),
    GameMember<&Game::director, &Director::specialChance, ValueKind::AnyInteger>("specialChance"),
    GameSlot<&Game::player, &Player::ship>("player"),
    GameSlot<&Game::player, &Player::shield>("shield"),
    {"backgroundKind", &WriteBackgroundKind, &SetBackgroundKind},
    {"glReady", &WriteGlReady, &SetGlReady},
    GameMember<&Game::clock, &Clock::paused>("paused"),
    GameMember<&Game::clock, &Clock::pauseClock>("pauseClock"),
    {"volume", &WriteVolume, &SetVolumeField},
    GameMember<&Game::messages, &Messages::volumeShownUntil>("volumeMessageUntil"),
    GameMember<&Game::messages, &Messages::statusUnderVolume>("statusUnderVolume"),
    {"startIn", &WriteStartIn, &SetStartIn},
    {"bindings", &WriteBindings, &SetBindings},
    GameMember<&Game::options, &OptionsPage::open>("optionsOpen"),
    BoundedGameMember<&Game::options, &OptionsPage::line, 0, kOptionsLineCount - 1>("optionsLine"),
    BoundedGameMember<&Game::options, &OptionsPage::wait, kOptionsChoosing, kOptionsAwaitingKey>(
        "optionsWait"),
    {"padName", &WritePadName, &SetPadName},
    {"padHeld", &WritePadHeld, &SetPadHeld},
    OnOffField<&Settings::stereo>("stereo"),
    {"padBindings", &WritePadBindings, &SetPadBindings},
    {"padLeader", &WritePadLeader, &SetPadLeader},
    {"padCount", &WritePadCount, &SetPadCount},
    {"padDefaultButtons", &WritePadDefaultButtons, &SetPadDefaultButtons},
    GameMember<&Game::screen, &Screen::debugKeys>("debugKeys"),
    GameMember<&Game::screen, &Screen::escapeQuits>("escapeQuits"),
    GameMember<&Game::screen, &Screen::quitAfterNameEntry>("quitAfterNameEntry"),
    GameMember<&Game::screen, &Screen::quitRequested>("quitRequested"),
    GameMember<&Game::screen, &Screen::demo>("demo"),
    GameMember<&Game::clock, &Clock::pauseNote>("pauseNote"),
    GameMember<&Game::options, &OptionsPage::refusedKey>("optionsRefusedKey"),
    {"padUsedLast", &WritePadUsedLast, &SetPadUsedLast},
    {"lastName", &WriteLastName, &SetLastName},
    BoundedGameMember<&Game::settings, &Settings::display, kDisplayWithWindow, kMostDisplays>(
        "display"),
    BoundedGameMember<&Game::settings, &Settings::vsync, kVsyncOff, kVsyncCount - 1>("vsync"),
    BoundedGameMember<&Game::settings, &Settings::windowX, -kFarthestWindowCorner,
                      kFarthestWindowCorner>("windowPlaceX"),
    BoundedGameMember<&Game::settings, &Settings::windowY, -kFarthestWindowCorner,
                      kFarthestWindowCorner>("windowPlaceY"),
    BoundedGameMember<&Game::settings, &Settings::windowWidth, kNoWindowPlace, kLargestWindowEdge>(
        "windowPlaceWidth"),
    BoundedGameMember<&Game::settings, &Settings::windowHeight, kNoWindowPlace, kLargestWindowEdge>(
        "windowPlaceHeight"),
    BoundedGameMember<&Game::desktop, &Desktop::displayCount, 0, kMostDisplays>("displayCount"),
    BoundedGameMember<&Game::desktop, &Desktop::windowDisplay, 0, kMostDisplays - 1>(
        "windowDisplay"),
    GameMember<&Game::desktop, &Desktop::adaptiveVsync>("adaptiveVsync"),
    {"replayMarks", &WriteReplayMarks, &SetReplayMarks},
};
// Worked out from the array, so adding a row needs no other change.
const int kGameFieldCount = static_cast<int>(sizeof kGameFields / sizeof kGameFields[0]);

// These fields are set on one sprite at a time, with the Game at hand for reading values. classId
// and frame have their own setters because each carries another member along with it.
const SpriteField kSpriteFields[] = {
    {"classId", &WriteSpriteMember<&Sprite::classId>, &SetSpriteClassId},
    SpriteMember<&Sprite::active>("active"),
    SpriteMember<&Sprite::visible>("visible"),
    SpriteMember<&Sprite::x, ValueKind::PositionX>("x"),
    SpriteMember<&Sprite::y, ValueKind::PositionY>("y"),
    SpriteMember<&Sprite::vx, ValueKind::SpeedX>("vx"),
    SpriteMember<&Sprite::vy, ValueKind::SpeedY>("vy"),
    SpriteMember<&Sprite::halfSize, ValueKind::ViewExtent>("halfSize"),
    SpriteMember<&Sprite::hitScale>("hitScale"),
    SpriteMember<&Sprite::angle>("angle"),
    {"frame", &WriteSpriteMember<&Sprite::frame>, &SetSpriteFrame},
    SpriteMember<&Sprite::state>("state"),
    SpriteMember<&Sprite::stateTicks>("stateTicks"),
    BoundedSpriteMember<&Sprite::thrustLevel, 0, kHighestThrustLevel>("thrustLevel"),
    SpriteMember<&Sprite::timer>("timer"),
    BoundedSpriteMember<&Sprite::heading, 0, kDirectionCount - 1>("heading"),
    SpriteMember<&Sprite::tickCounter>("tickCounter"),
    SpriteMember<&Sprite::ticksPerFrame>("ticksPerFrame"),
    SpriteMember<&Sprite::hitPoints>("hitPoints"),
    SpriteMember<&Sprite::hitsTaken>("hitsTaken"),
    SpriteMember<&Sprite::red>("red"),
    SpriteMember<&Sprite::green>("green"),
    SpriteMember<&Sprite::blue>("blue"),
    SpriteMember<&Sprite::alpha>("alpha"),
    SpriteMember<&Sprite::scaleFactor>("scaleFactor"),
    SpriteMember<&Sprite::fadeFactor>("fadeFactor"),
    SpriteMember<&Sprite::hitMask, ValueKind::AnyInteger>("hitMask"),
};
const int kSpriteFieldCount = static_cast<int>(sizeof kSpriteFields / sizeof kSpriteFields[0]);

namespace {

// Fields the game now calls by other names: `set` takes either name; the dump keeps the
// name scripts have always read.
struct FieldAlias {
  const char* alias;
  // Must be the name of a row in kGameFields; aliases are not followed a second time.
  const char* name;
};
constexpr FieldAlias kGameFieldAliases[] = {
    {"viewWidth", "vw"},
    {"viewHeight", "vh"},
    {"viewHalfWidth", "vwHalf"},
    {"viewHalfHeight", "vhHalf"},
    {"toasterCount", "class19Count"},
    {"mixerCount", "class23Count"},
};

// Searches the table alone, without aliases, so that FindGameField can use it for both of its
// steps. Returns null when nothing matches.
const GameField* FindGameFieldNamed(const char* name) {
  for (const GameField& field : kGameFields) {
    if (strcmp(field.name, name) == 0) return &field;
  }
  return nullptr;
}

}  // namespace

const GameField* FindGameField(const char* name) {
  // Real field names come first, so an alias cannot hide one. "toasterCount" has no row, is found
  // among the aliases and leads to the row "class19Count".
  const GameField* field = FindGameFieldNamed(name);
  if (field != nullptr) return field;
  for (const FieldAlias& alias : kGameFieldAliases) {
    if (strcmp(alias.alias, name) == 0) return FindGameFieldNamed(alias.name);
  }
  return nullptr;
}

// Sprite fields have no aliases, so one pass over the table is enough. The result points into the
// table itself and stays valid for the whole run; it is null for an unknown name.
const SpriteField* FindSpriteField(const char* name) {
  for (const SpriteField& field : kSpriteFields) {
    if (strcmp(field.name, name) == 0) return &field;
  }
  return nullptr;
}

int32_t SlotOf(const Game& game, const Sprite* sprite) {
  if (sprite == nullptr) return kNoSlot;
  // std::less orders pointers consistently even when they belong to different arrays, which the
  // plain < operator does not promise.
  std::less<const Sprite*> before;
  const Sprite* first = &game.pool.sprites[0];
  const Sprite* end = first + kPoolSize;
  // A sprite kept outside the pool counts as having no slot. The end is one past the last sprite
  // and is itself outside.
  if (before(sprite, first) || !before(sprite, end)) return kNoSlot;
  // Subtracting pointers is defined just within one array, so this has to follow the range check.
  return static_cast<int32_t>(sprite - first);
}

bool ParseSlot(const char* text, int32_t* slot, ScriptError& error) {
  // Unlike SetGameSlot, this does not accept -1: the caller needs a real slot, from 0 to kPoolSize
  // - 1.
  int64_t value = 0;
  if (!ParseInteger(text, 0, kPoolSize - 1, &value, error)) return false;
  *slot = static_cast<int32_t>(value);
  return true;
}

// A class goes by the name of its row of the class table.
bool ParseClass(const char* text, int32_t* classId, ScriptError& error) {
  // Names are tried before numbers, so a class whose name looked like a number would be found by
  // its name.
  for (int32_t id = 0; id < kClassCount; ++id) {
    if (strcmp(text, spriteClasses[id].name) == 0) {
      *classId = id;
      return true;
    }
  }
  int64_t value = 0;
  if (!ParseInteger(text, 0, kClassCount - 1, &value, error)) {
    // Replaces the number parser's reason, since the text may well have been a misspelt class
    // name. The same message covers a number outside the table.
    return Fail(error, "'%s' is not a sprite class", text);
  }
  *classId = static_cast<int32_t>(value);
  return true;
}

const char* ClassName(int32_t classId) {
  // The id is checked before it is used as an index, so a bad one gives "?" instead of reading
  // beyond the class table.
  if (classId < 0 || classId >= kClassCount) return "?";
  return spriteClasses[classId].name;
}

const char* ModeName(GameMode mode) {
  for (const ModeNameRow& row : kModeNames) {
    if (row.mode == mode) return row.name;
  }
  // Reached when the value is none of the listed modes, so the result is never null and can be
  // printed as it is.
  return "?";
}
