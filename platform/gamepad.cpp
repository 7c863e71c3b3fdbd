#include "platform/gamepad.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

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
    {SDL_CONTROLLER_AXIS_LEFTY, kPadStickUp, kPadStickDown},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1, kPadLeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1, kPadRightTrigger},
};
constexpr int kAxisCount = static_cast<int>(sizeof kAxes / sizeof kAxes[0]);
constexpr float kPressedFraction = 0.5f;
constexpr float kReleasedFraction = 0.3f;
constexpr float kAxisTravel = 32767.0f;       // from the middle up
constexpr float kAxisTravelBelow = 32768.0f;  // from the middle down

enum AxisSide { kMiddle, kBelow, kAbove };

// The default mapping of a joystick the layer knows no layout of: its first two axes,
// its first hat and its first buttons, as SDL's mapping strings name them.
constexpr const char* kDefaultAxes[] = {"leftx", "lefty"};
constexpr const char* kDefaultButtons[] = {
    "a", "b", "x", "start", "y", "back", "lefttrigger", "righttrigger",
};
constexpr const char* kDefaultHat = "dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,";
constexpr int kMappingCapacity = 512;
constexpr int kGuidTextCapacity = 33;
// The bytes of a joystick's identity that hold its name's checksum: a mapping that has
// them 0 is one SDL matches whatever the checksum.
constexpr int kGuidChecksumFirst = 2;
constexpr int kGuidChecksumLast = 3;
// Joystick kinds given the default mapping, so that a replug knows it again.
constexpr int kDefaultedCapacity = 16;

constexpr int kWaitingCapacity = 64;

constexpr const char* kLayoutsUnread = "vorplen: the gamepad layouts in %s could not be read: %s\n";
constexpr off_t kLargestLayoutFile = 16 * 1024 * 1024;  // SDL's whole file is far less

// A gamepad heard, in its slot.
struct OpenPad {
  SDL_GameController* controller;  // null: the slot is free
  SDL_JoystickID id;
  bool defaultButtons;
  AxisSide axisSides[kAxisCount];
};

bool systemGamepadsHeard = true;
OpenPad pads[kPadSlotCount] = {};
SDL_JoystickGUID defaulted[kDefaultedCapacity] = {};
int defaultedCount = 0;
PlatformEvent waiting[kWaitingCapacity] = {};
int waitingStart = 0;
int waitingCount = 0;

// A virtual joystick's triggers read from its whole raw range: the lowest raw value is
// a trigger let go, the highest one pulled all the way.
constexpr Sint16 kRawLowest = -32768;
constexpr float kRawRange = 65535.0f;

// The unknown virtual joystick: two axes, eight buttons, one hat.
constexpr int kUnknownAxes = 2;
constexpr int kUnknownButtons = 8;
constexpr int kUnknownHats = 1;
constexpr int kMostHats = 4;

// A virtual gamepad, while plugged in.
struct VirtualPad {
  SDL_Joystick* joystick;  // null: none
  bool known;
  Uint8 hats[kMostHats];  // the directions held on each hat
};
VirtualPad virtualPads[kVirtualPadCount] = {};

bool IsTrigger(SDL_GameControllerAxis axis) {
  return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// A full queue drops the newest: the queue is only ever a few events deep.
void Queue(PlatformEventKind kind, int input, int pad) {
  if (waitingCount == kWaitingCapacity) return;
  PlatformEvent event = {kind, input, 0, 0};
  event.pad = pad;
  waiting[(waitingStart + waitingCount) % kWaitingCapacity] = event;
  waitingCount += 1;
}

void Press(int pad, int input, bool down) {
  if (input >= 0) Queue(down ? PlatformEventKind::PadDown : PlatformEventKind::PadUp, input, pad);
}

int SlotOf(SDL_JoystickID id) {
  for (int pad = 0; pad < kPadSlotCount; ++pad) {
    if (pads[pad].controller != nullptr && pads[pad].id == id) return pad;
  }
  return -1;
}

int FreeSlot() {
  for (int pad = 0; pad < kPadSlotCount; ++pad) {
    if (pads[pad].controller == nullptr) return pad;
  }
  return -1;
}

SDL_JoystickGUID WithoutChecksum(SDL_JoystickGUID guid) {
  for (int i = kGuidChecksumFirst; i <= kGuidChecksumLast; ++i) guid.data[i] = 0;
  return guid;
}

bool WasDefaulted(SDL_JoystickGUID guid) {
  SDL_JoystickGUID kind = WithoutChecksum(guid);
  for (int i = 0; i < defaultedCount; ++i) {
    if (std::memcmp(&defaulted[i], &kind, sizeof kind) == 0) return true;
  }
  return false;
}

// Appends text to the mapping being built; false when it does not fit.
bool Append(char (&mapping)[kMappingCapacity], const char* text) {
  size_t used = std::strlen(mapping);
  size_t length = std::strlen(text);
  if (used + length >= sizeof mapping) return false;
  std::memcpy(mapping + used, text, length + 1);
  return true;
}

// The default mapping's elements for an open joystick: an axis that rests away from
// its middle (a throttle, a pedal) is left out, as it would hold its input for ever.
bool AppendDefaultElements(char (&mapping)[kMappingCapacity], SDL_Joystick* joystick) {
  bool any = false;
  char element[32];
  int axes = SDL_JoystickNumAxes(joystick);
  for (int axis = 0; axis < axes && axis < static_cast<int>(std::size(kDefaultAxes)); ++axis) {
    Sint16 rest = 0;
    if (SDL_JoystickGetAxisInitialState(joystick, axis, &rest) == SDL_TRUE &&
        std::abs(static_cast<int>(rest)) > static_cast<int>(kPressedFraction * kAxisTravel)) {
      continue;
    }
    std::snprintf(element, sizeof element, "%s:a%d,", kDefaultAxes[axis], axis);
    any = Append(mapping, element) || any;
  }
  if (SDL_JoystickNumHats(joystick) > 0) any = Append(mapping, kDefaultHat) || any;
  int buttons = SDL_JoystickNumButtons(joystick);
  for (int button = 0; button < buttons && button < static_cast<int>(std::size(kDefaultButtons));
       ++button) {
    std::snprintf(element, sizeof element, "%s:b%d,", kDefaultButtons[button], button);
    any = Append(mapping, element) || any;
  }
  return any;
}

// Gives a joystick the layer knows no layout of the default mapping, by its kind (its
// identity without its name's checksum) and its own name; true when it is then a game
// controller.
bool GiveDefaultMapping(int deviceIndex) {
  SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
  if (joystick == nullptr) return false;
  SDL_JoystickGUID kind = WithoutChecksum(SDL_JoystickGetGUID(joystick));
  char mapping[kMappingCapacity] = {};
  char guidText[kGuidTextCapacity] = {};
  SDL_JoystickGetGUIDString(kind, guidText, sizeof guidText);
  char name[kPadNameCapacity] = {};
  const char* own = SDL_JoystickName(joystick);
  std::snprintf(name, sizeof name, "%s", own != nullptr && own[0] != '\0' ? own : "Joystick");
  for (char& c : name) {
    if (c == ',') c = ' ';  // a comma would end the name in the mapping
  }
  bool built = Append(mapping, guidText) && Append(mapping, ",") && Append(mapping, name) &&
               Append(mapping, ",") && AppendDefaultElements(mapping, joystick);
  SDL_JoystickClose(joystick);
  if (!built || SDL_GameControllerAddMapping(mapping) < 0) return false;
  if (!WasDefaulted(kind) && defaultedCount < kDefaultedCapacity) {
    defaulted[defaultedCount++] = kind;
  }
  return SDL_IsGameController(deviceIndex) == SDL_TRUE;
}

// Opens a joystick as a gamepad in a free slot, once; false when it is open already,
// no slot is free, or it cannot play.
bool Open(int deviceIndex) {
  if (deviceIndex < 0 || deviceIndex >= SDL_NumJoysticks()) return false;
  if (!systemGamepadsHeard && SDL_JoystickIsVirtual(deviceIndex) == SDL_FALSE) return false;
  if (SlotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return false;
  int pad = FreeSlot();
  if (pad < 0) return false;
  if (SDL_IsGameController(deviceIndex) != SDL_TRUE && !GiveDefaultMapping(deviceIndex)) {
    return false;
  }
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return false;
  SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
  pads[pad] = OpenPad{controller,
                      SDL_JoystickInstanceID(joystick),
                      WasDefaulted(SDL_JoystickGetGUID(joystick)),
                      {}};
  Queue(PlatformEventKind::PadPlugged, 0, pad);
  return true;
}

// Lets go of whatever the gamepad held, then closes it.
void Close(int pad) {
  OpenPad& open = pads[pad];
  for (int i = 0; i < kAxisCount; ++i) {
    if (open.axisSides[i] == kBelow) Press(pad, kAxes[i].below, false);
    if (open.axisSides[i] == kAbove) Press(pad, kAxes[i].above, false);
  }
  SDL_GameControllerClose(open.controller);
  open = OpenPad{};
  Queue(PlatformEventKind::PadUnplugged, 0, pad);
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

// A number written after a one-letter prefix ("b3" is 3); -1 when the name is not so.
int NumberAfter(const char* name, char prefix) {
  if (name[0] != prefix || name[1] < '0' || name[1] > '9') return -1;
  char* end = nullptr;
  long number = std::strtol(name + 1, &end, 10);
  return *end == '\0' && number < 256 ? static_cast<int>(number) : -1;
}

VirtualPad* VirtualPadNumbered(int number) {
  if (number < 1 || number > kVirtualPadCount) return nullptr;
  VirtualPad& pad = virtualPads[number - 1];
  return pad.joystick != nullptr ? &pad : nullptr;
}

// "h0.4": a hat and one of its directions.
bool SetVirtualHat(VirtualPad& pad, const char* name, bool down) {
  int hat = -1;
  int direction = 0;
  if (std::sscanf(name, "h%d.%d", &hat, &direction) != 2 || hat < 0 || hat >= kMostHats) {
    return false;
  }
  if (direction != SDL_HAT_UP && direction != SDL_HAT_RIGHT && direction != SDL_HAT_DOWN &&
      direction != SDL_HAT_LEFT) {
    return false;
  }
  auto bit = static_cast<Uint8>(direction);
  pad.hats[hat] =
      down ? static_cast<Uint8>(pad.hats[hat] | bit) : static_cast<Uint8>(pad.hats[hat] & ~bit);
  return SDL_JoystickSetVirtualHat(pad.joystick, hat, pad.hats[hat]) == 0;
}

// The player's own layouts: a missing file is none; one that is no plain file, too
// large, unreadable or without a layout for this platform is said on stderr.
void ReadLayouts(const char* path) {
  struct stat status = {};
  if (stat(path, &status) != 0) {
    if (errno != ENOENT) std::fprintf(stderr, kLayoutsUnread, path, std::strerror(errno));
    return;
  }
  if (!S_ISREG(status.st_mode)) {
    std::fprintf(stderr, kLayoutsUnread, path, "not a plain file");
    return;
  }
  if (status.st_size > kLargestLayoutFile) {
    std::fprintf(stderr, kLayoutsUnread, path, "larger than 16 MB");
    return;
  }
  int read = SDL_GameControllerAddMappingsFromFile(path);
  if (read < 0) {
    std::fprintf(stderr, kLayoutsUnread, path, SDL_GetError());
  } else if (read == 0 && status.st_size > 0) {
    std::fprintf(stderr, "vorplen: %s has no gamepad layout for %s (platform:%s,)\n", path,
                 SDL_GetPlatform(), SDL_GetPlatform());
  }
}

}  // namespace

bool StartGamepads(const char* mappingsPath) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  if (mappingsPath != nullptr && mappingsPath[0] != '\0') ReadLayouts(mappingsPath);
  return true;
}

void StopGamepads() {
  for (OpenPad& open : pads) {
    if (open.controller != nullptr) SDL_GameControllerClose(open.controller);
    open = OpenPad{};
  }
  waitingCount = 0;
  defaultedCount = 0;  // the layer forgets every layout it was given
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The virtual gamepads are the script's: they are heard whichever window has the
// keyboard (the platform would drop a gamepad's presses while another window has it).
void HearSystemGamepads(bool heard) {
  systemGamepadsHeard = heard;
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, heard ? "0" : "1");
}

const char* GamepadName(int pad) {
  if (pad < 0 || pad >= kPadSlotCount || pads[pad].controller == nullptr) return "";
  const char* name = SDL_GameControllerName(pads[pad].controller);
  return name != nullptr ? name : "";
}

bool GamepadHasDefaultButtons(int pad) {
  return pad >= 0 && pad < kPadSlotCount && pads[pad].controller != nullptr &&
         pads[pad].defaultButtons;
}

void NoteGamepadAdded(int deviceIndex) {
  Open(deviceIndex);
}

void NoteGamepadRemoved(int instanceId) {
  int pad = SlotOf(instanceId);
  if (pad < 0) return;
  Close(pad);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);  // one waiting for a slot
}

void NoteGamepadButton(int instanceId, int button, bool down) {
  int pad = SlotOf(instanceId);
  if (pad < 0) return;
  for (const ButtonRow& row : kButtons) {
    if (row.button == button) Press(pad, row.input, down);
  }
}

void NoteGamepadAxis(int instanceId, int axis, int value) {
  int pad = SlotOf(instanceId);
  if (pad < 0) return;
  AxisSide* sides = pads[pad].axisSides;
  for (int i = 0; i < kAxisCount; ++i) {
    if (kAxes[i].axis != axis) continue;
    AxisSide was = sides[i];
    float fraction = static_cast<float>(value) / (value < 0 ? kAxisTravelBelow : kAxisTravel);
    AxisSide is = SideOf(was, fraction);
    if (is == was) return;
    if (was == kBelow) Press(pad, kAxes[i].below, false);
    if (was == kAbove) Press(pad, kAxes[i].above, false);
    if (is == kBelow) Press(pad, kAxes[i].below, true);
    if (is == kAbove) Press(pad, kAxes[i].above, true);
    sides[i] = is;
  }
}

bool TakeGamepadEvent(PlatformEvent* event) {
  if (waitingCount == 0) return false;
  *event = waiting[waitingStart];
  waitingStart = (waitingStart + 1) % kWaitingCapacity;
  waitingCount -= 1;
  return true;
}

int PlugVirtualGamepad(bool known) {
  int number = 0;
  for (int i = 0; i < kVirtualPadCount && number == 0; ++i) {
    if (virtualPads[i].joystick == nullptr) number = i + 1;
  }
  if (number == 0) return 0;
  int device =
      known ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0)
            : SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, kUnknownAxes, kUnknownButtons,
                                        kUnknownHats);
  if (device < 0) return 0;
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  if (joystick == nullptr) {
    SDL_JoystickDetachVirtual(device);
    return 0;
  }
  virtualPads[number - 1] = VirtualPad{joystick, known, {}};
  if (known) {
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kRawLowest);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kRawLowest);
  }
  return number;
}

// A virtual joystick's device index moves down as those attached before it go, so it
// is detached by its instance, found among the devices as they now stand.
bool UnplugVirtualGamepad(int number) {
  VirtualPad* pad = VirtualPadNumbered(number);
  if (pad == nullptr) return false;
  SDL_JoystickID id = SDL_JoystickInstanceID(pad->joystick);
  SDL_JoystickClose(pad->joystick);
  bool detached = false;
  for (int i = 0; i < SDL_NumJoysticks() && !detached; ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) detached = SDL_JoystickDetachVirtual(i) == 0;
  }
  *pad = VirtualPad{};
  return detached;
}

bool SetVirtualPadButton(int number, const char* button, bool down) {
  VirtualPad* pad = VirtualPadNumbered(number);
  if (pad == nullptr || button == nullptr) return false;
  if (button[0] == 'h') return SetVirtualHat(*pad, button, down);
  int which = NumberAfter(button, 'b');
  if (which < 0 && pad->known) which = SDL_GameControllerGetButtonFromString(button);
  if (which < 0 || which >= SDL_JoystickNumButtons(pad->joystick)) return false;
  return SDL_JoystickSetVirtualButton(pad->joystick, which, down ? 1 : 0) == 0;
}

bool SetVirtualPadAxis(int number, const char* axis, float value) {
  VirtualPad* pad = VirtualPadNumbered(number);
  if (pad == nullptr || axis == nullptr || !std::isfinite(value)) return false;
  int which = NumberAfter(axis, 'a');
  bool trigger = false;
  if (which < 0 && pad->known) {
    SDL_GameControllerAxis named = SDL_GameControllerGetAxisFromString(axis);
    which = named;
    trigger = IsTrigger(named);
  }
  if (which < 0 || which >= SDL_JoystickNumAxes(pad->joystick)) return false;
  float lowest = trigger ? 0.0f : -1.0f;
  float clamped = value < lowest ? lowest : (value > 1.0f ? 1.0f : value);
  float travel = clamped < 0.0f ? kAxisTravelBelow : kAxisTravel;
  long raw =
      trigger ? kRawLowest + std::lround(clamped * kRawRange) : std::lround(clamped * travel);
  return SDL_JoystickSetVirtualAxis(pad->joystick, which, static_cast<Sint16>(raw)) == 0;
}
