#pragma once
// The settings file:
//
//   vorplen settings 1
//   volume = 7
//   start in = ask
//   smooth motion = on
//   stereo = on
//   display = 0
//   vsync = on
//   window x = 4
//   window y = -12
//   window width = 1272
//   window height = 960
//   turn left = Left
//   ...
//   shield = Ctrl or Up
//   pause = P
//   gamepad turn left = d-pad left or left stick left
//   ...
//   gamepad pause = Start
//   end
//
// one setting a line, "key = value", in the order of the settings table; a control's
// keys and its gamepad inputs by name, two joined by " or ". A setting the file lacks keeps its
// default, so files written before a setting existed still read whole. A player's hand is read as
// well: spaces and tabs around the key, the '=' and the value, and a word value in any
// capitals ("Full Screen"). Reading never trusts the file: an unknown key, a key given
// twice or a value out of range is noted as damage and the line is skipped; controls
// that share a key (a gamepad input) all keep the keys (inputs) they started with.

#include <cstddef>
#include <cstdint>

#include "storage/kept_text.h"
#include "storage/settings.h"

constexpr KeptTextKind kSettingsText = {"settings", 1};

struct SettingsReading {
  Settings settings;     // what was read, defaults elsewhere
  int32_t settingsRead;  // the settings the file gave that were kept
  Damage damage;
};

// Reads a file's bytes, of any content and length, over `start` (the settings a file
// that lacks a key leaves as they are: the defaults at start-up).
void ReadSettingsText(const char* bytes, size_t size, const Settings& start,
                      SettingsReading& reading);

// Writes the settings' text into `out`; returns its length, or 0 when a value is not
// one its row allows, two controls share a key or a gamepad input, or the text does not
// fit.
size_t WriteSettingsText(const Settings& settings, char* out, size_t capacity);
