#pragma once
// The gamepad, through the platform's game-controller layer, with hot-plug: one gamepad
// at a time, the first plugged in (another takes its place when it goes). Its buttons,
// its left stick's sideways axis and its triggers reach the program as the game's pad
// inputs (game/pad.h), pressed and released, through the window's events.

// Starts the game-controller layer; false when it cannot start (then no gamepad is
// ever seen). Gamepads already plugged in arrive as plug events.
bool StartGamepads();
void StopGamepads();

// The connected gamepad's name, or "" when there is none.
const char* GamepadName();

// A gamepad without hardware, as the platform's virtual joystick, for drivers and
// tests. Buttons and axes are named as the platform names them ("a", "start", "dpdown",
// "leftx", "righttrigger"); an axis value runs from -1 to 1 (a trigger from 0 to 1).
// Each returns false when the platform refuses or knows no such name.
bool PlugVirtualGamepad();
bool UnplugVirtualGamepad();
bool SetVirtualPadButton(const char* button, bool down);
bool SetVirtualPadAxis(const char* axis, float value);
