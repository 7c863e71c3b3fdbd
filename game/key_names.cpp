/*
 * Translates key codes to names and back by scanning one table from the top, so a name written by
 * one function reads back through the other as long as no code or name stands in two rows.
 */
#include "game/key_names.h"

#include <cstring>

#include "game/keys.h"

namespace {

struct KeyNameRow {
  int32_t key;
  // A string literal, so the pointer KeyName hands out stays good for the whole run.
  const char* name;
};

// Every key the platform delivers, but Alt, which never reaches the game.
constexpr KeyNameRow kKeyNames[] = {
    {kKeySpace, "Space"},
    {kKeyEnter, "Enter"},
    {kKeyBackspace, "Backspace"},
    {kKeyTab, "Tab"},
    {kKeyEsc, "Esc"},
    {kKeyF1, "F1"},
    {kKeyLeft, "Left"},
    {kKeyRight, "Right"},
    {kKeyUp, "Up"},
    {kKeyDown, "Down"},
    {kKeyShift, "Shift"},
    {kKeyCtrl, "Ctrl"},
    {kKeyLeftBracket, "["},
    {kKeyRightBracket, "]"},
    {kKeyNumpadPlus, "Keypad +"},
    {kKeyNumpadMinus, "Keypad -"},
    {'A', "A"},
    {'B', "B"},
    {'C', "C"},
    {'D', "D"},
    {'E', "E"},
    {'F', "F"},
    {'G', "G"},
    {'H', "H"},
    {'I', "I"},
    {'J', "J"},
    {'K', "K"},
    {'L', "L"},
    {'M', "M"},
    {'N', "N"},
    {'O', "O"},
    {'P', "P"},
    {'Q', "Q"},
    {'R', "R"},
    {'S', "S"},
    {'T', "T"},
    {'U', "U"},
    {'V', "V"},
    {'W', "W"},
    {'X', "X"},
    {'Y', "Y"},
    {'Z', "Z"},
    {'0', "0"},
    {'1', "1"},
    {'2', "2"},
    {'3', "3"},
    {'4', "4"},
    {'5', "5"},
    {'6', "6"},
    {'7', "7"},
    {'8', "8"},
    {'9', "9"},
};

}  // namespace

const char* KeyName(int32_t key) {
  for (const KeyNameRow& row : kKeyNames) {
    if (row.key == key) return row.name;
  }
  // Codes 91 and 93 end here too: only 219 and 221 carry the bracket names.
  return nullptr;
}

int32_t KeyNamed(const char* text, size_t length) {
  for (const KeyNameRow& row : kKeyNames) {
    // Lengths are compared first, so text needs no terminator and memcmp stays inside both
    // strings: "F" with length 1 passes over "F1" and finds the letter.
    if (std::strlen(row.name) == length && std::memcmp(row.name, text, length) == 0) {
      return row.key;
    }
  }
  return kNoKey;
}
