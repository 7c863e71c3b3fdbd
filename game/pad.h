#pragma once
// The gamepads as the game sees them: a few inputs, each pressed or released, on each
// of the gamepads connected. The platform turns a controller's buttons, its left
// stick's axes and its triggers into these; the game routes them by mode as it does
// keys. Every connected gamepad drives the game; the one last used leads, and the
// controls of play follow the leading gamepad alone, so two gamepads never fight over
// one control.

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
  kPadStickUp,
  kPadStickDown,
  kPadInputCount,
};

constexpr int kPadNameCapacity = 64;  // a connected gamepad's name, with its end
constexpr int32_t kPadSlotCount = 8;  // the most gamepads heard at once
constexpr int32_t kNoPad = -1;

// One connected gamepad.
struct PadSlot {
  bool connected;
  bool defaultButtons;  // a joystick of no layout the platform knew: the default mapping
  char name[kPadNameCapacity];
  uint32_t held;  // the inputs held: bit 1 << PadInput each
};

// The gamepads' part of the Game: each one's name and what it holds, and which one
// leads, as the pads' own events (game/pad.cpp) leave them.
class Pad {
 public:
  // The leading gamepad: the one last pressed, or (when that one went) the first
  // still connected; kNoPad for none.
  int32_t Leader() const { return leader; }
  // The leading gamepad's name; "" for none.
  const char* Name() const;
  // The inputs the leading gamepad holds: bit 1 << PadInput each.
  uint32_t Held() const;
  // Whether the leading gamepad plays on the default mapping.
  bool DefaultButtons() const;
  // How many gamepads are connected.
  int32_t Connected() const;
  // One gamepad; a slot out of range reads as none connected.
  const PadSlot& Slot(int32_t pad) const;
  // Whether a gamepad, not the keyboard, was the last thing pressed.
  bool UsedLast() const { return usedLast; }

  // A gamepad of that name is connected in that slot (a null name is ""); the name is
  // cut at its capacity. It leads when no other does.
  void Plug(int32_t pad, const char* padName, bool defaultButtons);
  // The first slot's gamepad, a known one, as a script names it.
  void Plug(const char* padName) { Plug(0, padName, false); }
  // The inputs a gamepad holds from now on, as its events give them.
  void Hold(int32_t pad, uint32_t inputs);
  // The inputs the leading gamepad (else the first slot's) holds, as a script's `set`
  // gives them.
  void Hold(uint32_t inputs) { Hold(leader != kNoPad ? leader : 0, inputs); }
  // The gamepad leads from now on (it was just pressed).
  void Lead(int32_t pad);
  // The gamepad went: nothing held; the lead passes to the first one still connected.
  void Unplug(int32_t pad);
  // No gamepad at all, and the keyboard is what was used last.
  void Unplug();
  // A press came from a gamepad (true) or the keyboard (false).
  void NoteUsed(bool byPad) { usedLast = byPad; }

 private:
  PadSlot slots[kPadSlotCount] = {};
  int32_t leader = kNoPad;
  bool usedLast = false;
};
