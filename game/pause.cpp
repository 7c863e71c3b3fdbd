// Pause: in play and in game over, the pause key or the gamepad's Start stops the
// world where it stands, and a lost focus or an unplugged gamepad does it for the
// player. No tick runs while paused; the clocks of what moves by the game clock (the
// tick schedule, floating texts, the odometer, the camera tween) move on with every
// paused frame, so that nothing moves and resuming picks up the schedule where it was.

#include "game/game.h"

namespace {

bool InPlay(const Game& game) {
  return game.screen.mode == GameMode::Play || game.screen.mode == GameMode::GameOver;
}

}  // namespace

void SetPaused(Game& game, bool pause) {
  if (pause && !InPlay(game)) return;
  if (pause && !game.clock.paused) game.clock.pauseClock = game.clock.now;
  game.clock.paused = pause;
}

void HoldStill(Game& game) {
  double held = game.clock.now - game.clock.pauseClock;
  game.clock.pauseClock = game.clock.now;
  if (held <= 0.0) return;
  game.clock.lastTickTime += held;
  game.effects.texts.Hold(held);
  game.odometer.Hold(held);
  game.view.HoldTween(held);
}

void OnFocusLost(Game& game) {
  SetPaused(game, true);
}
