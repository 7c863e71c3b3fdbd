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
void SetVolume(Game& game, int32_t step) {
  if (step < kLowestVolume || step > kHighestVolume) return;
  game.settings.volume = step;
  game.imports->setSoundVolume(VolumeGain(step));
  if (game.messages.volumeShownUntil == 0.0)
    std::memcpy(game.messages.statusUnderVolume, game.messages.status, kMessageSize);
  game.messages.SetStatus("Volume %d", static_cast<int>(step));
  game.messages.volumeShownUntil = game.clock.now + kVolumeMessageSeconds;
  KeepSettings(game);
}

// The line under "Volume N" comes back, unless something else has been said since.
void UpdateStatusLine(Game& game) {
  if (game.messages.volumeShownUntil == 0.0 || game.clock.now < game.messages.volumeShownUntil)
    return;
  char shown[kMessageSize];
  std::snprintf(shown, sizeof shown, "Volume %d", static_cast<int>(game.settings.volume));
  if (std::strncmp(game.messages.status, shown, kMessageSize) == 0) {
    std::memcpy(game.messages.status, game.messages.statusUnderVolume, kMessageSize);
  }
  game.messages.volumeShownUntil = 0.0;
}
