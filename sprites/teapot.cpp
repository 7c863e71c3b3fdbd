// The player's side: the pause before a ship arrives, the teapot flown by the held
// keys, and the shield bubble around it.

#include <cstdint>

#include "game/game.h"
#include "game/keys.h"
#include "game/random.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"
#include "sprites/player_side.h"

namespace {

constexpr int32_t kWaitTicks = 60;         // the ship arrives once the count has passed this
constexpr int32_t kStartShieldTicks = 40;  // shielded while the age is at most this
constexpr uint32_t kRechargePeriodTicks = 256;
constexpr int32_t kRechargeStep = 4;
constexpr int32_t kHeadingStep = 2;
constexpr int32_t kLastEvenHeading = 30;
constexpr int32_t kMaxThrustLevel = 3;
constexpr int32_t kFramesPerThrustRow = 16;
constexpr float kMaxAxisSpeed = 32.0f;
constexpr int32_t kRapidFireCooldown = 1;
constexpr int32_t kNormalFireCooldown = 8;
constexpr float kShotSpeed = 8.0f;
constexpr float kTeapotHitScale = 0.66f;

// The shield's look: a quarter opaque when full, flickering red when weak.
constexpr float kShieldAlphaPerEnergy = 0.0025f;
constexpr int32_t kWeakShieldEnergy = 40;
constexpr float kFlickerAlpha = 0.75f;

// The debris and shatter of a lost ship.
constexpr float kShockwaveGrowth = 1.03f;

// Where shots leave the spout, by direction (heading / 2), from the ship's centre.
struct MuzzleOffset {
  float dx, dy;
};
constexpr MuzzleOffset kMuzzleOffsets[kDirectionCount / 2] = {
    {0.375f, 6.75f},  {3.375f, 6.375f}, {6.375f, 6.0f},   {9.0f, 5.25f},
    {10.875f, 4.5f},  {12.0f, 3.0f},    {10.5f, 1.875f},  {5.625f, 0.75f},
    {0.375f, -0.75f}, {-5.25f, 0.75f},  {-9.375f, 2.25f}, {-11.25f, 3.375f},
    {-11.625f, 4.5f}, {-8.25f, 5.25f},  {-6.0f, 6.0f},    {-2.625f, 6.375f},
};

bool Has(int32_t bits, uint32_t bit) {
  return (static_cast<uint32_t>(bits) & bit) != 0;
}

float ClampAxisSpeed(float v) {
  if (v > kMaxAxisSpeed) return kMaxAxisSpeed;
  if (v < -kMaxAxisSpeed) return -kMaxAxisSpeed;
  return v;
}

// Thrust, fire, turning and stop from the held keys into this tick's state.
void ReadControls(Game& game, Sprite& ship, int32_t prev) {
  uint32_t keys = game.player.controlBits;
  if ((keys & kControlThrust) != 0) {
    ship.state = kControlThrust;
    if (!Has(prev, kControlThrust)) PlaySfx(game, SND_Thrust);
  }
  if ((keys & kControlFire) != 0) {
    if (game.player.fireCooldown == 0) {
      ship.state |= kControlFire;
      game.player.fireCooldown =
          Has(game.player.powerBits, kPowerRapidFire) ? kRapidFireCooldown : kNormalFireCooldown;
    } else {
      game.player.fireCooldown -= 1;
    }
  } else if (game.player.fireCooldown != 0) {
    game.player.fireCooldown -= 1;
  }
  ship.state |= static_cast<int32_t>(keys & (kControlLeft | kControlRight | kControlStop));
}

// The shield key spends energy; released, the energy comes back a little every 256 ticks.
void ReadShieldKey(Game& game, Sprite& ship, int32_t prev) {
  if ((game.player.controlBits & kControlShield) != 0) {
    if (game.player.shieldEnergy > 0) {
      if (!Has(prev, kControlShield)) PlaySfx(game, SND_Shield);
      game.player.shieldEnergy -= 1;
      ship.state |= kControlShield;
    }
    return;
  }
  if (game.clock.ticks % kRechargePeriodTicks == 0) {
    if (game.player.shieldEnergy < kFullShieldEnergy) game.player.shieldEnergy += kRechargeStep;
    if (game.player.shieldEnergy > kFullShieldEnergy) game.player.shieldEnergy = kFullShieldEnergy;
  }
}

// A new ship is shielded for its first ticks, without energy or sound.
void ApplyStartShield(Game& game, Sprite& ship) {
  if (!Has(game.player.powerBits, kPowerStartShield)) return;
  if (game.player.ship != nullptr && game.player.ship->tickCounter > kStartShieldTicks) {
    game.player.powerBits &= ~static_cast<int32_t>(kPowerStartShield);
  } else {
    ship.state |= kControlShield;
  }
}

void Turn(Sprite& ship) {
  if (Has(ship.state, kControlLeft)) {
    ship.heading -= kHeadingStep;
    if (ship.heading < 0) ship.heading = kLastEvenHeading;
  } else if (Has(ship.state, kControlRight)) {
    ship.heading += kHeadingStep;
    if (ship.heading >= kDirectionCount) ship.heading = 0;
  }
}

void Thrust(const Game& game, Sprite& ship) {
  if (Has(ship.state, kControlStop)) {
    ship.vx = 0.0f;
    ship.vy = 0.0f;
  }
  if (!Has(ship.state, kControlThrust)) return;
  const Direction& dir = game.view.directionTable[WrapHeading(ship.heading)];
  ship.vx = ClampAxisSpeed(ship.vx + dir.sin);
  ship.vy = ClampAxisSpeed(ship.vy + dir.cos);
}

// The bubble shows while the shield is up this tick and pops when it goes down.
void ShowShield(Game& game, const Sprite& ship) {
  if (game.player.shield == nullptr) {
    game.messages.SetStatus("%s", "No Shield");
    return;
  }
  if (Has(ship.state, kControlShield)) {
    game.player.shield->visible = true;
  } else if (game.player.shield->visible) {
    game.player.shield->visible = false;
    PlaySfx(game, SND_POP);
  }
}

// One volley from the spout: a shot along the heading, and with the spread power-up
// one more a heading step to either side.
void FireVolley(Game& game, const Sprite& ship) {
  const MuzzleOffset& muzzle = kMuzzleOffsets[WrapHeading(ship.heading) / kHeadingStep];
  float px = ship.x + muzzle.dx;
  float py = ship.y + muzzle.dy;
  int32_t spread = Has(game.player.powerBits, kPowerSpreadShot) ? 1 : 0;
  for (int32_t step = 0; step <= 2 * spread; ++step) {
    int32_t offset = step == 0 ? 0 : (step == 1 ? -1 : 1);
    Vec2 shot = HeadingVelocity(game, ship.heading + offset, kShotSpeed);
    FireShot(game, PlayerShot, px, py, ship.vx + shot.x, ship.vy + shot.y, kShotLifeTicks,
             kGroupPlayerShots);
  }
  PlaySfx(game, SND_Firing);
}

}  // namespace

// Counts down the pause, then becomes the teapot at the centre with full energy and
// the start shield.
void WaitForShip(Game& game, Sprite& sprite) {
  int32_t waited = sprite.tickCounter;
  sprite.tickCounter = waited + 1;
  if (waited <= kWaitTicks) return;
  game.view.cameraX = game.view.cameraY = 0.0f;
  sprite.tickCounter = 0;
  game.messages.SetCenter("%s", "");
  SetSpriteClass(game, sprite, Teapot, false);
  PlaySfx(game, SND_ShipDebut);
  game.player.powerBits |= kPowerStartShield;
  game.player.shieldEnergy = kFullShieldEnergy;
}

void MoveTeapot(Game& game, Sprite& sprite) {
  int32_t prev = sprite.state;
  sprite.state = 0;
  ReadControls(game, sprite, prev);
  ReadShieldKey(game, sprite, prev);
  ApplyStartShield(game, sprite);
  if (ScanTeapotContacts(game, sprite)) return;
  Turn(sprite);
  if (Has(sprite.state, kControlThrust)) {
    if (sprite.thrustLevel < kMaxThrustLevel) sprite.thrustLevel += 1;
  } else if (sprite.thrustLevel > 0) {
    sprite.thrustLevel -= 1;
  }
  int32_t frame = sprite.heading / kHeadingStep + kFramesPerThrustRow * sprite.thrustLevel;
  sprite.frame = frame;
  Thrust(game, sprite);
  ShowShield(game, sprite);
  sprite.x += sprite.vx;
  sprite.y += sprite.vy;
  CenterCameraOn(game, sprite.x, sprite.y);
  if (Has(sprite.state, kControlFire)) FireVolley(game, sprite);
  SetFrame(sprite, frame);
  sprite.tickCounter += 1;
  sprite.state &= ~static_cast<int32_t>(kControlFire);
}

void LaunchTeapot(Game&, Sprite& sprite) {
  sprite.hitScale = kTeapotHitScale;
}

// Harmless while the shield is up; otherwise the ship is lost with its shield and the
// next one is called for.
void HitTeapot(Game& game, Sprite& sprite, bool byShot) {
  (void)byShot;
  if (Has(sprite.state, kControlShield)) {
    PlaySfx(game, SND_DudBullet);
    return;
  }
  SpawnDebris(game, sprite, Shockwave, kShockwaveGrowth, kShockwaveFade);
  SpawnDebris(game, sprite, Explosion, 1.0f, 1.0f);
  Explode(game, sprite, kBigBlastTicks, kShatterPointSize);
  if (game.player.shield != nullptr) {
    KillSprite(game, *game.player.shield);
    game.player.shield = nullptr;
  }
  NextShip(game);
}

void MoveShield(Game& game, Sprite& sprite) {
  sprite.red = sprite.green = sprite.blue = 1.0f;
  sprite.alpha = static_cast<float>(game.player.shieldEnergy) * kShieldAlphaPerEnergy;
  if (game.player.shieldEnergy < kWeakShieldEnergy &&
      game.random.Scaled(game.player.shieldEnergy) == 0) {
    sprite.green = sprite.blue = 0.0f;
    sprite.alpha = kFlickerAlpha;
  }
  if (game.player.ship != nullptr) {
    sprite.x = game.player.ship->x;
    sprite.y = game.player.ship->y;
  } else {
    sprite.visible = false;
  }
}
