#pragma once
// The keys of a script by name: the names `key` and `type` take ("SPACE", "LEFT", a
// letter or a digit), the platform's names behind them, and back from the game's
// virtual-key codes to the names a recording writes; and the gamepad's inputs as a
// recording writes them.

#include "game/pad.h"

constexpr int kScriptKeyNameCapacity = 16;

// How a recording writes each of the game's pad inputs, as the `pad N` line that gives it
// again on a virtual gamepad of the same kind: `pad N NAME PRESSED` presses it and
// `pad N NAME RELEASED` lets it go (a button "down" and "up"; an axis moved to where it
// presses the input, and back to its middle). A known gamepad's by the platform's names
// of its buttons and axes; one of no known layout's by their numbers, as the default
// mapping takes them.
struct PadInputLine {
  const char* name;  // the platform's name of the button, the hat's direction or the axis
  const char* pressed;
  const char* released;
};
extern const PadInputLine kKnownPadLines[kPadInputCount];
extern const PadInputLine kUnknownPadLines[kPadInputCount];
// Whether `pad N NAME VALUE` is a line a recording writes.
bool IsRecordedPadLine(const char* name, const char* value);

// The platform's name of a key named as scripts name it (a letter or a digit is its own
// name, in capitals, written into `single`); false for a name scripts do not use.
bool PlatformKeyName(const char* name, char (&single)[2], const char** platformName);

// The script's name of a virtual-key code: the name whose platform key the platform
// maps to exactly that code, or else the code itself in digits (which `key` takes past
// the platform's key map). Either way `key` brings the same code back.
void ScriptKeyName(int key, char (&name)[kScriptKeyNameCapacity]);
