#pragma once
// The controls of the ship and their keys: what each control is called, the bit it
// holds in controlBits, its keys by default and its gamepad buttons; which keys a
// player may bind, and binding them so that no two controls ever share a key.

#include <cstdint>

#include "game/keys.h"
#include "game/settings.h"

struct ControlRow {
  const char* name;  // on the options page and in the settings file
  unsigned bit;      // its kControl* bit in controlBits (game/keys.h)
  KeyBinding defaultKeys;
  const char* padButtons;  // what moves it on a gamepad, as the options page says
};

// clang-format off
inline constexpr ControlRow kControlRows[kControlActionCount] = {
    // name          bit              keys by default           gamepad
    {"turn left",  kControlLeft,   {{kKeyLeft, kNoKey}},     "d-pad left or left stick"},
    {"turn right", kControlRight,  {{kKeyRight, kNoKey}},    "d-pad right or left stick"},
    {"thrust",     kControlThrust, {{kKeyShift, kNoKey}},    "B or right trigger"},
    {"fire",       kControlFire,   {{kKeySpace, kNoKey}},    "A"},
    {"shield",     kControlShield, {{kKeyCtrl, kKeyUp}},     "X or left trigger"},
    {"stop",       kControlStop,   {{kKeyDown, kNoKey}},     "d-pad down"},
    {"pause",      kControlPause,  {{'P', kNoKey}},          "Start"},
};
// clang-format on

// A key a control may take: one the platform delivers that means nothing else in play.
// Esc and F1 belong to the window, the digits to the volume, and B, E, F, J, Q, R, the
// brackets and the keypad's + and - to their own keys.
bool IsBindableKey(int32_t key);

// The control the key is bound to, or -1.
int32_t ControlOfKey(const Settings& settings, int32_t key);

// Whether a binding is well formed: at least one key, only bindable ones, none twice.
bool IsWellFormedBinding(const KeyBinding& binding);
// Whether two controls share a key.
bool ControlsShareAKey(const Settings& settings);

// Gives `action` the keys of `binding` (well formed). A control that held one of them
// loses it; one left with no key at all takes the first free key of: the keys `action`
// had, its own default keys, the letters, every other bindable key.
void BindControl(Settings& settings, int32_t action, const KeyBinding& binding);

// "Ctrl or Up": the keys of a binding by name, into out (of `capacity` bytes).
void DescribeBinding(const KeyBinding& binding, char* out, int capacity);
