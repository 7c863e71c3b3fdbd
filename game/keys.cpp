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

// What R spawns, by a draw of RandomScaled(5); the rare draw of 5 spawns nothing.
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
  return game.player != nullptr && game.player->active &&
         (game.player->classId == Teapot || game.player->classId == ShipWaiting);
}

// The pause key toggles pause on its press; its repeats while held do nothing.
bool PauseKey(Game& game, bool down) {
  bool held = (game.controlBits & kControlPause) != 0;
  if (!down) {
    game.controlBits &= ~kControlPause;
    return true;
  }
  game.controlBits |= kControlPause;
  if (!held) game.SetPaused(!game.paused);
  return true;
}

}  // namespace

// N turns the page, P starts a game, O opens the options page (which then has the keys).
bool AttractKey(Game& game, int key, bool down) {
  if (game.optionsOpen) return game.OptionsKey(key, down);
  if (!down) return true;
  if (key == 'N') {
    game.attractPage = (game.attractPage + 1) % kAttractPageCount;
    game.ticks = 0;
    return true;
  }
  if (key == 'P') {
    game.StartGame();
    return true;
  }
  if (key == 'O') {
    game.optionsOpen = true;
    game.optionsLine = kFirstOptionsLine;
    game.optionsWait = kOptionsChoosing;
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
      game.controlBits |= bit;
      return false;
    }
    game.controlBits &= ~bit;
    return true;
  }
  if (!down) return true;
  if (game.paused) return false;
  switch (key) {
    case 'J': game.SpawnDrifter(Face); return true;
    case 'P': return true;
    case 'Q':
      if (PlayerShipIsLive(game)) game.Explode(*game.player, kBigBlastTicks, kShatterPointSize);
      game.EndGame();
      return true;
    case 'R': {
      int32_t pick = RandomScaled(kRandomEnemyCount);
      if (pick >= 0 && pick < kRandomEnemyCount) game.SpawnAtRandom(kRandomEnemies[pick]);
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
  if (key >= kKeyVolumeLowest && key <= kKeyVolumeHighest && game.mode != GameMode::NameEntry) {
    game.SetVolume(key - '0');
    return;
  }
  switch (key) {
    case 'B': game.imports->rebuildBackground(); break;
    case 'E': game.SetCenterMessage("%s", "Test Message"); break;
    case 'F': game.showDebug = !game.showDebug; break;
    case kKeyLeftBracketChar:
    case kKeyLeftBracket: game.roll += kRollStepDegrees; break;
    case kKeyRightBracketChar:
    case kKeyRightBracket: game.roll -= kRollStepDegrees; break;
    case kKeyNumpadPlus:
      if (game.vw * kZoomInFactor > kNarrowestView) {
        game.vw *= kZoomInFactor;
        game.UpdateViewExtents();
      }
      break;
    case kKeyNumpadMinus:
      if (game.vw * kZoomOutFactor < game.worldWidth) {
        game.vw *= kZoomOutFactor;
        game.UpdateViewExtents();
      }
      break;
    default: break;
  }
}

bool Game::OnKey(int key, bool down) {
  bool taken = false;
  switch (mode) {
    case GameMode::Attract: taken = AttractKey(*this, key, down); break;
    case GameMode::Play: taken = PlayKey(*this, key, down); break;
    case GameMode::NameEntry: taken = NameEntryKey(key, down); break;
    case GameMode::GameOver: taken = GameOverKey(*this, key, down); break;
  }
  if (taken || !down) return taken;
  GlobalKey(*this, key);
  return false;
}
