#pragma once
// The controls of the ship, their keys and their gamepad inputs: what each control is
// called, the bit it holds in controlBits, its keys and its gamepad inputs by default;
// which keys and inputs a player may bind, and binding them so that no two controls
// ever share a key or an input.

#include <cstdint>

#include "game/keys.h"
#include "game/pad.h"
#include "game/settings.h"

struct ControlRow {
  const char* name;  // on the options page and in the settings file
  unsigned bit;      // its kControl* bit in controlBits (game/keys.h)
  KeyBinding defaultKeys;
  const char* padKey;  // its gamepad inputs' key in the settings file
  PadBinding defaultPadInputs;
};

// clang-format off
inline constexpr ControlRow kControlRows[kControlActionCount] = {
    // name          bit              keys by default        settings key for the pad  gamepad by default
    {"turn left",  kControlLeft,   {{kKeyLeft, kNoKey}},  "gamepad turn left",  {{kPadLeft, kPadStickLeft}}},
    {"turn right", kControlRight,  {{kKeyRight, kNoKey}}, "gamepad turn right", {{kPadRight, kPadStickRight}}},
    {"thrust",     kControlThrust, {{kKeyShift, kNoKey}}, "gamepad thrust",     {{kPadB, kPadRightTrigger}}},
    {"fire",       kControlFire,   {{kKeySpace, kNoKey}}, "gamepad fire",       {{kPadA, kNoPadInput}}},
    {"shield",     kControlShield, {{kKeyCtrl, kKeyUp}},  "gamepad shield",     {{kPadX, kPadLeftTrigger}}},
    {"stop",       kControlStop,   {{kKeyDown, kNoKey}},  "gamepad stop",       {{kPadDown, kNoPadInput}}},
    {"pause",      kControlPause,  {{'P', kNoKey}},       "gamepad pause",      {{kPadStart, kNoPadInput}}},
};
// clang-format on

// A key a control may take, in the settings file and on the options page: one the
// platform delivers that means nothing else in play. Esc and F1 belong to the window,
// the digits to the volume, Q to ending a game, Tab to the desktop, and the keypad's + and
// - to the debug keys' zoom.
bool IsBindableKey(int32_t key);
// A gamepad input a control may take: any but Back, which the game keeps for itself.
bool IsBindablePadInput(int32_t input);
// F, E, B, J, R, the brackets and the keypad's + and -: they act only while the debug
// keys are on (vorplen --debug).
bool IsDebugKey(int32_t key);
// Whether the options page binds the key now: a bindable key, but none of the debug keys
// while they are on.
bool MayBindKey(int32_t key, bool debugKeys);

// The control the key (the gamepad input) is bound to, or -1.
int32_t ControlOfKey(const Settings& settings, int32_t key);
int32_t ControlOfPadInput(const Settings& settings, int32_t input);

// Whether a binding is well formed: at least one key (input), only bindable ones, none
// twice.
bool IsWellFormedBinding(const KeyBinding& binding);
bool IsWellFormedBinding(const PadBinding& binding);
// Whether two controls share a key; a gamepad input.
bool ControlsShareAKey(const Settings& settings);
bool ControlsShareAPadInput(const Settings& settings);

// Gives `action` the keys (the gamepad inputs) of `binding` (well formed). A control
// that held one of them loses it; one left with none at all takes the first free one
// of: those `action` had, its own defaults, the letters (for keys), every other
// bindable one.
void BindControl(Settings& settings, int32_t action, const KeyBinding& binding);
void BindControl(Settings& settings, int32_t action, const PadBinding& binding);

// "Ctrl or Up", "B or right trigger": the keys (gamepad inputs) of a binding by name,
// into out (of `capacity` bytes).
void DescribeBinding(const KeyBinding& binding, char* out, int capacity);
void DescribeBinding(const PadBinding& binding, char* out, int capacity);
