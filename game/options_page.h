#pragma once
// The options page over the attract screen: its lines in order, and whether a control
// line waits for the key it is to be bound to.

#include <cstdint>

#include "game/settings.h"

enum OptionsLineKind : int32_t {
  kVolumeLine,        // Left and Right change the volume
  kStartInLine,       // Left and Right change what the start-up question does
  kSmoothMotionLine,  // Left and Right turn smooth motion on and off
  kStereoLine,        // Left and Right turn stereo on and off
  kDisplayLine,       // Left and Right choose the display full screen covers
  kVsyncLine,         // Left and Right choose whether the swap waits for the display
  kControlLine,       // Enter binds a key, Backspace restores the default
  kGamepadLine,       // the connected gamepad's name: shown, never chosen
};

struct OptionsLine {
  OptionsLineKind kind;
  int32_t action;  // the ControlAction of a control line
};

// clang-format off
inline constexpr OptionsLine kOptionsLines[] = {
    {kVolumeLine,       0},
    {kStartInLine,      0},
    {kSmoothMotionLine, 0},
    {kStereoLine,       0},
    {kDisplayLine,      0},
    {kVsyncLine,        0},
    {kControlLine,      kTurnLeft},
    {kControlLine,      kTurnRight},
    {kControlLine,      kThrust},
    {kControlLine,      kFire},
    {kControlLine,      kShield},
    {kControlLine,      kStop},
    {kControlLine,      kPause},
    {kGamepadLine,      0},
};
// clang-format on
constexpr int32_t kOptionsLineCount =
    static_cast<int32_t>(sizeof kOptionsLines / sizeof kOptionsLines[0]);
constexpr int32_t kFirstOptionsLine = 0;  // the page opens on the volume

// What a control line is doing (OptionsPage::wait).
enum OptionsWait : int32_t {
  kOptionsChoosing = 0,         // Up and Down choose a line
  kOptionsAwaitingRelease = 1,  // Enter is still down: its repeats bind nothing
  kOptionsAwaitingKey = 2,      // the next key pressed is bound
};

// Whether Up and Down stop at the line.
bool IsChoosableLine(int32_t line);

// The options page's part of the Game.
struct OptionsPage {
  bool open = false;                // the page is over the attract screen
  int32_t line = 0;                 // the line chosen
  int32_t wait = kOptionsChoosing;  // whether a control line waits for its key
  int32_t refusedKey = 0;           // the last key pressed while waiting that no control may
                                    // take (the page names it), 0 for none
};
