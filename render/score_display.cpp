// The score display: six odometer digits that roll from the old score to the new one
// over two seconds and ring a bell when they come to rest.

#include "render/score_display.h"

#include <cmath>

#include "game/game.h"
#include "game/odometer.h"
#include "game/sounds.h"

namespace {

constexpr int64_t kDecimalBase = 10;

// The decimal digit of a reading and the reading of the digits above it, both taken
// downward so a negative reading shows like an odometer turned back past zero.
int32_t LowestDigit(int64_t reading) {
  return static_cast<int32_t>(((reading % kDecimalBase) + kDecimalBase) % kDecimalBase);
}
int64_t AboveLowestDigit(int64_t reading) {
  return (reading - LowestDigit(reading)) / kDecimalBase;
}

}  // namespace

// Every digit that is changing rolls with the units by the same fraction; scores
// beyond six digits show their last six. At a whole value equal to the target the bell
// rings and the roll ends.
void UpdateScoreDisplay(Game& game) {
  if (!scoreRoll.active) return;
  auto t = static_cast<float>((game.now - scoreRoll.startTime) / scoreRoll.duration);
  if (!(t < 1.0f)) t = 1.0f;
  double from = scoreRoll.fromScore, to = scoreRoll.toScore;
  double value = from + static_cast<double>(t) * (to - from);
  double floorValue = std::floor(value);
  auto lo = static_cast<int64_t>(floorValue);
  auto hi = static_cast<int64_t>(std::ceil(value));
  auto f = static_cast<float>(value - floorValue);
  bool atRest = lo == hi && lo == scoreRoll.toScore;
  for (int k = kScoreDigitCount - 1; k >= 0; --k) {
    int32_t a = LowestDigit(lo), b = LowestDigit(hi);
    if (a == b) {
      SetFrame(game.scoreDigits[k], a);
    } else {
      SetFrameOffset(game.scoreDigits[k], a, 0.0f, f);
    }
    lo = AboveLowestDigit(lo);
    hi = AboveLowestDigit(hi);
  }
  if (atRest) {
    PlaySfx(SND_BELL);
    scoreRoll.active = false;
  }
}
