/*
 * Logs requested sounds in a ring buffer and passes valid ids to the game's playSound.
 */
#include "game/sounds.h"

#include "game/game.h"

namespace {

// The ids PlaySfx was asked for, oldest first; when full the oldest give way.
constexpr int kSoundLogCapacity = 256;
int32_t soundLog[kSoundLogCapacity] = {};
int soundLogStart = 0;
int soundLogCount = 0;

void LogSound(int32_t id) {
  // With start 3 and count 256 this is 3: the oldest id is overwritten, then start moves to 4.
  int end = (soundLogStart + soundLogCount) % kSoundLogCapacity;
  soundLog[end] = id;
  if (soundLogCount < kSoundLogCapacity) {
    ++soundLogCount;
  } else {
    soundLogStart = (soundLogStart + 1) % kSoundLogCapacity;
  }
}

}  // namespace

void PlaySfx(SoundId id) {
  // Logged first, so ids out of range or asked for without a game are noted too.
  LogSound(id);
  if (id < 0 || id >= kSoundCount) return;
  if (theGame != nullptr) theGame->imports->playSound(id);
}

int TakeSoundLog(int32_t* out, int capacity) {
  if (out == nullptr || capacity <= 0) return 0;
  int taken = soundLogCount < capacity ? soundLogCount : capacity;
  for (int i = 0; i < taken; ++i) out[i] = soundLog[(soundLogStart + i) % kSoundLogCapacity];
  // Ids that did not fit stay for the next call.
  soundLogStart = (soundLogStart + taken) % kSoundLogCapacity;
  soundLogCount -= taken;
  return taken;
}

void ClearSoundLog() {
  soundLogStart = 0;
  soundLogCount = 0;
}
