#pragma once
// The game clock as the frame driver keeps it: the shell's reading of it before each
// frame, where the ticks stand in their schedule, the frame rate the shell measures,
// and pause. Seconds are game-clock seconds since the clock's origin, in whole
// milliseconds, held as doubles so that they keep their milliseconds for weeks.

#include <cstdint>

// What the paused frame says under "Paused": how to resume, or the question it asks.
enum class PauseNote : int32_t {
  Resume = 0,        // "P to resume"
  PadUnplugged = 1,  // "Gamepad disconnected · P or Start to resume"
  QuitQuestion = 2,  // "Quit? Esc to quit, P to play on": a second Esc quits
  EndQuestion = 3,   // "End this game? Q again to end it"
};

struct Clock {
  double now = 0.0;                         // seconds; the shell sets it before each frame
  double lastTickTime = 0.0;                // seconds: where the last tick (play or attract) stands
                                            // in the tick schedule
  uint32_t ticks = 0;                       // ticks since the mode or attract page began
  float fps = 0.0f;                         // frames per second, as the shell measured the last
                                            // sample; 0 before the first
  double fpsSampleTime = 0.0;               // seconds: when the shell's running sample began
  int32_t framesSinceSample = 0;            // frames the shell counted in the running sample
  bool paused = false;                      // no tick runs, and the clocks of the world stand still
  double pauseClock = 0.0;                  // seconds: the now the clocks were last held at
  PauseNote pauseNote = PauseNote::Resume;  // what the paused frame says; Resume unpaused
};
