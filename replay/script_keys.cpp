/*
 * Translates key names and gamepad inputs between scripts, the platform and the game by searching
 * small constant tables. The key table is read both ways: PlatformKeyName goes from script name to
 * platform name, and ScriptKeyName tries each platform name until one maps to the wanted code. A
 * new row there therefore serves both directions.
 */
#include "replay/script_keys.h"

#include <strings.h>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/keys.h"

namespace {

struct KeyNameRow {
  const char* scriptName;
  const char* platformName;
};

// The keys by the names scripts use, and the platform's names for them.
constexpr KeyNameRow kKeyNames[] = {
    {"SPACE", "Space"},      {"LEFT", "Left"},
    {"RIGHT", "Right"},      {"UP", "Up"},
    {"DOWN", "Down"},        {"SHIFT", "Left Shift"},
    {"CTRL", "Left Ctrl"},   {"ALT", "Left Alt"},
    {"ENTER", "Return"},     {"BACKSPACE", "Backspace"},
    {"ESC", "Escape"},       {"F1", "F1"},
    {"LBRACKET", "["},       {"RBRACKET", "]"},
    {"KP_PLUS", "Keypad +"}, {"KP_MINUS", "Keypad -"},
    {"TAB", "Tab"},
};

constexpr char kLetterAndDigitKeys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

// In the order of PadInput.
const PadInputLine kKnownPadLines[kPadInputCount] = {
    {"a", "down", "up"},       {"b", "down", "up"},       {"x", "down", "up"},
    {"y", "down", "up"},       {"back", "down", "up"},    {"start", "down", "up"},
    {"dpup", "down", "up"},    {"dpdown", "down", "up"},  {"dpleft", "down", "up"},
    {"dpright", "down", "up"}, {"lefttrigger", "1", "0"}, {"righttrigger", "1", "0"},
    {"leftx", "-1", "0"},      {"leftx", "1", "0"},       {"lefty", "-1", "0"},
    {"lefty", "1", "0"},
};
// The default mapping: buttons 0 to 7 are A, B, X, Start, Y, Back and the triggers,
// hat 0 the d-pad, axes 0 and 1 the left stick.
const PadInputLine kUnknownPadLines[kPadInputCount] = {
    {"b0", "down", "up"},   {"b1", "down", "up"},   {"b2", "down", "up"},   {"b4", "down", "up"},
    {"b5", "down", "up"},   {"b3", "down", "up"},   {"h0.1", "down", "up"}, {"h0.4", "down", "up"},
    {"h0.8", "down", "up"}, {"h0.2", "down", "up"}, {"b6", "down", "up"},   {"b7", "down", "up"},
    {"a0", "-1", "0"},      {"a0", "1", "0"},       {"a1", "-1", "0"},      {"a1", "1", "0"},
};

// The comparison is exact, so "1.0" does not match "1". An axis has one row for each direction, so
// a value that misses in one row must not end the search: "leftx" with "1" fails on the row with
// "-1" and "0" and matches the next.
bool IsRecordedPadLine(const char* name, const char* value) {
  for (const auto* table : {kKnownPadLines, kUnknownPadLines}) {
    for (int input = 0; input < kPadInputCount; ++input) {
      const PadInputLine& row = table[input];
      if (strcmp(row.name, name) != 0) continue;
      if (strcmp(row.pressed, value) == 0 || strcmp(row.released, value) == 0) return true;
    }
  }
  return false;
}

// For a letter or digit, platformName points into the caller's `single`, so it is good only as
// long as that array is. "q" gives "Q", while "esc" is found in the table, whatever its case, and
// gives "Escape".
bool PlatformKeyName(const char* name, char (&single)[2], const char** platformName) {
  // An empty name fails the first test and finds no row in the table. The casts matter because
  // isalnum and toupper are undefined for negative char values.
  if (name[0] != '\0' && name[1] == '\0' && isalnum(static_cast<unsigned char>(name[0]))) {
    single[0] = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
    single[1] = '\0';
    *platformName = single;
    return true;
  }
  for (const KeyNameRow& row : kKeyNames) {
    if (strcasecmp(row.scriptName, name) == 0) {
      *platformName = row.platformName;
      return true;
    }
  }
  return false;
}

// Letters and digits are tried before the table, and the first name that maps to the code wins.
void ScriptKeyName(int key, char (&name)[kScriptKeyNameCapacity]) {
  for (const char* c = kLetterAndDigitKeys; *c != '\0'; ++c) {
    const char single[2] = {*c, '\0'};
    if (VirtualKeyForKeyName(single) == key) {
      snprintf(name, sizeof name, "%s", single);
      return;
    }
  }
  for (const KeyNameRow& row : kKeyNames) {
    if (VirtualKeyForKeyName(row.platformName) == key) {
      snprintf(name, sizeof name, "%s", row.scriptName);
      return;
    }
  }
  // The longest int, "-2147483648", takes 12 bytes with its terminator, so the 16 of the buffer
  // always hold it.
  snprintf(name, sizeof name, "%d", key);
}
