// Pause: in play, the pause key or the gamepad's Start stops the world where it stands;
// in play and in game over, a lost focus, an unplugged gamepad or a question (Esc's
// "Quit?", Q's "End this game?") does it for the player. No tick runs while paused; the clocks of
// what moves by the game clock (the tick schedule, floating texts, the odometer, the camera tween)
// move on with every paused frame, so that nothing moves and resuming picks up the schedule where
// it was.

#include "game/game.h"

namespace {

bool InPlay(const Game& game) {
  return game.screen.mode == GameMode::Play || game.screen.mode == GameMode::GameOver;
}

}  // namespace

// A pause begins saying how to resume; resuming answers whatever was asked.
void SetPaused(Game& game, bool pause) {
  if (pause && !InPlay(game)) return;
  if (pause && !game.clock.paused) {
    game.clock.pauseClock = game.clock.now;
    game.clock.pauseNote = PauseNote::Resume;
  }
  if (!pause) game.clock.pauseNote = PauseNote::Resume;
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
