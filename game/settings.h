#pragma once
// The player's settings: the master volume, what the start-up question does, smooth
// motion, stereo, the display and the window, vsync, the keys and gamepad buttons of
// the controls, the debug keys and the last name engraved. The shell keeps them in the
// settings file between runs (through the
// imports); a first start has the defaults.

#include <cstdint>

#include "game/high_scores.h"

// What the start-up question does when no command-line flag decides it.
constexpr int32_t kStartInAsk = 0;
constexpr int32_t kStartInFullScreen = 1;
constexpr int32_t kStartInWindow = 2;
constexpr int32_t kStartInCount = 3;
// Their words, on the options page and in the settings file.
constexpr const char* kStartInWords[kStartInCount] = {"ask", "full screen", "window"};

constexpr int32_t kLowestVolume = 0;   // silent
constexpr int32_t kHighestVolume = 7;  // full

// The controls a player may put on keys of their own, in the order the options page
// lists them.
enum ControlAction : int32_t {
  kTurnLeft,
  kTurnRight,
  kThrust,
  kFire,
  kShield,
  kStop,
  kPause,
  kControlActionCount,
};

constexpr int kKeysPerAction = 2;

// The keys of one control: virtual-key codes, the first always a key, kNoKey after the
// last.
struct KeyBinding {
  int32_t keys[kKeysPerAction];
};

constexpr int kPadInputsPerAction = 2;
constexpr int32_t kNoPadInput = -1;  // no gamepad input at all

// The gamepad inputs of one control (PadInput, game/pad.h), as its keys are: the first
// always an input, kNoPadInput after the last.
struct PadBinding {
  int32_t inputs[kPadInputsPerAction];
};

// Smooth motion: the world drawn between its last two ticks, or (off) where the last
// tick left it.
constexpr int32_t kSmoothMotionOff = 0;
constexpr int32_t kSmoothMotionOn = 1;
constexpr int32_t kSmoothMotionCount = 2;
constexpr const char* kSmoothMotionWords[kSmoothMotionCount] = {"off", "on"};

// Stereo: each sound of a sprite panned by where the sprite stands across the view, or
// (off) every sound in the middle, as in mono.
constexpr int32_t kStereoOff = 0;
constexpr int32_t kStereoOn = 1;
static_assert(kStereoOff == kSmoothMotionOff && kStereoOn == kSmoothMotionOn,
              "stereo is written with smooth motion's words");

// The debug keys (F, E, B, J, R, the brackets and the keypad's + and -, and Q at once):
// on for a developer, off for a player. Not on the options page: the file or
// `vorplen --debug` turns them on.
constexpr int32_t kDebugKeysOff = 0;
constexpr int32_t kDebugKeysOn = 1;
static_assert(kDebugKeysOff == kSmoothMotionOff && kDebugKeysOn == kSmoothMotionOn,
              "the debug keys are written with smooth motion's words");

// The display full screen covers: the one the window is on (or, with no window yet, the
// primary one), or the display the player chose, 1 to kMostDisplays in the order the
// desktop lists them. A chosen display that is gone counts as the window's.
constexpr int32_t kDisplayWithWindow = 0;
constexpr int32_t kMostDisplays = 8;

// Whether the buffer swap waits for the display's refresh. Adaptive waits too, but shows
// a late frame at once, where the driver offers it (elsewhere it is on).
constexpr int32_t kVsyncOff = 0;
constexpr int32_t kVsyncOn = 1;
constexpr int32_t kVsyncAdaptive = 2;
constexpr int32_t kVsyncCount = 3;
constexpr const char* kVsyncWords[kVsyncCount] = {"off", "on", "adaptive"};

// The window mode's place on the desktop when it was last moved or resized: its frame's
// top-left corner and its client area's size, in the desktop's units. A width of
// kNoWindowPlace: no place kept yet, the window opens centred.
constexpr int32_t kNoWindowPlace = 0;
constexpr int32_t kFarthestWindowCorner = 1000000;  // either way from the desktop's origin
constexpr int32_t kLargestWindowEdge = 65535;

struct Settings {
  int32_t volume;                     // the master volume step, kLowestVolume..kHighestVolume
  int32_t startIn;                    // one of the kStartIn values
  int32_t smoothMotion;               // kSmoothMotionOn or kSmoothMotionOff
  int32_t stereo;                     // kStereoOn or kStereoOff
  int32_t display;                    // kDisplayWithWindow, or the chosen display 1..kMostDisplays
  int32_t vsync;                      // one of the kVsync values
  int32_t windowX, windowY;           // the window's frame corner
  int32_t windowWidth, windowHeight;  // its client area; kNoWindowPlace: none kept
  KeyBinding bindings[kControlActionCount];     // by ControlAction
  PadBinding padBindings[kControlActionCount];  // by ControlAction
  int32_t debugKeys;                            // kDebugKeysOn or kDebugKeysOff
  char lastName[kNameCapacity];  // the last name engraved on this machine; "" for none
};

// The settings of a first start: full volume, the question asked, smooth motion, stereo,
// full screen where the window is, vsync on, no window place, the keys of the key-help
// page, the gamepad's buttons of the README's table, no debug keys and no name engraved
// yet.
Settings DefaultSettings();

// The status message when the settings could not be kept on the disk.
constexpr const char* kSettingsNotSaved = "Could not save the settings";
