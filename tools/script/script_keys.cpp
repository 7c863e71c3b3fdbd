/*
 * Translates key names both ways between scripts and the platform, with one table serving both
 * directions. PlatformKeyName turns a script's word into the platform's name; ScriptKeyName starts
 * from a virtual-key code and asks the platform's map about one known name after another until one
 * gives that code.
 */
#include "tools/script/script_keys.h"

#include <strings.h>
#include <cctype>
#include <cstdio>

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

bool PlatformKeyName(const char* name, char (&single)[2], const char** platformName) {
  // A lone letter or digit has no table row: "a" becomes "A". The result then points into the
  // caller's `single`, so it lasts only as long as that array.
  if (name[0] != '\0' && name[1] == '\0' && isalnum(static_cast<unsigned char>(name[0]))) {
    single[0] = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
    single[1] = '\0';
    *platformName = single;
    return true;
  }
  // Case is ignored here too, so "space" finds SPACE.
  for (const KeyNameRow& row : kKeyNames) {
    if (strcasecmp(row.scriptName, name) == 0) {
      *platformName = row.platformName;
      return true;
    }
  }
  return false;
}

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
  // The longest int, "-2147483648", takes 12 bytes with its terminator, within the 16.
  snprintf(name, sizeof name, "%d", key);
}
