// Keyboard routing: the key of a press or release goes to the handler of the current
// mode, and the presses no handler took act in every mode. The controls of play are
// on the keys the settings bind them to. The debug keys (F, E, B, J, R, the brackets and
// the keypad's + and -) act only while they are on; without them Q asks before it ends
// a game.

#include "game/keys.h"

#include "game/attract_pages.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/options_page.h"
#include "game/random.h"
#include "game/tuning.h"

namespace {

// What R spawns, by a draw of game.random.Scaled(5); the rare draw of 5 spawns nothing.
constexpr int32_t kRandomEnemies[] = {Toaster, Mixer, Croissant, Saucer, SugarCube};
constexpr int32_t kRandomEnemyCount = 5;

constexpr float kRollStepDegrees = 6.0f;
constexpr float kZoomInFactor = 0.952381f;
constexpr float kZoomOutFactor = 1.05f;
constexpr float kNarrowestView = 100.0f;

constexpr int kKeyVolumeLowest = '0' + kLowestVolume;
constexpr int kKeyVolumeHighest = '0' + kHighestVolume;

// The player link may still name the slot of a ship that was lost when the pool had no
// room for the next one; by then that slot can hold some other sprite.
bool PlayerShipIsLive(const Game& game) {
  return game.player.ship != nullptr && game.player.ship->active &&
         (game.player.ship->classId == Teapot || game.player.ship->classId == ShipWaiting);
}

// The pause key toggles pause on its press (or, where it may not pause, only resumes);
// its repeats while held do nothing.
bool PauseKey(Game& game, bool down, bool mayPause) {
  bool held = (game.player.controlBits & kControlPause) != 0;
  if (!down) {
    game.player.controlBits &= ~kControlPause;
    return true;
  }
  game.player.controlBits |= kControlPause;
  if (!held && (mayPause || game.clock.paused)) SetPaused(game, !game.clock.paused);
  return true;
}

// Q: with the debug keys the ship explodes and the game ends at once (but not while
// paused, like every key of play); without them Q asks first, and a second Q ends it.
bool EndGameKey(Game& game) {
  bool paused = game.clock.paused;
  bool asked = paused && game.clock.pauseNote == PauseNote::EndQuestion;
  if (asked || (game.screen.debugKeys && !paused)) {
    SetPaused(game, false);
    if (PlayerShipIsLive(game)) {
      Explode(game, *game.player.ship, kBigBlastTicks, kShatterPointSize);
    }
    EndGame(game);
    return true;
  }
  if (game.screen.debugKeys) return false;
  AskQuestion(game, PauseNote::EndQuestion);
  return true;
}

// Whether a press is a debug key's to act on: only with the debug keys on, and in play
// not on a key that moves the ship.
bool DebugKeyActs(const Game& game, int key) {
  if (!game.screen.debugKeys) return false;
  return game.screen.mode != GameMode::Play || ControlOfKey(game.settings, key) < 0;
}

}  // namespace

// N turns the page, P starts a game, O opens the options page (which then has the keys).
bool AttractKey(Game& game, int key, bool down) {
  if (game.options.open) return OptionsKey(game, key, down);
  if (!down) return true;
  if (key == 'N') {
    TurnAttractPage(game);
    return true;
  }
  if (game.screen.attractPage == kHighScorePage && (key == kKeyUp || key == kKeyDown)) {
    return ChooseHallRow(game, key == kKeyDown ? 1 : -1);
  }
  if (game.screen.attractPage == kHighScorePage && key == kKeyEnter) return WatchChosenRow(game);
  if (key == 'P') {
    StartGame(game);
    return true;
  }
  if (key == 'O') {
    game.options.open = true;
    game.options.line = kFirstOptionsLine;
    game.options.wait = kOptionsChoosing;
    game.options.refusedKey = kNoKey;
    return true;
  }
  return false;
}

// The held control keys set and clear their control bits, paused or not, so a key let
// go during a pause is let go; the pause key pauses and resumes (and so answers a
// question: play on). Q asks, or answers its own question; J and R (debug keys) act on a
// press, but not while paused.
bool PlayKey(Game& game, int key, bool down) {
  int32_t action = ControlOfKey(game.settings, key);
  if (action == kPause) return PauseKey(game, down, true);
  if (action >= 0) {
    unsigned bit = kControlRows[action].bit;
    if (down) {
      game.player.controlBits |= bit;
      return false;
    }
    game.player.controlBits &= ~bit;
    return true;
  }
  if (!down) return true;
  if (key == 'Q') return EndGameKey(game);
  if (game.clock.paused) return false;
  switch (key) {
    case 'J':
      if (!game.screen.debugKeys) return false;
      SpawnDrifter(game, Face);
      return true;
    case 'P': return true;
    case 'R': {
      if (!game.screen.debugKeys) return false;
      int32_t pick = game.random.Scaled(kRandomEnemyCount);
      if (pick >= 0 && pick < kRandomEnemyCount) SpawnAtRandom(game, kRandomEnemies[pick]);
      return true;
    }
    default: return false;
  }
}

namespace {

// Game over: the pause key alone, which does not pause (the countdown to the next screen
// runs on) but resumes a game over that a lost focus, an unplugged gamepad or Esc paused.
bool GameOverKey(Game& game, int key, bool down) {
  if (ControlOfKey(game.settings, key) == kPause) return PauseKey(game, down, false);
  return false;
}

}  // namespace

// Presses that no mode handler took. The digits 0 to 7 set the volume, except in name
// entry, where they type; the rest are debug keys.
void GlobalKey(Game& game, int key) {
  if (key >= kKeyVolumeLowest && key <= kKeyVolumeHighest &&
      game.screen.mode != GameMode::NameEntry) {
    SetVolume(game, key - '0');
    return;
  }
  if (!DebugKeyActs(game, key)) return;
  switch (key) {
    case 'B': game.imports->rebuildBackground(game); break;
    case 'E': game.messages.SetCenter("%s", "Test Message"); break;
    case 'F': game.screen.showDebug = !game.screen.showDebug; break;
    case kKeyLeftBracketChar:
    case kKeyLeftBracket: game.view.roll += kRollStepDegrees; break;
    case kKeyRightBracketChar:
    case kKeyRightBracket: game.view.roll -= kRollStepDegrees; break;
    case kKeyNumpadPlus:
      if (game.view.viewWidth * kZoomInFactor > kNarrowestView) {
        game.view.viewWidth *= kZoomInFactor;
        UpdateViewExtents(game);
      }
      break;
    case kKeyNumpadMinus:
      if (game.view.viewWidth * kZoomOutFactor < game.view.worldWidth) {
        game.view.viewWidth *= kZoomOutFactor;
        UpdateViewExtents(game);
      }
      break;
    default: break;
  }
}

bool OnKey(Game& game, int key, bool down) {
  if (down) game.pad.NoteUsed(false);
  bool taken = false;
  switch (game.screen.mode) {
    case GameMode::Attract: taken = AttractKey(game, key, down); break;
    case GameMode::Play: taken = PlayKey(game, key, down); break;
    case GameMode::NameEntry: taken = NameEntryKey(game, key, down); break;
    case GameMode::GameOver: taken = GameOverKey(game, key, down); break;
  }
  if (taken || !down) return taken;
  GlobalKey(game, key);
  return false;
}
