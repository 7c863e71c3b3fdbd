#pragma once
// The view of the wrapping world: the camera, the world's size, the zoom and the window's
// shape, roll and fade, the table of 32 compass directions, and the eased camera tween
// that animates roll, zoom, fade and the camera's glide home.

#include <cstdint>

constexpr int kDirectionCount = 32;
// The width of the world the view shows at home: on the attract screen and in play.
constexpr float kHomeViewWidth = 800.0f;
// How long the view takes to come home: after start-up, after a game.
constexpr float kReturnTweenSeconds = 3.0f;

struct Direction {
  float sin;  // x component
  float cos;  // y component
};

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

// World units unless named otherwise. The tween's channels point at the view's own
// fields, so a view is never copied.
class View {
 public:
  View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  float cameraX = 0.0f, cameraY = 0.0f;  // the point at the centre of the view
  // The camera when the last tick began and when it ended: drawing blends between them
  // while nothing else has moved the camera since.
  float cameraXBeforeTick = 0.0f, cameraYBeforeTick = 0.0f;
  float cameraXAfterTick = 0.0f, cameraYAfterTick = 0.0f;
  float worldWidth = 3840.0f, worldHeight = 1920.0f;  // the torus the world wraps on
  float worldHalfWidth = 1920.0f, worldHalfHeight = 960.0f;
  float viewWidth = 800.0f;   // the zoom: world units across a 4:3 window; a window
                              // wider than 4:3 shows more across (viewHalfWidth)
  float viewHeight = 600.0f;  // world units up the window, from the window's shape
  float viewHalfWidth = 400.0f, viewHalfHeight = 300.0f;  // what the window shows
  float viewRadius = 500.0f;     // enemies in this range fire; the radar shows twice it
  float hudHalfWidth = 400.0f;   // HUD units: at least 800 across,
  float hudHalfHeight = 300.0f;  //   at least 600 high, from the window's shape
  float roll = 0.0f;             // degrees counter-clockwise the view is turned
  float fade = 1.0f;             // 0..1: how much of the world and texts shows
  // The play shape, in pixels: the game window's size the extents are computed from, as
  // the shell gives it (in play the window's own; in a replay the recorded window's).
  float viewportWidth = 1024.0f, viewportHeight = 768.0f;
  Direction directionTable[kDirectionCount] = {};  // heading k -> {sin, cos}

  // What the world view and the HUD show, from the zoom and the window's shape: never
  // less than a 4:3 window of the same zoom.
  void UpdateExtents();
  // Eases roll, zoom and fade (and the camera back to the origin when it is away)
  // toward their targets over duration seconds from now, replacing any running tween.
  void StartTween(double now, float rollTo, float viewWidthTo, float fadeTo, float duration);
  // One step of the running tween at now: false when it wrote nothing.
  bool AdvanceTween(double now);
  // While the game is paused: the tween's clock moves on with the game's, so it stands.
  void HoldTween(double seconds);
  // No tween running: the view stays as it is set.
  void StopTween() { tween.active = false; }
  const CameraTween& Tween() const { return tween; }

 private:
  CameraTween tween = {};
};
