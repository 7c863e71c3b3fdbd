#pragma once
// The gamepads, through the platform's game-controller layer, with hot-plug: every
// gamepad connected, up to kPadSlotCount at once, each in a slot of its own. Their
// buttons, their left sticks' axes and their triggers reach the program as the game's
// pad inputs (game/pad.h), pressed and released, through the window's events. A
// joystick the layer knows no layout of plays on a default mapping: its first two axes
// are the left stick, its first hat the d-pad, and its first buttons A, B, X, Start, Y,
// Back and the left and right triggers, in that order.

#include "game/pad.h"

// The file of extra layouts beside the settings: SDL's own format, one gamepad a line.
constexpr const char* kGamepadMappingsFileName = "gamecontrollerdb.txt";

// Starts the game-controller layer; false when it cannot start (then no gamepad is
// ever seen). The layer reads the layouts of SDL_GAMECONTROLLERCONFIG itself; those of
// the file at mappingsPath (null or "" for none) are added, a file that is missing being
// no fault, and one that cannot be read, or holds no layout for this platform, said on
// stderr. Gamepads already plugged in arrive as plug events.
bool StartGamepads(const char* mappingsPath);
void StopGamepads();

// Whether the gamepads plugged into the machine are used (they are unless told
// otherwise). A scripted game (a script, a demo, a recording) hears only the virtual
// gamepads its script plugs in, so a pad at the machine cannot change the game it
// replays. Called before StartGamepads.
void HearSystemGamepads(bool heard);

// The name of the gamepad in a slot, or "" when there is none.
const char* GamepadName(int pad);
// Whether the gamepad in a slot plays on the default mapping of an unknown joystick.
bool GamepadHasDefaultButtons(int pad);

// Gamepads without hardware, as the platform's virtual joysticks, for drivers and tests,
// numbered from 1 in the order they were plugged (up to kVirtualPadCount at once). A
// known one is a game controller the layer knows; an unknown one is a plain joystick of
// two axes, one hat and eight buttons, which plays on the default mapping. A known one's
// buttons and axes are named as the platform names them ("a", "start", "dpdown",
// "leftx", "righttrigger"); any one's are named by number as well, "b0", "a1" and
// "h0.4" (hat 0's down: its directions are 1 up, 2 right, 4 down and 8 left). An axis
// value runs from -1 to 1 (a known trigger's from 0 to 1). Each returns false when the
// platform refuses, no such pad is plugged in, or it has no such button or axis.
constexpr int kVirtualPadCount = kPadSlotCount;  // a recording of every pad heard replays
// The new pad's number, or 0 when none could be plugged.
int PlugVirtualGamepad(bool known);
bool UnplugVirtualGamepad(int number);
bool SetVirtualPadButton(int number, const char* button, bool down);
bool SetVirtualPadAxis(int number, const char* axis, float value);
