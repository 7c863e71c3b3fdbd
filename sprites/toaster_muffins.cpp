// The toaster and its muffins. The toaster falls through the world, stops near the
// ship, pops out two muffins and falls away again; the muffins split into an upper
// and a lower half that take stations above and below the ship and charge it
// together.

#include "game/game.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "sprites/behaviours.h"
#include "sprites/motion.h"

namespace {

// Toaster states.
constexpr int32_t kToasterFalling = 0;
constexpr int32_t kToasterPopping = 1;
constexpr int32_t kToasterLeaving = 2;

constexpr int32_t kHeadingDown = 16;
constexpr int32_t kHeadingUp = 0;
constexpr int32_t kHeadingRight = 8;
constexpr int32_t kHeadingLeft = 24;
constexpr float kToasterFallSpeed = 16.0f;
constexpr int32_t kToasterTicksPerFrame = 3;
constexpr int32_t kToasterStopFrame = 0;
constexpr float kToasterStopFractionOfView = 0.5f;
constexpr int32_t kToasterPoppingTicks = 20;  // leaves once more than this have passed
constexpr int32_t kToasterLeavingTicks = 100;

// The two muffins, where they leave the toaster and what they become.
constexpr int32_t kWillBeUpper = 0;
constexpr int32_t kWillBeLower = 1;
struct MuffinPop {
  float dx, dy;  // from the toaster's centre
  int32_t state;
};
constexpr MuffinPop kMuffinPops[] = {
    {2.0f, 6.0f, kWillBeUpper},
    {11.0f, 9.0f, kWillBeLower},
};
constexpr float kMuffinPopSpeed = 8.0f;
constexpr int32_t kPoppingTicksPerFrame = 2;

// What a popping muffin turns into, and on which frame.
struct HalfForm {
  int32_t turnsOnFrame;
  int32_t classId;
  int32_t firstFrame;
  int32_t heading;
  int32_t stateBase;  // the half's states run stateBase + 0..3
};
constexpr HalfForm kHalfForms[] = {
    {4, MuffinUpper, 2, kHeadingRight, 0},
    {0, MuffinLower, 11, kHeadingLeft, 10},
};
constexpr int32_t kHalfTicksPerFrame = 2;

// Muffin-half states, relative to the half's base.
constexpr int32_t kHalfFormed = 0;
constexpr int32_t kHalfFlying = 1;
constexpr int32_t kHalfOnStation = 2;
constexpr int32_t kHalfCharging = 3;

constexpr int32_t kFormedWaitTicks = 4;      // moves on once more than this have passed
constexpr int32_t kOnStationWaitTicks = 20;  // charges alone once more than this have passed
constexpr float kStationOffset = 100.0f;     // above the ship for the upper, below for the lower
constexpr float kStationReachedDistance = 32.0f;
constexpr int32_t kSidewaysOnlyWidth = 80;
constexpr int32_t kSidewaysOnlyHeight = 32;
constexpr float kHalfSpeed = 8.0f;
constexpr float kOvershootDistance = 200.0f;
constexpr int32_t kHeadingRing = kDirectionCount;

// How each half is drawn from its heading: angle = base - step * ((heading + shift) mod 32).
constexpr float kHalfAngleBase = 370.0f;
constexpr float kHalfAngleStep = 10.0f;
constexpr int32_t kUpperHeadingShift = 24;
constexpr int32_t kLowerHeadingShift = 8;

const HalfForm& FormOf(const Sprite& half) {
  return half.classId == MuffinUpper ? kHalfForms[0] : kHalfForms[1];
}

void SetVelocity(Sprite& sprite, Vec2 direction, float speed) {
  sprite.vx = direction.x * speed;
  sprite.vy = direction.y * speed;
}

// Counts a tick in the current state; true once more than limit ticks had passed.
bool StateTicksPast(Sprite& sprite, int32_t limit) {
  int32_t spent = sprite.stateTicks;
  sprite.stateTicks = spent + 1;
  return spent > limit;
}

// The first live half of the given class in the given state, in pool order.
Sprite* FindHalf(Game& game, int32_t classId, int32_t state) {
  for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
    Sprite& candidate = game.pool.sprites[i];
    if (candidate.active && candidate.classId == classId && candidate.state == state) {
      return &candidate;
    }
  }
  return nullptr;
}

// Flies to the station above (upper) or below (lower) the ship, sideways only once
// close. On station it waits; it charges alone after a while, or at once together
// with its partner when the partner is on station too.
void FlyToStation(Game& game, Sprite& half, const HalfForm& form, Vec2 shipPosition) {
  bool upper = half.classId == MuffinUpper;
  Vec2 station{shipPosition.x, shipPosition.y + (upper ? kStationOffset : -kStationOffset)};
  Vec2 toStation{0.0f, 0.0f};
  Vec2 offset{0.0f, 0.0f};
  float distance = WrappedOffset(game, station, Vec2{half.x, half.y}, &toStation, &offset);
  half.state = form.stateBase + (distance < kStationReachedDistance ? kHalfOnStation : kHalfFlying);
  int32_t wholeDx = static_cast<int32_t>(offset.x);
  int32_t wholeDy = static_cast<int32_t>(offset.y);
  if (wholeDx < kSidewaysOnlyWidth && wholeDx > -kSidewaysOnlyWidth &&
      wholeDy < kSidewaysOnlyHeight && wholeDy > -kSidewaysOnlyHeight) {
    toStation.y = 0.0f;
  }
  SetVelocity(half, toStation, kHalfSpeed);
  if (half.state != form.stateBase + kHalfOnStation) return;
  if (StateTicksPast(half, kOnStationWaitTicks)) half.state = form.stateBase + kHalfCharging;
  const HalfForm& partnerForm = upper ? kHalfForms[1] : kHalfForms[0];
  Sprite* partner = FindHalf(game, partnerForm.classId, partnerForm.stateBase + kHalfOnStation);
  if (partner != nullptr) {
    half.state = form.stateBase + kHalfCharging;
    partner->state = partnerForm.stateBase + kHalfCharging;
  }
}

// The half's states; the ship's position is read before the half moved.
void RunHalfState(Game& game, Sprite& half, Vec2 shipPosition) {
  const HalfForm& form = FormOf(half);
  switch (half.state - form.stateBase) {
    case kHalfFormed:
      if (StateTicksPast(half, kFormedWaitTicks)) half.state += 1;
      break;
    case kHalfFlying:
      half.stateTicks = 0;
      FlyToStation(game, half, form, shipPosition);
      break;
    case kHalfOnStation: FlyToStation(game, half, form, shipPosition); break;
    case kHalfCharging: {
      Vec2 toShip{0.0f, 0.0f};
      if (DistanceToCamera(game, half, &toShip) > kOvershootDistance) half.state -= 2;
      SetVelocity(half, toShip, kHalfSpeed);
      break;
    }
    default: break;
  }
}

}  // namespace

// Two muffins shoot up out of the toaster at 8 units per tick.
void PopMuffins(Game& game, Sprite& toaster) {
  for (const MuffinPop& pop : kMuffinPops) {
    Sprite* muffin =
        SpawnSprite(game, PoppingMuffin, toaster.x + pop.dx, toaster.y + pop.dy, 0.0f, 0.0f, 0);
    if (muffin == nullptr) continue;
    if (muffin->x > game.view.worldWidth * 0.5f) muffin->x -= game.view.worldWidth;
    if (muffin->y > game.view.worldHeight * 0.5f) muffin->y -= game.view.worldHeight;
    muffin->heading = kHeadingUp;
    SetHeadingVelocity(game, *muffin, kHeadingUp, kMuffinPopSpeed);
    muffin->ticksPerFrame = kPoppingTicksPerFrame;
    muffin->state = pop.state;
  }
  PlaySpriteSfx(game, toaster, SND_ToasterPop);
}

// Falls straight down at 16.
void LaunchToaster(Game& game, Sprite& sprite) {
  LaunchEnemy(game, sprite);
  sprite.heading = kHeadingDown;
  SetHeadingVelocity(game, sprite, kHeadingDown, kToasterFallSpeed);
  sprite.ticksPerFrame = kToasterTicksPerFrame;
  sprite.stateTicks = 0;
  sprite.state = kToasterFalling;
}

void MoveToaster(Game& game, Sprite& sprite) {
  MoveAndWrap(game, sprite);
  switch (sprite.state) {
    case kToasterFalling:
      if (sprite.frame == kToasterStopFrame &&
          DistanceToCamera(game, sprite, nullptr) <
              game.view.viewWidth * kToasterStopFractionOfView) {
        sprite.state = kToasterPopping;
        sprite.stateTicks = 0;
        sprite.vx = sprite.vy = 0.0f;
        PopMuffins(game, sprite);
      }
      Animate(sprite);
      break;
    case kToasterPopping:
      if (StateTicksPast(sprite, kToasterPoppingTicks)) {
        sprite.state = kToasterLeaving;
        sprite.stateTicks = 0;
        SetHeadingVelocity(game, sprite, sprite.heading, kToasterFallSpeed);
      }
      Animate(sprite);
      break;
    case kToasterLeaving: {
      if (!StateTicksPast(sprite, kToasterLeavingTicks)) {
        Animate(sprite);
        break;
      }
      // The end: a blast near the ship, a silent exit far from it. Either way the
      // kill takes it off the director's count.
      float distance = DistanceToCamera(game, sprite, nullptr);
      if (distance > 0.0f && distance < game.view.viewRadius) {
        SpawnDebris(game, sprite, Explosion, 1.0f, 1.0f);
        SpawnGongShake(game);
        Explode(game, sprite, kBigBlastTicks, kShatterPointSize);
      } else {
        KillSprite(game, sprite);
      }
      break;
    }
    default: break;
  }
}

// Rises until the frame it splits on, then becomes its half (keeping its hit points).
void MovePoppingMuffin(Game& game, Sprite& sprite) {
  MoveAndAnimate(game, sprite);
  if (sprite.state != kWillBeUpper && sprite.state != kWillBeLower) return;
  const HalfForm& form = kHalfForms[sprite.state];
  if (sprite.frame != form.turnsOnFrame) return;
  SetSpriteClass(game, sprite, form.classId, false);
  SetFrame(sprite, form.firstFrame);
  sprite.ticksPerFrame = kHalfTicksPerFrame;
  sprite.heading = form.heading;
  sprite.vx = sprite.vy = 0.0f;
  sprite.state = form.stateBase + kHalfFormed;
  sprite.stateTicks = 0;
}

// Both halves: the station work (only while there is a ship), then the drawn
// direction turns toward the flight and the picture animates.
void MoveMuffin(Game& game, Sprite& sprite) {
  bool haveShip = game.player.ship != nullptr;
  Vec2 shipPosition = haveShip ? Vec2{game.player.ship->x, game.player.ship->y} : Vec2{0.0f, 0.0f};
  MoveAndWrap(game, sprite);
  if (haveShip) RunHalfState(game, sprite, shipPosition);
  int32_t sector = Sector16(Vec2{sprite.vx, sprite.vy});
  sprite.heading = TurnFacingToward(sprite.heading, 2 * sector, kHeadingRing);
  int32_t shift = sprite.classId == MuffinUpper ? kUpperHeadingShift : kLowerHeadingShift;
  sprite.angle =
      kHalfAngleBase - kHalfAngleStep * static_cast<float>((sprite.heading + shift) % kHeadingRing);
  Animate(sprite);
}
