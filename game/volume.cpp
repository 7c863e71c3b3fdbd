// The master volume: the digits 0 to 7 outside name entry, and the options page.

#include "game/volume.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/game.h"

namespace {

constexpr float kDecibelsPerTenfoldAmplitude = 20.0f;

}  // namespace

float VolumeGain(int32_t step) {
  if (step <= kLowestVolume) return 0.0f;
  if (step >= kHighestVolume) return 1.0f;
  float belowFull = kVolumeStepDecibels * static_cast<float>(kHighestVolume - step);
  return std::pow(10.0f, -belowFull / kDecibelsPerTenfoldAmplitude);
}

// The status line shows "Volume N" for two seconds; a second change within them keeps
// the line it first stood over.
void Game::SetVolume(int32_t step) {
  if (step < kLowestVolume || step > kHighestVolume) return;
  settings.volume = step;
  imports->setSoundVolume(VolumeGain(step));
  if (volumeMessageUntil == 0.0) std::memcpy(statusUnderVolume, statusMessage, kMessageSize);
  SetStatusMessage("Volume %d", static_cast<int>(step));
  volumeMessageUntil = now + kVolumeMessageSeconds;
  KeepSettings();
}

// The line under "Volume N" comes back, unless something else has been said since.
void Game::UpdateStatusLine() {
  if (volumeMessageUntil == 0.0 || now < volumeMessageUntil) return;
  char shown[kMessageSize];
  std::snprintf(shown, sizeof shown, "Volume %d", static_cast<int>(settings.volume));
  if (std::strncmp(statusMessage, shown, kMessageSize) == 0) {
    std::memcpy(statusMessage, statusUnderVolume, kMessageSize);
  }
  volumeMessageUntil = 0.0;
}
