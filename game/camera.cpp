// The view's geometry: its extents from the zoom and the window's shape, the camera
// that follows the ship across the wrap, the eased camera tween and the table of 32
// compass directions.

#include "game/camera.h"

#include <cmath>

#include "game/game.h"

namespace {

// The HUD's units: a 4:3 window is 800 x 600 of them, origin at its centre. Every
// window holds at least these 800 x 600 units: a taller one is 800 across and more
// high, a wider one 600 high and more across.
constexpr float kHudWidth = 800.0f;
constexpr float kHudHeight = 600.0f;
constexpr float kHudHalfWidth = kHudWidth * 0.5f;
constexpr float kHudHalfHeight = kHudHeight * 0.5f;

// The direction table's angle step uses this value of pi, not the precise one.
constexpr double kTablePi = 3.14159;

constexpr int kRollChannel = 0;
constexpr int kZoomChannel = 1;
constexpr int kFadeChannel = 2;
constexpr int kCameraXChannel = 3;
constexpr int kCameraYChannel = 4;
constexpr int kCameraTweenChannels = 3;
constexpr int kCameraTweenChannelsWithGlide = 5;
constexpr float kLogBase = 10.0f;

// Smoothstep: the tween starts and ends at rest.
float Smoothstep(float t) {
  return (3.0f - 2.0f * t) * t * t;
}

TweenChannel LinearChannel(float* target, float to) {
  return TweenChannel{target, *target, to, 0.0f, false};
}

// The zoom changes by an even factor per step of the tween.
TweenChannel LogarithmicChannel(float* target, float to) {
  return TweenChannel{target, std::log10(*target), std::log10(to), kLogBase, true};
}

void WriteChannel(const TweenChannel& channel, float s) {
  float value = channel.from + (channel.to - channel.from) * s;
  if (channel.logarithmic) {
    value =
        static_cast<float>(std::pow(static_cast<double>(channel.base), static_cast<double>(value)));
  }
  *channel.target = value;
}

}  // namespace

// The view keeps at least what a 4:3 window shows at the zoom: a window as tall as
// 4:3 or taller shows the zoom's width across and more above and below, a wider one
// the 4:3 height and more to the sides. The HUD fits its 800 x 600 units the same way,
// so at the home zoom the two views are one. A window of no width is taken as one pixel
// wide rather than dividing by zero; one of no height has no height of view.
void View::UpdateExtents() {
  float width = viewportWidth == 0.0f ? 1.0f : viewportWidth;
  float height = viewportHeight;
  bool wide = height > 0.0f && width * kHudHeight > height * kHudWidth;
  if (!wide) {
    viewHeight = viewWidth * height / width;
    viewHalfWidth = viewWidth * 0.5f;
    viewHalfHeight = viewHeight * 0.5f;
    hudHalfWidth = kHudHalfWidth;
    hudHalfHeight = height * kHudWidth / width * 0.5f;
    return;
  }
  viewHeight = viewWidth * kHudHeight / kHudWidth;
  viewHalfHeight = viewHeight * 0.5f;
  viewHalfWidth = viewHalfHeight * width / height;
  hudHalfHeight = kHudHalfHeight;
  hudHalfWidth = kHudHalfHeight * width / height;
}

void View::StartTween(double now, float rollTo, float viewWidthTo, float fadeTo, float duration) {
  tween.startTime = now;
  tween.duration = duration;
  tween.channels[kRollChannel] = LinearChannel(&roll, rollTo);
  tween.channels[kZoomChannel] = LogarithmicChannel(&viewWidth, viewWidthTo);
  tween.channels[kFadeChannel] = LinearChannel(&fade, fadeTo);
  tween.channelCount = kCameraTweenChannels;
  if (cameraX != 0.0f || cameraY != 0.0f) {
    tween.channels[kCameraXChannel] = LinearChannel(&cameraX, 0.0f);
    tween.channels[kCameraYChannel] = LinearChannel(&cameraY, 0.0f);
    tween.channelCount = kCameraTweenChannelsWithGlide;
  }
  tween.active = true;
}

// At the very start time nothing is written; past the end the final values are
// written and it stops. The extents follow the zoom.
bool View::AdvanceTween(double now) {
  if (!tween.active) return false;
  double elapsed = now - tween.startTime;
  if (elapsed == 0.0) return false;
  auto t = static_cast<float>(elapsed / tween.duration);
  if (t > 1.0f) {
    t = 1.0f;
    tween.active = false;
  }
  float s = Smoothstep(t);
  for (int32_t i = 0; i < tween.channelCount && i < kTweenChannelMax; ++i) {
    WriteChannel(tween.channels[i], s);
  }
  UpdateExtents();
  return true;
}

void View::HoldTween(double seconds) {
  tween.startTime += seconds;
}

void UpdateViewExtents(Game& game) {
  game.view.UpdateExtents();
}

void SetViewport(Game& game, int width, int height) {
  game.view.viewportWidth = static_cast<float>(width);
  game.view.viewportHeight = static_cast<float>(height);
  game.view.UpdateExtents();
}

// Wraps the ship's position into the world, scrolls the background by the jump and
// locks the camera to the ship. Called by the ship every tick.
void CenterCameraOn(Game& game, float& posX, float& posY) {
  View& view = game.view;
  float scrollX = 0.0f, scrollY = 0.0f;
  if (posX < -view.worldHalfWidth) {
    posX += view.worldWidth;
    scrollX = view.worldWidth;
  } else if (posX > view.worldHalfWidth) {
    posX -= view.worldWidth;
    scrollX = -view.worldWidth;
  }
  if (posY < -view.worldHalfHeight) {
    posY += view.worldHeight;
    scrollY = view.worldHeight;
  } else if (posY > view.worldHalfHeight) {
    posY -= view.worldHeight;
    scrollY = -view.worldHeight;
  }
  if (scrollX != 0.0f) game.imports->scrollBackground(scrollX, 0.0f);
  if (scrollY != 0.0f) game.imports->scrollBackground(0.0f, scrollY);
  view.cameraX = posX;
  view.cameraY = posY;
}

void StartCameraTween(Game& game, float rollTo, float viewWidthTo, float fadeTo, float duration) {
  game.view.StartTween(game.clock.now, rollTo, viewWidthTo, fadeTo, duration);
}

// Once per drawn frame.
void AdvanceCameraTween(Game& game) {
  game.view.AdvanceTween(game.clock.now);
}

// Heading k points k * 11.25 degrees clockwise from up: x = sin, y = cos.
void BuildDirectionTable(Game& game) {
  for (int k = 0; k < kDirectionCount; ++k) {
    double angle = (2.0 * k) * kTablePi / kDirectionCount;
    game.view.directionTable[k].sin = static_cast<float>(std::sin(angle));
    game.view.directionTable[k].cos = static_cast<float>(std::cos(angle));
  }
}
