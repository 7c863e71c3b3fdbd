#pragma once
// The eased camera tween: roll, zoom, fade and camera position, one for the program.

#include <cstdint>

struct TweenChannel {
  float* target;
  float from;
  float to;
  float base;        // logarithmic channels only
  bool logarithmic;  // from and to are base-10 logarithms
};

constexpr int kTweenChannelMax = 5;

struct CameraTween {
  float duration;  // seconds
  TweenChannel channels[kTweenChannelMax];
  int32_t channelCount;
  double startTime;  // seconds of the game clock
  bool active;
};

extern CameraTween cameraTween;

// No tween running.
void ResetCameraTween();
// While the game is paused: the tween's clock moves on with the game's, so it stands.
void HoldCameraTween(double seconds);
