#include "game/sounds.h"

#include <cmath>

#include "game/game.h"

namespace {

constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

// Notes the sound and hands it over.
void Play(Game& game, SoundId id, float pan) {
  game.sounds.Note(id);
  if (id < 0 || id >= kSoundCount) return;
  game.imports->playSound(id, pan);
}

bool IsTheShips(const Game& game, const Sprite& sprite) {
  return &sprite == game.player.ship || &sprite == game.player.shield;
}

}  // namespace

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
  Play(game, id, 0.0f);
}

void PlaySpriteSfx(Game& game, const Sprite& sprite, SoundId id) {
  Play(game, id, IsTheShips(game, sprite) ? 0.0f : SpritePan(game, sprite));
}

// The camera is locked on the ship, and stands in for it while there is none (between
// ships, in game over): the sprite's nearest copy is turned with the view's roll, and
// how far it stands across the view's half width gives the pan.
float SpritePan(const Game& game, const Sprite& sprite) {
  if (game.settings.stereo != kStereoOn || !(game.view.viewHalfWidth > 0.0f)) return 0.0f;
  Vec2 offset{0.0f, 0.0f};
  WrappedOffset(game, Vec2{sprite.x, sprite.y}, Vec2{game.view.cameraX, game.view.cameraY}, nullptr,
                &offset);
  float roll = game.view.roll * kRadiansPerDegree;
  float across = std::cos(roll) * offset.x - std::sin(roll) * offset.y;
  float pan = across / game.view.viewHalfWidth;
  if (!std::isfinite(pan)) return 0.0f;
  return std::fmax(-1.0f, std::fmin(pan, 1.0f)) * kWidestPan;
}
