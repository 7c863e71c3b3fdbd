#include "game/keys.h"

#include "app/shell.h"
#include "effects/background.h"
#include "game/game.h"
#include "game/random.h"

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

constexpr float kRollStepDegrees = 6.0f;
constexpr float kZoomInFactor = 0.952381f;
constexpr float kZoomOutFactor = 1.05f;
constexpr float kNarrowestView = 100.0f;
constexpr int32_t kShipShatterTicks = 65;
constexpr float kShatterPointSize = 2.0f;
constexpr int32_t kAttractPageCount = 5;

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

}  // namespace

bool Game::OnKey(int key, bool down) {
  bool taken = false;
  switch (mode) {
    case GameMode::Attract: taken = AttractKey(key, down); break;
    case GameMode::Play: taken = PlayKey(key, down); break;
    case GameMode::NameEntry: taken = NameEntryKey(key, down); break;
    case GameMode::GameOver: break;
  }
  if (taken || !down) return taken;
  GlobalKey(key);
  return false;
}

bool Game::AttractKey(int key, bool down) {
  if (!down) return true;
  if (key == 'N') {
    attractPage = (attractPage + 1) % kAttractPageCount;
    ticks = 0;
    return true;
  }
  if (key == 'P') {
    StartGame();
    return true;
  }
  return false;
}

bool Game::PlayKey(int key, bool down) {
  if (const ControlKey* control = FindControlKey(key)) {
    if (down) {
      controlBits |= control->bit;
      return false;
    }
    controlBits &= ~control->bit;
    return true;
  }
  if (!down) return true;
  switch (key) {
    case 'J':
      SpawnDrifter(Face);
      return true;
    case 'P':
      return true;
    case 'Q':
      if (PlayerShipIsLive(*this)) Explode(*player, kShipShatterTicks, kShatterPointSize);
      EndGame();
      return true;
    case 'R': {
      int32_t pick = RandomScaled(5);
      if (pick >= 0 && pick < 5) SpawnAtRandom(kRandomEnemies[pick]);
      return true;
    }
    default:
      return false;
  }
}

// Presses that no mode handler took.
void Game::GlobalKey(int key) {
  switch (key) {
    case 'B':
      RebuildBackgroundEffect();
      break;
    case 'E':
      SetCenterMessage("%s", "Test Message");
      break;
    case 'F':
      showDebug = !showDebug;
      break;
    case kKeyLeftBracketChar:
    case kKeyLeftBracket:
      roll += kRollStepDegrees;
      break;
    case kKeyRightBracketChar:
    case kKeyRightBracket:
      roll -= kRollStepDegrees;
      break;
    case kKeyNumpadPlus:
      if (vw * kZoomInFactor > kNarrowestView) {
        vw *= kZoomInFactor;
        UpdateViewExtents();
      }
      break;
    case kKeyNumpadMinus:
      if (vw * kZoomOutFactor < worldWidth) {
        vw *= kZoomOutFactor;
        UpdateViewExtents();
      }
      break;
    default:
      break;
  }
}

// Key B: a fresh background effect, seeded at once.
void Game::RebuildBackgroundEffect() {
  backgroundKind = 0;
  if (backgroundEffect != nullptr) {
    backgroundEffect->Close();
    delete backgroundEffect;
    backgroundEffect = nullptr;
  }
  backgroundEffect = MakeBackgroundEffect(0, *this);
  if (backgroundEffect != nullptr) backgroundEffect->Setup();
}
