// Keyboard routing: the key of a press or release goes to the handler of the current
// mode, and the presses no handler took act in every mode. The controls of play are
// on the keys the settings bind them to.

#include "game/keys.h"

#include "game/attract_pages.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/game_local.h"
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

// The pause key toggles pause on its press; its repeats while held do nothing.
bool PauseKey(Game& game, bool down) {
  bool held = (game.player.controlBits & kControlPause) != 0;
  if (!down) {
    game.player.controlBits &= ~kControlPause;
    return true;
  }
  game.player.controlBits |= kControlPause;
  if (!held) SetPaused(game, !game.clock.paused);
  return true;
}

}  // namespace

// N turns the page, P starts a game, O opens the options page (which then has the keys).
bool AttractKey(Game& game, int key, bool down) {
  if (game.options.open) return OptionsKey(game, key, down);
  if (!down) return true;
  if (key == 'N') {
    game.screen.attractPage = (game.screen.attractPage + 1) % kAttractPageCount;
    game.clock.ticks = 0;
    return true;
  }
  if (key == 'P') {
    StartGame(game);
    return true;
  }
  if (key == 'O') {
    game.options.open = true;
    game.options.line = kFirstOptionsLine;
    game.options.wait = kOptionsChoosing;
    return true;
  }
  return false;
}

// The held control keys set and clear their control bits, paused or not, so a key let
// go during a pause is let go; the pause key pauses and resumes. J, Q and R act on a
// press, but not while paused.
bool PlayKey(Game& game, int key, bool down) {
  int32_t action = ControlOfKey(game.settings, key);
  if (action == kPause) return PauseKey(game, down);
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
  if (game.clock.paused) return false;
  switch (key) {
    case 'J': SpawnDrifter(game, Face); return true;
    case 'P': return true;
    case 'Q':
      if (PlayerShipIsLive(game))
        Explode(game, *game.player.ship, kBigBlastTicks, kShatterPointSize);
      EndGame(game);
      return true;
    case 'R': {
      int32_t pick = game.random.Scaled(kRandomEnemyCount);
      if (pick >= 0 && pick < kRandomEnemyCount) SpawnAtRandom(game, kRandomEnemies[pick]);
      return true;
    }
    default: return false;
  }
}

namespace {

// Game over: the pause key alone.
bool GameOverKey(Game& game, int key, bool down) {
  if (ControlOfKey(game.settings, key) == kPause) return PauseKey(game, down);
  return false;
}

}  // namespace

// Presses that no mode handler took. The digits 0 to 7 set the volume, except in name
// entry, where they type.
void GlobalKey(Game& game, int key) {
  if (key >= kKeyVolumeLowest && key <= kKeyVolumeHighest &&
      game.screen.mode != GameMode::NameEntry) {
    SetVolume(game, key - '0');
    return;
  }
  switch (key) {
    case 'B': game.imports->rebuildBackground(game, game.random); break;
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
