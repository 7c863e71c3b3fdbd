// The score display: six odometer digits that roll from the old score to the new one
// over two seconds and ring a bell when they come to rest.

#include "render/score_display.h"

#include <cmath>

#include "assets/sound_bank.h"
#include "game/game.h"

ScoreRoll scoreRoll = {};

namespace {

constexpr float kRollSeconds = 2.0f;
constexpr float kDigitsLeftX = 200.0f;
constexpr float kDigitSpacing = 33.0f;
constexpr float kDigitsBelowTop = 16.0f;
constexpr float kDigitHalfSize = 16.0f;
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

// Starts a roll toward toScore, or stretches the running one to end two seconds from
// now at the new target (it keeps its start and its starting score).
void Game::SetScoreDisplay(int32_t fromScore, int32_t toScore) {
  if (!scoreRoll.active) {
    scoreRoll.fromScore = fromScore;
    scoreRoll.startTime = now;
    scoreRoll.active = true;
  }
  scoreRoll.toScore = toScore;
  scoreRoll.duration = (now + kRollSeconds) - scoreRoll.startTime;
}

// Sets the digits' frames for this moment of the roll. Every digit that is changing
// rolls with the units by the same fraction; scores beyond six digits show their last
// six. At a whole value equal to the target the bell rings and the roll ends.
void Game::UpdateScoreDisplay() {
  if (!scoreRoll.active) return;
  float t = (now - scoreRoll.startTime) / scoreRoll.duration;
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
      SetFrame(scoreDigits[k], a);
    } else {
      SetFrameOffset(scoreDigits[k], a, 0.0f, f);
    }
    lo = AboveLowestDigit(lo);
    hi = AboveLowestDigit(hi);
  }
  if (atRest) {
    PlaySfx(SND_BELL);
    scoreRoll.active = false;
  }
}

// The display of a new game: six digits reading 000000 at the top right of the HUD.
void Game::CreateScoreDigits() {
  lastSeenScore = -1;
  for (int k = 0; k < kScoreDigitCount; ++k) {
    Sprite& digit = scoreDigits[k];
    InitSprite(digit, ScoreDigit, kDigitsLeftX + kDigitSpacing * k,
               hudHalfHeight - kDigitsBelowTop, 0.0f, 0.0f, 0, false);
    digit.halfSize = kDigitHalfSize;
    digit.active = true;
  }
}
