// The sprite-class table: one constant row per class id, holding the look, the
// collision groups, the radar colour, the points, the traits, the first picture of a
// fragment and the four behaviour functions.

#include "game/resource_ids.h"
#include "sprites/behaviours.h"

namespace {

// Collision-group sets the table uses.
constexpr uint32_t kNoGroups = 0;
constexpr uint32_t kEnemyShotsOnly = kGroupEnemyShots;                    // 4
constexpr uint32_t kBodyAndShots = kGroupTeapotBody | kGroupPlayerShots;  // 3

// Radar blip colours, 0xRRGGBB.
constexpr uint32_t kNoBlip = 0x000000;
constexpr uint32_t kTeapotBlip = 0x0099FF;   // 0, 153, 255
constexpr uint32_t kDrifterBlip = 0xFF66CC;  // 255, 102, 204
constexpr uint32_t kAimerBlip = 0xDD0000;    // 221, 0, 0
constexpr uint32_t kPickupBlip = 0x33FF99;   // 51, 255, 153

// Traits and fragment pictures the table uses.
constexpr uint32_t kPlain = kTraitNone;
constexpr uint32_t kCollected = kTraitCollectedByShip;
constexpr uint32_t kBursts = kTraitBurstsOnHit;
constexpr FragmentFrame kParent = FragmentFrame::Parent;
constexpr FragmentFrame kTurned = FragmentFrame::FirstAtRandomAngle;
constexpr FragmentFrame kRandom = FragmentFrame::Random;

}  // namespace

// clang-format off
const SpriteClass spriteClasses[kClassCount] = {
  // frames size  sheet              first  groups           radar         points  traits      fragment move               hit                   launch              kill
  {   0,   0,  PNG_LOGO,            0,  kEnemyShotsOnly, kNoBlip,        0, kPlain,     kParent, WaitForShip,       nullptr,              nullptr,            nullptr     },  //  0 ShipWaiting
  {  64,  48,  PNG_TEAPOTS,         0,  kEnemyShotsOnly, kTeapotBlip,    0, kPlain,     kParent, MoveTeapot,        HitTeapot,            LaunchTeapot,       nullptr     },  //  1 Teapot
  {   1,  64,  PNG_SPRITES64,      10,  kEnemyShotsOnly, kNoBlip,        0, kPlain,     kParent, MoveShield,        HitInvulnerable,      nullptr,            nullptr     },  //  2 Shield
  {   1,  48,  PNG_SPRITES64,       1,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveRocking,       HitFace,              LaunchFace,         KillDrifter },  //  3 Face
  {   1,  32,  PNG_SPRITES64,       1,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kTurned, MoveSpinning,      HitPlain,             LaunchRandomAngle,  KillDrifter },  //  4 SmallFace
  {  12,  32,  PNG_SPRITES32,      48,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitAsterisk,          nullptr,            KillDrifter },  //  5 Asterisk
  {  12,  32,  PNG_SPRITES32,      60,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  //  6 AsteriskBitA
  {  12,  32,  PNG_SPRITES32,      72,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  //  7 AsteriskBitB
  {  12,  32,  PNG_SPRITES32,       0,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitCaffeineMolecule,  nullptr,            KillDrifter },  //  8 CaffeineMolecule
  {  12,  32,  PNG_SPRITES32,      12,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  //  9 RedRing
  {  12,  32,  PNG_SPRITES32,      24,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  // 10 GreenRing
  {  12,  32,  PNG_SPRITES32,      36,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  // 11 BlueRing
  {  12,  48,  PNG_SPRITES48,       0,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitCup,               nullptr,            KillDrifter },  // 12 Cup
  {  12,  32,  PNG_SPRITES32,     120,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kRandom, MoveAndAnimate,    HitPlain,             LaunchRandomFrame,  KillDrifter },  // 13 Teacup
  {  12,  32,  PNG_SPRITES48,       0,  kBodyAndShots,   kDrifterBlip, 100, kPlain,     kParent, MoveAndAnimate,    HitPlain,             nullptr,            KillDrifter },  // 14 SmallCup
  {  18,  32,  PNG_SPRITES32,      84,  kBodyAndShots,   kAimerBlip,   500, kPlain,     kParent, MoveSaucer,        HitArmoured,          LaunchEnemy,        nullptr     },  // 15 Saucer
  {  15,  48,  PNG_SPRITES48,      41,  kBodyAndShots,   kAimerBlip,   600, kPlain,     kParent, MovePercolator,    HitArmoured,          LaunchEnemy,        nullptr     },  // 16 Percolator
  {  18,  32,  PNG_SPRITES32,     102,  kBodyAndShots,   kAimerBlip,   750, kPlain,     kParent, MoveSugarCube,     HitArmoured,          LaunchSugarCube,    nullptr     },  // 17 SugarCube
  {  14,  48,  PNG_SPRITES48,      12,  kBodyAndShots,   kAimerBlip,   600, kPlain,     kParent, MoveCroissant,     HitArmoured,          LaunchCroissant,    nullptr     },  // 18 Croissant
  {  15,  48,  PNG_SPRITES48,      26,  kBodyAndShots,   kAimerBlip,     0, kPlain,     kParent, MoveToaster,       HitInvulnerable,      LaunchToaster,      KillToaster },  // 19 Toaster
  {   8,  32,  PNG_SPRITES32,     162,  kBodyAndShots,   kAimerBlip,   750, kPlain,     kParent, MovePoppingMuffin, nullptr,              LaunchEnemy,        nullptr     },  // 20 PoppingMuffin
  {  15,  32,  PNG_SPRITES32,     132,  kBodyAndShots,   kAimerBlip,   750, kPlain,     kParent, MoveMuffin,        HitArmoured,          nullptr,            nullptr     },  // 21 MuffinUpper
  {  15,  32,  PNG_SPRITES32,     147,  kBodyAndShots,   kAimerBlip,   750, kPlain,     kParent, MoveMuffin,        HitArmoured,          nullptr,            nullptr     },  // 22 MuffinLower
  {  85,  48,  PNG_SPRITES48,      79,  kBodyAndShots,   kAimerBlip,   750, kPlain,     kParent, MoveMixer,         HitArmoured,          LaunchMixer,        KillMixer   },  // 23 Mixer
  {  24,  32,  PNG_SPRITES32,     173,  kBodyAndShots,   kAimerBlip,   750, kPlain,     kParent, MoveBeater,        HitArmoured,          LaunchEnemy,        nullptr     },  // 24 Beater
  {   1,  16,  PNG_SPRITES64,       0,  kNoGroups,       kNoBlip,        0, kPlain,     kParent, MoveShot,          nullptr,              LaunchPlayerShot,   nullptr     },  // 25 PlayerShot
  {   1,  16,  PNG_SPRITES64,       0,  kNoGroups,       kNoBlip,        0, kPlain,     kParent, MoveShot,          nullptr,              LaunchEnemyShot,    nullptr     },  // 26 EnemyShot
  {   3,  20,  PNG_SPRITES32,     170,  kNoGroups,       kNoBlip,        0, kBursts,    kParent, MovePuffShot,      nullptr,              nullptr,            nullptr     },  // 27 PuffShot
  {   7,  32,  PNG_SPRITES32,     197,  kBodyAndShots,   kPickupBlip,    0, kCollected, kParent, MovePickup,        HitPickup,            nullptr,            nullptr     },  // 28 Pickup
  {  23,  48,  PNG_SPRITES48,      56,  kBodyAndShots,   kPickupBlip,    0, kCollected, kParent, MovePuffPickup,    HitPickup,            nullptr,            nullptr     },  // 29 PuffPickup
  {   9,  48,  PNG_SPRITES48,     164,  kNoGroups,       kNoBlip,        0, kPlain,     kParent, MoveDebris,        nullptr,              LaunchExplosion,    nullptr     },  // 30 Explosion
  {   8,  48,  PNG_SPRITES64,       2,  kNoGroups,       kNoBlip,        0, kPlain,     kParent, MoveDebris,        nullptr,              LaunchShockwave,    nullptr     },  // 31 Shockwave
  {   0,   0,  PNG_LOGO,            0,  kNoGroups,       kNoBlip,        0, kPlain,     kParent, MoveGongShake,     nullptr,              LaunchGongShake,    nullptr     },  // 32 GongShake
  {  16,  48,  PNG_TEAPOTS,         0,  kEnemyShotsOnly, kNoBlip,        0, kPlain,     kParent, MoveAndAnimate,    nullptr,              nullptr,            nullptr     },  // 33 AttractTeapot
  {  11,  16,  PNG_SCORENUMBERS,    0,  kNoGroups,       kNoBlip,        0, kPlain,     kParent, nullptr,           nullptr,              LaunchScoreDigit,   nullptr     },  // 34 ScoreDigit
};
// clang-format on
