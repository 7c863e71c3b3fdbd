#pragma once
// The gamepad as the game sees it: a few inputs, each pressed or released. The platform
// turns the controller's buttons, its left stick's sideways axis and its triggers into
// these; the game routes them by mode as it does keys.

#include <cstdint>

enum PadInput : int32_t {
  kPadA,
  kPadB,
  kPadX,
  kPadY,
  kPadBack,
  kPadStart,
  kPadUp,  // the d-pad
  kPadDown,
  kPadLeft,
  kPadRight,
  kPadLeftTrigger,
  kPadRightTrigger,
  kPadStickLeft,  // the left stick pushed to the left
  kPadStickRight,
  kPadInputCount,
};

constexpr int kPadNameCapacity = 64;  // the connected gamepad's name, with its end

// The gamepad's part of the Game: its name and what it holds, as the pad's own events
// (game/pad.cpp) leave them.
class Pad {
 public:
  // The connected gamepad's name; "" for none.
  const char* Name() const { return name; }
  // The inputs held: bit 1 << PadInput each.
  uint32_t Held() const { return held; }

  // A gamepad of that name is connected (a null name is none); the name is cut at
  // its capacity.
  void Plug(const char* padName);
  // The inputs held from now on, as the pad's events or a script's `set` give them.
  void Hold(uint32_t inputs) { held = inputs; }
  // No gamepad: no name, nothing held.
  void Unplug();

 private:
  char name[kPadNameCapacity] = {};
  uint32_t held = 0;
};
