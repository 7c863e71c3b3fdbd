// The view's geometry: its extents from the zoom and the window's shape, the camera
// that follows the ship across the wrap, the eased camera tween and the table of 32
// compass directions.

#include "game/camera.h"

#include <cmath>

#include "game/game.h"

CameraTween cameraTween = {};

namespace {

// The HUD is always this many units across, origin at the window centre.
constexpr float kHudWidth = 800.0f;
constexpr float kHudHalfWidth = kHudWidth * 0.5f;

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

void ResetCameraTween() {
  cameraTween = {};
}

void HoldCameraTween(double seconds) {
  cameraTween.startTime += seconds;
}

// Derives the vertical extents from the zoom and the window's shape. A window of no
// width is taken as one pixel wide rather than dividing by zero.
void Game::UpdateViewExtents() {
  float width = viewportWidth == 0.0f ? 1.0f : viewportWidth;
  vh = vw * viewportHeight / width;
  vwHalf = vw * 0.5f;
  vhHalf = vh * 0.5f;
  hudHalfWidth = kHudHalfWidth;
  hudHalfHeight = viewportHeight * kHudWidth / width * 0.5f;
}

// Wraps the ship's position into the world, scrolls the background by the jump and
// locks the camera to the ship. Called by the ship every tick.
void Game::CenterCameraOn(float& posX, float& posY) {
  float scrollX = 0.0f, scrollY = 0.0f;
  if (posX < -worldHalfWidth) {
    posX += worldWidth;
    scrollX = worldWidth;
  } else if (posX > worldHalfWidth) {
    posX -= worldWidth;
    scrollX = -worldWidth;
  }
  if (posY < -worldHalfHeight) {
    posY += worldHeight;
    scrollY = worldHeight;
  } else if (posY > worldHalfHeight) {
    posY -= worldHeight;
    scrollY = -worldHeight;
  }
  if (scrollX != 0.0f) imports->scrollBackground(scrollX, 0.0f);
  if (scrollY != 0.0f) imports->scrollBackground(0.0f, scrollY);
  cameraX = posX;
  cameraY = posY;
}

// Eases roll, zoom and fade (and the camera back to the origin when it is away)
// toward their targets over duration seconds, replacing any running tween.
void Game::StartCameraTween(float rollTo, float vwTo, float fadeTo, float duration) {
  cameraTween.startTime = now;
  cameraTween.duration = duration;
  cameraTween.channels[kRollChannel] = LinearChannel(&roll, rollTo);
  cameraTween.channels[kZoomChannel] = LogarithmicChannel(&vw, vwTo);
  cameraTween.channels[kFadeChannel] = LinearChannel(&fade, fadeTo);
  cameraTween.channelCount = kCameraTweenChannels;
  if (cameraX != 0.0f || cameraY != 0.0f) {
    cameraTween.channels[kCameraXChannel] = LinearChannel(&cameraX, 0.0f);
    cameraTween.channels[kCameraYChannel] = LinearChannel(&cameraY, 0.0f);
    cameraTween.channelCount = kCameraTweenChannelsWithGlide;
  }
  cameraTween.active = true;
}

// One step of the running tween, once per drawn frame. At the very start time
// nothing is written; past the end the final values are written and it stops.
void Game::AdvanceCameraTween() {
  if (!cameraTween.active) return;
  double elapsed = now - cameraTween.startTime;
  if (elapsed == 0.0) return;
  auto t = static_cast<float>(elapsed / cameraTween.duration);
  if (t > 1.0f) {
    t = 1.0f;
    cameraTween.active = false;
  }
  float s = Smoothstep(t);
  for (int32_t i = 0; i < cameraTween.channelCount && i < kTweenChannelMax; ++i) {
    WriteChannel(cameraTween.channels[i], s);
  }
  UpdateViewExtents();
}

// Heading k points k * 11.25 degrees clockwise from up: x = sin, y = cos.
void Game::BuildDirectionTable() {
  for (int k = 0; k < kDirectionCount; ++k) {
    double angle = (2.0 * k) * kTablePi / kDirectionCount;
    directionTable[k].sin = static_cast<float>(std::sin(angle));
    directionTable[k].cos = static_cast<float>(std::cos(angle));
  }
}
