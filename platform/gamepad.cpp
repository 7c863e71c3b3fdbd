#include "platform/gamepad.h"

#include <SDL.h>

#include <cmath>

#include "game/pad.h"
#include "platform/gamepad_events.h"

namespace {

// The buttons the game knows, by the platform's numbers.
struct ButtonRow {
  SDL_GameControllerButton button;
  PadInput input;
};
constexpr ButtonRow kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, kPadA},
    {SDL_CONTROLLER_BUTTON_B, kPadB},
    {SDL_CONTROLLER_BUTTON_X, kPadX},
    {SDL_CONTROLLER_BUTTON_Y, kPadY},
    {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
    {SDL_CONTROLLER_BUTTON_START, kPadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadRight},
};

// An axis the game sees as up to two inputs: one below the middle, one above it. It is
// pressed past kPressedFraction of its travel and let go again inside kReleasedFraction,
// so a stick held near the edge does not chatter.
struct AxisRow {
  SDL_GameControllerAxis axis;
  int below;  // the input below the middle, or -1
  int above;
};
constexpr AxisRow kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, kPadStickLeft, kPadStickRight},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1, kPadLeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1, kPadRightTrigger},
};
constexpr int kAxisCount = static_cast<int>(sizeof kAxes / sizeof kAxes[0]);
constexpr float kPressedFraction = 0.5f;
constexpr float kReleasedFraction = 0.3f;
constexpr float kAxisTravel = 32767.0f;       // from the middle up
constexpr float kAxisTravelBelow = 32768.0f;  // from the middle down

enum AxisSide { kMiddle, kBelow, kAbove };

constexpr int kWaitingCapacity = 16;

SDL_GameController* gamepad = nullptr;
SDL_JoystickID gamepadId = -1;
AxisSide axisSides[kAxisCount] = {};
PlatformEvent waiting[kWaitingCapacity] = {};
int waitingStart = 0;
int waitingCount = 0;

// A virtual joystick's triggers read from its whole raw range: the lowest raw value is
// a trigger let go, the highest one pulled all the way.
constexpr Sint16 kRawLowest = -32768;
constexpr float kRawRange = 65535.0f;

bool IsTrigger(SDL_GameControllerAxis axis) {
  return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// The virtual gamepad's device index and its joystick, while plugged in.
int virtualDevice = -1;
SDL_Joystick* virtualJoystick = nullptr;

// A full queue drops the newest: the queue is only ever a few events deep.
void Queue(PlatformEventKind kind, int input) {
  if (waitingCount == kWaitingCapacity) return;
  waiting[(waitingStart + waitingCount) % kWaitingCapacity] = PlatformEvent{kind, input, 0, 0};
  waitingCount += 1;
}

void Press(int input, bool down) {
  if (input >= 0) Queue(down ? PlatformEventKind::PadDown : PlatformEventKind::PadUp, input);
}

bool Open(int deviceIndex) {
  if (gamepad != nullptr || !SDL_IsGameController(deviceIndex)) return false;
  gamepad = SDL_GameControllerOpen(deviceIndex);
  if (gamepad == nullptr) return false;
  gamepadId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad));
  for (AxisSide& side : axisSides) side = kMiddle;
  Queue(PlatformEventKind::PadPlugged, 0);
  return true;
}

// Lets go of whatever the gamepad held, then closes it.
void Close() {
  for (int i = 0; i < kAxisCount; ++i) {
    if (axisSides[i] == kBelow) Press(kAxes[i].below, false);
    if (axisSides[i] == kAbove) Press(kAxes[i].above, false);
    axisSides[i] = kMiddle;
  }
  SDL_GameControllerClose(gamepad);
  gamepad = nullptr;
  gamepadId = -1;
  Queue(PlatformEventKind::PadUnplugged, 0);
}

// Where an axis now stands: a side held stays held until the axis comes back inside
// the release mark; a side is taken past the press mark.
AxisSide SideOf(AxisSide was, float fraction) {
  if (was == kBelow && fraction < -kReleasedFraction) return kBelow;
  if (was == kAbove && fraction > kReleasedFraction) return kAbove;
  if (fraction <= -kPressedFraction) return kBelow;
  if (fraction >= kPressedFraction) return kAbove;
  return kMiddle;
}

}  // namespace

bool StartGamepads() {
  return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void StopGamepads() {
  if (gamepad != nullptr) SDL_GameControllerClose(gamepad);
  gamepad = nullptr;
  gamepadId = -1;
  waitingCount = 0;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

const char* GamepadName() {
  const char* name = gamepad != nullptr ? SDL_GameControllerName(gamepad) : nullptr;
  return name != nullptr ? name : "";
}

void NoteGamepadAdded(int deviceIndex) {
  Open(deviceIndex);
}

void NoteGamepadRemoved(int instanceId) {
  if (gamepad == nullptr || instanceId != gamepadId) return;
  Close();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (Open(i)) break;
  }
}

void NoteGamepadButton(int instanceId, int button, bool down) {
  if (gamepad == nullptr || instanceId != gamepadId) return;
  for (const ButtonRow& row : kButtons) {
    if (row.button == button) Press(row.input, down);
  }
}

void NoteGamepadAxis(int instanceId, int axis, int value) {
  if (gamepad == nullptr || instanceId != gamepadId) return;
  for (int i = 0; i < kAxisCount; ++i) {
    if (kAxes[i].axis != axis) continue;
    AxisSide was = axisSides[i];
    float fraction = static_cast<float>(value) / (value < 0 ? kAxisTravelBelow : kAxisTravel);
    AxisSide is = SideOf(was, fraction);
    if (is == was) return;
    if (was == kBelow) Press(kAxes[i].below, false);
    if (was == kAbove) Press(kAxes[i].above, false);
    if (is == kBelow) Press(kAxes[i].below, true);
    if (is == kAbove) Press(kAxes[i].above, true);
    axisSides[i] = is;
  }
}

bool TakeGamepadEvent(PlatformEvent* event) {
  if (waitingCount == 0) return false;
  *event = waiting[waitingStart];
  waitingStart = (waitingStart + 1) % kWaitingCapacity;
  waitingCount -= 1;
  return true;
}

bool PlugVirtualGamepad() {
  if (virtualDevice >= 0) return true;
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device < 0) return false;
  virtualJoystick = SDL_JoystickOpen(device);
  if (virtualJoystick == nullptr) {
    SDL_JoystickDetachVirtual(device);
    return false;
  }
  virtualDevice = device;
  SDL_JoystickSetVirtualAxis(virtualJoystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kRawLowest);
  SDL_JoystickSetVirtualAxis(virtualJoystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kRawLowest);
  return true;
}

bool UnplugVirtualGamepad() {
  if (virtualDevice < 0) return false;
  SDL_JoystickClose(virtualJoystick);
  virtualJoystick = nullptr;
  bool detached = SDL_JoystickDetachVirtual(virtualDevice) == 0;
  virtualDevice = -1;
  return detached;
}

bool SetVirtualPadButton(const char* button, bool down) {
  if (virtualJoystick == nullptr || button == nullptr) return false;
  SDL_GameControllerButton which = SDL_GameControllerGetButtonFromString(button);
  if (which == SDL_CONTROLLER_BUTTON_INVALID) return false;
  return SDL_JoystickSetVirtualButton(virtualJoystick, which, down ? 1 : 0) == 0;
}

bool SetVirtualPadAxis(const char* axis, float value) {
  if (virtualJoystick == nullptr || axis == nullptr || !std::isfinite(value)) return false;
  SDL_GameControllerAxis which = SDL_GameControllerGetAxisFromString(axis);
  if (which == SDL_CONTROLLER_AXIS_INVALID) return false;
  float lowest = IsTrigger(which) ? 0.0f : -1.0f;
  float clamped = value < lowest ? lowest : (value > 1.0f ? 1.0f : value);
  float travel = clamped < 0.0f ? kAxisTravelBelow : kAxisTravel;
  long raw = IsTrigger(which) ? kRawLowest + std::lround(clamped * kRawRange)
                              : std::lround(clamped * travel);
  return SDL_JoystickSetVirtualAxis(virtualJoystick, which, static_cast<Sint16>(raw)) == 0;
}
