// The sprite-class table: one constant row per class id, holding the look, the
// collision groups, the radar colour, the points and the four behaviour functions.

#include "assets/textures.h"
#include "sprites/behaviours.h"

namespace {

// Collision-group sets the table uses.
constexpr uint32_t kNoGroups = 0;
constexpr uint32_t kEnemyShotsOnly = kGroupEnemyShots;                   // 4
constexpr uint32_t kBodyAndShots = kGroupTeapotBody | kGroupPlayerShots;  // 3

// Radar blip colours, 0xRRGGBB.
constexpr uint32_t kNoBlip = 0x000000;
constexpr uint32_t kTeapotBlip = 0x0099FF;   // 0, 153, 255
constexpr uint32_t kDrifterBlip = 0xFF66CC;  // 255, 102, 204
constexpr uint32_t kAimerBlip = 0xDD0000;    // 221, 0, 0
constexpr uint32_t kPickupBlip = 0x33FF99;   // 51, 255, 153

constexpr float kScoreDigitRed = 0.25f;
constexpr float kScoreDigitAlpha = 0.5f;

}  // namespace

// clang-format off
const SpriteClass spriteClasses[kClassCount] = {
  // frames size  sheet              first  groups           radar         points  move               hit                   launch              kill
  {   0,   0,  PNG_LOGO,            0,  kEnemyShotsOnly, kNoBlip,        0, WaitForShip,       nullptr,              nullptr,            nullptr     },  //  0 ShipWaiting
  {  64,  48,  PNG_TEAPOTS,         0,  kEnemyShotsOnly, kTeapotBlip,    0, MoveTeapot,        HitTeapot,            LaunchTeapot,       nullptr     },  //  1 Teapot
  {   1,  64,  PNG_SPRITES64,      10,  kEnemyShotsOnly, kNoBlip,        0, MoveShield,        HitInvulnerable,      nullptr,            nullptr     },  //  2 Shield
  {   1,  48,  PNG_SPRITES64,       1,  kBodyAndShots,   kDrifterBlip, 100, MoveRocking,       HitFace,              LaunchFace,         KillDrifter },  //  3 Face
  {   1,  32,  PNG_SPRITES64,       1,  kBodyAndShots,   kDrifterBlip, 100, MoveSpinning,      HitPlain,             LaunchRandomAngle,  KillDrifter },  //  4 SmallFace
  {  12,  32,  PNG_SPRITES32,      48,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitAsterisk,          nullptr,            KillDrifter },  //  5 Asterisk
  {  12,  32,  PNG_SPRITES32,      60,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  //  6 AsteriskBitA
  {  12,  32,  PNG_SPRITES32,      72,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  //  7 AsteriskBitB
  {  12,  32,  PNG_SPRITES32,       0,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitCaffeineMolecule,  nullptr,            KillDrifter },  //  8 CaffeineMolecule
  {  12,  32,  PNG_SPRITES32,      12,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  //  9 RedRing
  {  12,  32,  PNG_SPRITES32,      24,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  // 10 GreenRing
  {  12,  32,  PNG_SPRITES32,      36,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  // 11 BlueRing
  {  12,  48,  PNG_SPRITES48,       0,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitCup,               nullptr,            KillDrifter },  // 12 Cup
  {  12,  32,  PNG_SPRITES32,     120,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitPlain,             LaunchRandomFrame,  KillDrifter },  // 13 Teacup
  {  12,  32,  PNG_SPRITES48,       0,  kBodyAndShots,   kDrifterBlip, 100, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  // 14 SmallCup
  {  18,  32,  PNG_SPRITES32,      84,  kBodyAndShots,   kAimerBlip,   500, MoveSaucer,        HitArmoured,          LaunchEnemy,        nullptr     },  // 15 Saucer
  {  15,  48,  PNG_SPRITES48,      41,  kBodyAndShots,   kAimerBlip,   600, MovePercolator,    HitArmoured,          LaunchEnemy,        nullptr     },  // 16 Percolator
  {  18,  32,  PNG_SPRITES32,     102,  kBodyAndShots,   kAimerBlip,   750, MoveSugarCube,     HitArmoured,          LaunchSugarCube,    nullptr     },  // 17 SugarCube
  {  14,  48,  PNG_SPRITES48,      12,  kBodyAndShots,   kAimerBlip,   600, MoveCroissant,     HitArmoured,          LaunchCroissant,    nullptr     },  // 18 Croissant
  {  15,  48,  PNG_SPRITES48,      26,  kBodyAndShots,   kAimerBlip,     0, MoveToaster,       HitInvulnerable,      LaunchToaster,      KillToaster },  // 19 Toaster
  {   8,  32,  PNG_SPRITES32,     162,  kBodyAndShots,   kAimerBlip,   750, MovePoppingMuffin, nullptr,              LaunchEnemy,        nullptr     },  // 20 PoppingMuffin
  {  15,  32,  PNG_SPRITES32,     132,  kBodyAndShots,   kAimerBlip,   750, MoveMuffin,        HitArmoured,          nullptr,            nullptr     },  // 21 MuffinUpper
  {  15,  32,  PNG_SPRITES32,     147,  kBodyAndShots,   kAimerBlip,   750, MoveMuffin,        HitArmoured,          nullptr,            nullptr     },  // 22 MuffinLower
  {  85,  48,  PNG_SPRITES48,      79,  kBodyAndShots,   kAimerBlip,   750, MoveMixer,         HitArmoured,          LaunchMixer,        KillMixer   },  // 23 Mixer
  {  24,  32,  PNG_SPRITES32,     173,  kBodyAndShots,   kAimerBlip,   750, MoveBeater,        HitArmoured,          LaunchEnemy,        nullptr     },  // 24 Beater
  {   1,  16,  PNG_SPRITES64,       0,  kNoGroups,       kNoBlip,        0, MoveShot,          nullptr,              LaunchPlayerShot,   nullptr     },  // 25 PlayerShot
  {   1,  16,  PNG_SPRITES64,       0,  kNoGroups,       kNoBlip,        0, MoveShot,          nullptr,              LaunchEnemyShot,    nullptr     },  // 26 EnemyShot
  {   3,  20,  PNG_SPRITES32,     170,  kNoGroups,       kNoBlip,        0, MovePuffShot,      nullptr,              nullptr,            nullptr     },  // 27 PuffShot
  {   7,  32,  PNG_SPRITES32,     197,  kBodyAndShots,   kPickupBlip,    0, MovePickup,        HitPickup,            nullptr,            nullptr     },  // 28 Pickup
  {  23,  48,  PNG_SPRITES48,      56,  kBodyAndShots,   kPickupBlip,    0, MovePuffPickup,    HitPickup,            nullptr,            nullptr     },  // 29 PuffPickup
  {   9,  48,  PNG_SPRITES48,     164,  kNoGroups,       kNoBlip,        0, MoveDebris,        nullptr,              LaunchExplosion,    nullptr     },  // 30 Explosion
  {   8,  48,  PNG_SPRITES64,       2,  kNoGroups,       kNoBlip,        0, MoveDebris,        nullptr,              LaunchShockwave,    nullptr     },  // 31 Shockwave
  {   0,   0,  PNG_LOGO,            0,  kNoGroups,       kNoBlip,        0, MoveGongShake,     nullptr,              LaunchGongShake,    nullptr     },  // 32 GongShake
  {  16,  48,  PNG_TEAPOTS,         0,  kEnemyShotsOnly, kNoBlip,        0, MoveAndAnimate,    nullptr,              nullptr,            nullptr     },  // 33 AttractTeapot
  {  11,  16,  PNG_SCORENUMBERS,    0,  kNoGroups,       kNoBlip,        0, nullptr,           nullptr,              LaunchScoreDigit,   nullptr     },  // 34 ScoreDigit
};
// clang-format on

// The score display's digits are drawn dim red and half transparent.
void LaunchScoreDigit(Sprite& sprite) {
  sprite.red = kScoreDigitRed;
  sprite.alpha = kScoreDigitAlpha;
}
