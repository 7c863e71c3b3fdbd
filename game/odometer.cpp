// The score display's odometer digits, the roll that carries them from the old score to
// the new one over two seconds, and the bell when they come to rest.

#include "game/odometer.h"

#include <cmath>

#include "game/game.h"
#include "sprites/behaviours.h"

namespace {

constexpr float kRollSeconds = 2.0f;
// The digits stand in a row at the HUD's top right edge, the units' centre this far in
// from the edge; a larger score's further places grow the row to the left.
constexpr float kUnitsInFromRight = 35.0f;
constexpr float kDigitSpacing = 33.0f;
constexpr float kDigitsBelowTop = 16.0f;
constexpr float kDigitHalfSize = 16.0f;

constexpr float kScoreDigitRed = 0.25f;
constexpr float kScoreDigitAlpha = 0.5f;

constexpr int64_t kDecimalBase = 10;

// The decimal digit of a reading and the reading of the digits above it, both taken
// downward so a negative reading shows like an odometer turned back past zero.
int32_t LowestDigit(int64_t reading) {
  return static_cast<int32_t>(((reading % kDecimalBase) + kDecimalBase) % kDecimalBase);
}
int64_t AboveLowestDigit(int64_t reading) {
  return (reading - LowestDigit(reading)) / kDecimalBase;
}

// The digits a reading shows: six, or every place of a larger one; a negative reading
// shows six, turned back past zero.
int32_t DigitsShown(int64_t reading) {
  int32_t places = 1;
  for (int64_t rest = reading / kDecimalBase; rest > 0; rest /= kDecimalBase) ++places;
  if (places < kScoreDigitCount) return kScoreDigitCount;
  return places < kScoreDigitMost ? places : kScoreDigitMost;
}

}  // namespace

Odometer::Odometer() {
  for (Sprite& digit : digits) ResetSpriteRecord(digit);
}

void Odometer::RollTo(double now, int32_t fromScore, int32_t toScore) {
  if (!roll.active) {
    roll.fromScore = fromScore;
    roll.startTime = now;
    roll.active = true;
  }
  roll.toScore = toScore;
  roll.duration = static_cast<float>((now + kRollSeconds) - roll.startTime);
}

void SetScoreDisplay(Game& game, int32_t fromScore, int32_t toScore) {
  game.odometer.RollTo(game.clock.now, fromScore, toScore);
}

// The display of a new game: six digits reading 000000 at the top right of the HUD.
void CreateScoreDigits(Game& game) {
  game.player.lastSeenScore = -1;
  for (Sprite& digit : game.odometer.digits) {
    InitSprite(game, digit, ScoreDigit, 0.0f, 0.0f, 0.0f, 0.0f, 0, false);
    digit.halfSize = kDigitHalfSize;
    digit.active = true;
  }
  game.odometer.shown = kScoreDigitCount;
  PlaceScoreDigits(game);
}

// The digits in a row along the top right edge of the HUD as it is now: the play frame
// places them every frame, so a new window shape (full screen, a resize, a restore)
// keeps them there.
void PlaceScoreDigits(Game& game) {
  float unitsX = game.view.hudHalfWidth - kUnitsInFromRight;
  for (int k = 0; k < kScoreDigitMost; ++k) {
    auto place = static_cast<float>(kScoreDigitMost - 1 - k);
    game.odometer.digits[k].x = unitsX - kDigitSpacing * place;
    game.odometer.digits[k].y = game.view.hudHalfHeight - kDigitsBelowTop;
  }
}

// Every digit that is changing rolls with the units by the same fraction; a score that
// needs a seventh place (or more) shows it as soon as the roll reaches it, so no digit
// is ever dropped. At a whole value equal to the target the bell rings and the roll
// ends.
void UpdateScoreDisplay(Game& game) {
  const ScoreRoll& roll = game.odometer.Roll();
  if (!roll.active) return;
  auto t = static_cast<float>((game.clock.now - roll.startTime) / roll.duration);
  if (!(t < 1.0f)) t = 1.0f;
  double from = roll.fromScore, to = roll.toScore;
  double value = from + static_cast<double>(t) * (to - from);
  double floorValue = std::floor(value);
  auto lo = static_cast<int64_t>(floorValue);
  auto hi = static_cast<int64_t>(std::ceil(value));
  auto f = static_cast<float>(value - floorValue);
  bool atRest = lo == hi && lo == roll.toScore;
  game.odometer.shown = DigitsShown(hi);
  for (int k = kScoreDigitMost - 1; k >= 0; --k) {
    int32_t a = LowestDigit(lo), b = LowestDigit(hi);
    if (a == b) {
      SetFrame(game.odometer.digits[k], a);
    } else {
      SetFrameOffset(game.odometer.digits[k], a, 0.0f, f);
    }
    lo = AboveLowestDigit(lo);
    hi = AboveLowestDigit(hi);
  }
  if (atRest) {
    PlaySfx(game, SND_BELL);
    game.odometer.Stop();
  }
}

// The score display's digits are drawn dim red and half transparent.
void LaunchScoreDigit(Game&, Sprite& sprite) {
  sprite.red = kScoreDigitRed;
  sprite.alpha = kScoreDigitAlpha;
}
