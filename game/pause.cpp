// Pause: in play and in game over, the pause key or the gamepad's Start stops the
// world where it stands, and a lost focus or an unplugged gamepad does it for the
// player. No tick runs while paused; the clocks of what moves by the game clock (the
// tick schedule, floating texts, the odometer, the camera tween) move on with every
// paused frame, so that nothing moves and resuming picks up the schedule where it was.

#include "effects/floating_texts.h"
#include "game/camera.h"
#include "game/game.h"
#include "game/odometer.h"

namespace {

bool InPlay(const Game& game) {
  return game.mode == GameMode::Play || game.mode == GameMode::GameOver;
}

}  // namespace

void Game::SetPaused(bool pause) {
  if (pause && !InPlay(*this)) return;
  if (pause && !paused) pauseClock = now;
  paused = pause;
}

void Game::HoldStill() {
  double held = now - pauseClock;
  pauseClock = now;
  if (held <= 0.0) return;
  lastTickTime += held;
  HoldFloatingTexts(held);
  HoldScoreRoll(held);
  HoldCameraTween(held);
}

void Game::OnFocusLost() {
  SetPaused(true);
}
