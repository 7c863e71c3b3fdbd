// Keyboard routing: the key of a press or release goes to the handler of the current
// mode, and the presses no handler took act in every mode.

#include "game/keys.h"

#include "game/attract_pages.h"
#include "game/game.h"
#include "game/random.h"
#include "game/tuning.h"

namespace {

struct ControlKey {
  int key;
  unsigned bit;
};

// The held play keys. Alt is listed with Shift, but the platform never delivers it.
constexpr ControlKey kControlKeys[] = {
    {kKeySpace, kControlFire},   {kKeyLeft, kControlLeft},   {kKeyRight, kControlRight},
    {kKeyShift, kControlThrust}, {kKeyAlt, kControlThrust},  {kKeyCtrl, kControlShield},
    {kKeyUp, kControlShield},    {kKeyDown, kControlStop},
};

// What R spawns, by a draw of RandomScaled(5); the rare draw of 5 spawns nothing.
constexpr int32_t kRandomEnemies[] = {Toaster, Mixer, Croissant, Saucer, SugarCube};
constexpr int32_t kRandomEnemyCount = 5;

constexpr float kRollStepDegrees = 6.0f;
constexpr float kZoomInFactor = 0.952381f;
constexpr float kZoomOutFactor = 1.05f;
constexpr float kNarrowestView = 100.0f;

// The player link may still name the slot of a ship that was lost when the pool had no
// room for the next one; by then that slot can hold some other sprite.
bool PlayerShipIsLive(const Game& game) {
  return game.player != nullptr && game.player->active &&
         (game.player->classId == Teapot || game.player->classId == ShipWaiting);
}

const ControlKey* FindControlKey(int key) {
  for (const ControlKey& control : kControlKeys) {
    if (control.key == key) return &control;
  }
  return nullptr;
}

// N turns the page, P starts a game.
bool AttractKey(Game& game, int key, bool down) {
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
  return false;
}

// The held keys set and clear their control bits; J, Q and R act on a press.
bool PlayKey(Game& game, int key, bool down) {
  if (const ControlKey* control = FindControlKey(key)) {
    if (down) {
      game.controlBits |= control->bit;
      return false;
    }
    game.controlBits &= ~control->bit;
    return true;
  }
  if (!down) return true;
  switch (key) {
    case 'J':
      game.SpawnDrifter(Face);
      return true;
    case 'P':
      return true;
    case 'Q':
      if (PlayerShipIsLive(game)) game.Explode(*game.player, kBigBlastTicks, kShatterPointSize);
      game.EndGame();
      return true;
    case 'R': {
      int32_t pick = RandomScaled(kRandomEnemyCount);
      if (pick >= 0 && pick < kRandomEnemyCount) game.SpawnAtRandom(kRandomEnemies[pick]);
      return true;
    }
    default:
      return false;
  }
}

// Presses that no mode handler took.
void GlobalKey(Game& game, int key) {
  switch (key) {
    case 'B':
      game.imports->rebuildBackground();
      break;
    case 'E':
      game.SetCenterMessage("%s", "Test Message");
      break;
    case 'F':
      game.showDebug = !game.showDebug;
      break;
    case kKeyLeftBracketChar:
    case kKeyLeftBracket:
      game.roll += kRollStepDegrees;
      break;
    case kKeyRightBracketChar:
    case kKeyRightBracket:
      game.roll -= kRollStepDegrees;
      break;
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
    default:
      break;
  }
}

}  // namespace

bool Game::OnKey(int key, bool down) {
  bool taken = false;
  switch (mode) {
    case GameMode::Attract: taken = AttractKey(*this, key, down); break;
    case GameMode::Play: taken = PlayKey(*this, key, down); break;
    case GameMode::NameEntry: taken = NameEntryKey(key, down); break;
    case GameMode::GameOver: break;
  }
  if (taken || !down) return taken;
  GlobalKey(*this, key);
  return false;
}
