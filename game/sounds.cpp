#include "game/sounds.h"

#include "game/game.h"

void SoundLog::Note(int32_t id) {
  int end = (start + count) % kCapacity;
  ids[end] = id;
  if (count < kCapacity) {
    ++count;
  } else {
    start = (start + 1) % kCapacity;
  }
}

int SoundLog::Take(int32_t* out, int capacity) {
  if (out == nullptr || capacity <= 0) return 0;
  int taken = count < capacity ? count : capacity;
  for (int i = 0; i < taken; ++i) out[i] = ids[(start + i) % kCapacity];
  start = (start + taken) % kCapacity;
  count -= taken;
  return taken;
}

void SoundLog::Clear() {
  start = 0;
  count = 0;
}

void PlaySfx(Game& game, SoundId id) {
  game.sounds.Note(id);
  if (id < 0 || id >= kSoundCount) return;
  game.imports->playSound(id);
}
