// The gamepad layer with the platform's virtual joysticks and no display: every pad
// plugged in is heard in a slot of its own; a joystick of no known layout plays on the
// default mapping of its first axes, hat and buttons; and the layouts of the config
// folder's gamecontrollerdb.txt and of SDL_GAMECONTROLLERCONFIG are read at start.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/pad.h"
#include "platform/events.h"
#include "platform/gamepad.h"
#include "tests/support/scratch_folder.h"

namespace {

struct PadEvent {
  PlatformEventKind kind;
  int input;
  int pad;
  bool operator==(const PadEvent&) const = default;
};

// The gamepads' events waiting, oldest first; the others are passed over.
std::vector<PadEvent> TakePadEvents() {
  std::vector<PadEvent> events;
  PlatformEvent event;
  while (PollWindowEvent(nullptr, &event)) {
    switch (event.kind) {
      case PlatformEventKind::PadDown:
      case PlatformEventKind::PadUp:
      case PlatformEventKind::PadPlugged:
      case PlatformEventKind::PadUnplugged:
        events.push_back({event.kind, event.key, event.pad});
        break;
      default: break;
    }
  }
  return events;
}

constexpr PlatformEventKind kDown = PlatformEventKind::PadDown;
constexpr PlatformEventKind kUp = PlatformEventKind::PadUp;
constexpr PlatformEventKind kPlugged = PlatformEventKind::PadPlugged;
constexpr PlatformEventKind kUnplugged = PlatformEventKind::PadUnplugged;

class GamepadsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartEventQueue()); }
  void TearDown() override {
    for (int number = 1; number <= kVirtualPadCount; ++number) UnplugVirtualGamepad(number);
    StopGamepads();
    StopEventQueue();
    unsetenv("SDL_GAMECONTROLLERCONFIG");
  }
  // Starts the layer with the layouts of `mappings` (none: ""), plugs in one pad of
  // the kind and returns its slot.
  int StartWithOnePad(bool known, const std::string& mappings = "") {
    EXPECT_TRUE(StartGamepads(mappings.c_str()));
    TakePadEvents();
    EXPECT_EQ(PlugVirtualGamepad(known), 1);
    std::vector<PadEvent> events = TakePadEvents();
    EXPECT_EQ(events.size(), 1u);
    if (events.size() != 1 || events[0].kind != kPlugged) return -1;
    return events[0].pad;
  }
  // A line of SDL's layout format for the unknown virtual joystick: its kind (its
  // identity without its name's checksum), a name, and the elements.
  static std::string LayoutLine(const char* name, const char* elements) {
    std::string line;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return line;
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 8, 1);
    if (device >= 0) {
      SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(device);
      guid.data[2] = guid.data[3] = 0;
      char text[33];
      SDL_JoystickGetGUIDString(guid, text, sizeof text);
      line = std::string(text) + "," + name + "," + elements + ",platform:Linux,";
      SDL_JoystickDetachVirtual(device);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return line;
  }
};

TEST_F(GamepadsTest, TwoGamepadsAreHeardEachInASlotOfItsOwn) {
  int first = StartWithOnePad(true);
  ASSERT_GE(first, 0);
  ASSERT_EQ(PlugVirtualGamepad(true), 2);
  std::vector<PadEvent> plugged = TakePadEvents();
  ASSERT_EQ(plugged.size(), 1u);
  int second = plugged[0].pad;
  EXPECT_NE(second, first);
  EXPECT_STREQ(GamepadName(second), "Virtual Controller");
  EXPECT_FALSE(GamepadHasDefaultButtons(second));

  ASSERT_TRUE(SetVirtualPadButton(2, "a", true));
  EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kDown, kPadA, second}}));
  ASSERT_TRUE(SetVirtualPadAxis(1, "leftx", -1.0f));
  EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kDown, kPadStickLeft, first}}));
  ASSERT_TRUE(SetVirtualPadAxis(2, "lefty", 1.0f));
  EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kDown, kPadStickDown, second}}));
  ASSERT_TRUE(SetVirtualPadAxis(1, "righttrigger", 1.0f));
  EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kDown, kPadRightTrigger, first}}));
  // Unplugged, the first lets go of what it held; the second plays on.
  ASSERT_TRUE(UnplugVirtualGamepad(1));
  EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kUp, kPadStickLeft, first},
                                                    {kUp, kPadRightTrigger, first},
                                                    {kUnplugged, 0, first}}));
  ASSERT_TRUE(SetVirtualPadButton(2, "a", false));
  EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kUp, kPadA, second}}));
}

// Axes 0 and 1 are the left stick, hat 0 the d-pad, buttons 0 to 7 A, B, X, Start, Y,
// Back and the triggers.
TEST_F(GamepadsTest, AnUnknownJoystickPlaysOnTheDefaultMapping) {
  int pad = StartWithOnePad(false);
  ASSERT_GE(pad, 0);
  EXPECT_TRUE(GamepadHasDefaultButtons(pad));
  EXPECT_STREQ(GamepadName(pad), "Virtual Joystick");
  struct Case {
    const char* element;
    float axis;  // for an axis; NAN for a button or a hat
    int input;
  };
  const Case cases[] = {
      {"a0", -1.0f, kPadStickLeft}, {"a0", 1.0f, kPadStickRight},
      {"a1", -1.0f, kPadStickUp},   {"a1", 1.0f, kPadStickDown},
      {"h0.1", NAN, kPadUp},        {"h0.4", NAN, kPadDown},
      {"h0.8", NAN, kPadLeft},      {"h0.2", NAN, kPadRight},
      {"b0", NAN, kPadA},           {"b1", NAN, kPadB},
      {"b2", NAN, kPadX},           {"b3", NAN, kPadStart},
      {"b4", NAN, kPadY},           {"b5", NAN, kPadBack},
      {"b6", NAN, kPadLeftTrigger}, {"b7", NAN, kPadRightTrigger},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    bool isAxis = !std::isnan(c.axis);
    ASSERT_TRUE(isAxis ? SetVirtualPadAxis(1, c.element, c.axis)
                       : SetVirtualPadButton(1, c.element, true));
    EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kDown, c.input, pad}}));
    ASSERT_TRUE(isAxis ? SetVirtualPadAxis(1, c.element, 0.0f)
                       : SetVirtualPadButton(1, c.element, false));
    EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kUp, c.input, pad}}));
  }
  EXPECT_FALSE(SetVirtualPadButton(1, "b8", true)) << "it has eight buttons";
  EXPECT_FALSE(SetVirtualPadButton(1, "start", true)) << "an unknown one's are numbered";
}

// A layout kept beside the settings names the joystick and places its buttons; one in
// SDL_GAMECONTROLLERCONFIG does so too, and goes before the file's; a file that is
// missing is no fault.
TEST_F(GamepadsTest, TheLayoutsOfTheConfigFolderAndTheEnvironmentAreReadAtStart) {
  ScratchFolder scratch;
  std::string file = scratch.Join(kGamepadMappingsFileName);
  std::string line = LayoutLine("Pad From The File", "a:b1,b:b0,leftx:a0");
  ASSERT_FALSE(line.empty());
  std::ofstream(file) << "# the player's own layouts\n" << line << "\n";
  int pad = StartWithOnePad(false, file);
  ASSERT_GE(pad, 0);
  EXPECT_STREQ(GamepadName(pad), "Pad From The File");
  EXPECT_FALSE(GamepadHasDefaultButtons(pad));
  ASSERT_TRUE(SetVirtualPadButton(1, "b1", true));
  EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kDown, kPadA, pad}}));
  UnplugVirtualGamepad(1);
  StopGamepads();

  setenv("SDL_GAMECONTROLLERCONFIG", LayoutLine("Pad From The Environment", "a:b2").c_str(), 1);
  for (const std::string& mappings : {file, scratch.Join("no such file")}) {
    SCOPED_TRACE(mappings);
    pad = StartWithOnePad(false, mappings);
    ASSERT_GE(pad, 0);
    EXPECT_STREQ(GamepadName(pad), "Pad From The Environment");
    ASSERT_TRUE(SetVirtualPadButton(1, "b2", true));
    EXPECT_EQ(TakePadEvents(), (std::vector<PadEvent>{{kDown, kPadA, pad}}));
    UnplugVirtualGamepad(1);
    StopGamepads();
  }
}

// What stands in the file's place and cannot give layouts is said in one line on stderr,
// and the gamepads play on with the layouts SDL knows; a missing file says nothing.
TEST_F(GamepadsTest, AFileOfLayoutsThatCannotBeReadIsSaidAndPassedOver) {
  ScratchFolder scratch;
  std::string folder = scratch.Join("a folder");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  std::string otherPlatform = scratch.Join("for another platform");
  std::ofstream(otherPlatform)
      << "030000005e0400008e02000000000000,Elsewhere,a:b0,platform:Windows,\n";
  struct Case {
    std::string path;
    const char* said;  // "": nothing
  };
  const Case cases[] = {
      {scratch.Join("none here"), ""},
      {folder, "could not be read: not a plain file"},
      {otherPlatform, "has no gamepad layout for Linux"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    testing::internal::CaptureStderr();
    int pad = StartWithOnePad(false, c.path);
    std::string said = testing::internal::GetCapturedStderr();
    if (c.said[0] == '\0') {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    EXPECT_TRUE(GamepadHasDefaultButtons(pad));
    UnplugVirtualGamepad(1);
    StopGamepads();
  }
}

}  // namespace
