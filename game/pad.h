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

// The gamepad's part of the Game.
struct Pad {
  char name[kPadNameCapacity] = {};  // the connected gamepad's name; "" for none
  uint32_t held = 0;                 // the inputs held: bit 1 << PadInput each
};
