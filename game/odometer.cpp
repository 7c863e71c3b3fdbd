// The score display's six odometer digits and the roll that carries them from the old
// score to the new one over two seconds.

#include "game/odometer.h"

#include "game/game.h"
#include "sprites/behaviours.h"

ScoreRoll scoreRoll = {};

namespace {

constexpr float kRollSeconds = 2.0f;
constexpr float kDigitsLeftX = 200.0f;
constexpr float kDigitSpacing = 33.0f;
constexpr float kDigitsBelowTop = 16.0f;
constexpr float kDigitHalfSize = 16.0f;

constexpr float kScoreDigitRed = 0.25f;
constexpr float kScoreDigitAlpha = 0.5f;

}  // namespace

void ResetScoreRoll() {
  scoreRoll = {};
}

void HoldScoreRoll(double seconds) {
  scoreRoll.startTime += seconds;
}

// Starts a roll toward toScore, or stretches the running one to end two seconds from
// now at the new target (it keeps its start and its starting score).
void Game::SetScoreDisplay(int32_t fromScore, int32_t toScore) {
  if (!scoreRoll.active) {
    scoreRoll.fromScore = fromScore;
    scoreRoll.startTime = now;
    scoreRoll.active = true;
  }
  scoreRoll.toScore = toScore;
  scoreRoll.duration = static_cast<float>((now + kRollSeconds) - scoreRoll.startTime);
}

// The display of a new game: six digits reading 000000 at the top right of the HUD.
void Game::CreateScoreDigits() {
  lastSeenScore = -1;
  for (int k = 0; k < kScoreDigitCount; ++k) {
    Sprite& digit = scoreDigits[k];
    InitSprite(digit, ScoreDigit, 0.0f, 0.0f, 0.0f, 0.0f, 0, false);
    digit.halfSize = kDigitHalfSize;
    digit.active = true;
  }
  PlaceScoreDigits();
}

// The digits in a row along the top edge of the HUD as it is now: the HUD calls it on
// every frame, so a new window shape (full screen, a resize, a restore) keeps them there.
void Game::PlaceScoreDigits() {
  for (int k = 0; k < kScoreDigitCount; ++k) {
    scoreDigits[k].x = kDigitsLeftX + kDigitSpacing * static_cast<float>(k);
    scoreDigits[k].y = hudHalfHeight - kDigitsBelowTop;
  }
}

// The score display's digits are drawn dim red and half transparent.
void LaunchScoreDigit(Sprite& sprite) {
  sprite.red = kScoreDigitRed;
  sprite.alpha = kScoreDigitAlpha;
}
