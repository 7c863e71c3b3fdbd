// The sprite-class table: one constant row per class id, holding the name, the look,
// the collision groups, the radar colour, the points, the traits, the first picture of
// a fragment, the live count the director keeps it in, the level a special enemy comes
// from, and the four behaviour functions; and how each live count is kept.

#include "game/resource_ids.h"
#include "sprites/behaviours.h"

namespace {

// Collision-group sets the table uses.
constexpr uint32_t kNoGroups = 0;
// The teapot's own contact scan walks the whole pool, its own slot included, and tests
// kGroupTeapotBody, which shares no bit with 4. That keeps the ship from touching itself or its
// shield.
constexpr uint32_t kEnemyShotsOnly = kGroupEnemyShots;                    // 4
// A scan whose mask is 4 gets 3 & 4 = 0 and passes these classes by. Both the ramming and the shot
// path can reach them, so their hit functions need byShot to tell the two apart. PoppingMuffin has
// these groups but a null hit: it still stops a shot and still costs an unshielded ship.
constexpr uint32_t kBodyAndShots = kGroupTeapotBody | kGroupPlayerShots;  // 3

// Radar blip colours, 0xRRGGBB.
constexpr uint32_t kNoBlip = 0x000000;
// Of the ship's rows only Teapot carries this; ShipWaiting, Shield and AttractTeapot take kNoBlip,
// so a raised shield adds no colour of its own at the same spot.
constexpr uint32_t kTeapotBlip = 0x0099FF;   // 0, 153, 255
// Goes with kDrifters and 100 points in every row that has it. Fragments are drifters too, so a
// split face is replaced by small faces of the same colour.
constexpr uint32_t kDrifterBlip = 0xFF66CC;  // 255, 102, 204
// Shared by the thrown and popped enemies, such as beaters and muffins, as well as by their
// sources. It says nothing about counting: toasters and mixers have live counts, the other red
// classes have none.
constexpr uint32_t kAimerBlip = 0xDD0000;    // 221, 0, 0
constexpr uint32_t kPickupBlip = 0x33FF99;   // 51, 255, 153

// Traits and fragment pictures the table uses.
constexpr uint32_t kPlain = kTraitNone;
// TeapotTouches tests this before it would lose the ship, and calls the sprite's hit with byShot
// false instead. The row also needs the teapot-body group, or the scan skips the sprite before the
// trait is looked at.
constexpr uint32_t kCollected = kTraitCollectedByShip;
// Read from the shot, not from its target. ShotHits then sends the shot through Explode, so a
// PuffShot shatters and sounds as a small blast besides whatever the target's hit does; other
// shots go straight to KillSprite.
constexpr uint32_t kBursts = kTraitBurstsOnHit;
// A fragment keeps the parent's frame if its own class has that many: an Asterisk on frame 7
// leaves both bits on frame 7 of their 12. A parent frame at or past the fragment's frameCount
// gives a random one, so the index stays inside the class's pictures.
constexpr FragmentFrame kParent = FragmentFrame::Parent;
// Suits SmallFace, whose single picture leaves frame 0 as the only choice. Each fragment draws its
// own angle and MoveSpinning turns it on from there, so the three from one face don't spin in
// step.
constexpr FragmentFrame kTurned = FragmentFrame::FirstAtRandomAngle;
// Ignores the parent's frame. When a Cup splits, each Teacup draws its own picture while the
// SmallCup between them carries on from the cup's.
constexpr FragmentFrame kRandom = FragmentFrame::Random;

// The live counts the director keeps, and from which level a special enemy comes.
constexpr LiveCount kUncounted = kNotCounted;
// Launching doesn't count a drifter, so the code that spawns one must, as SpawnFragment does with
// CountIn; a kill takes it off. Split spawns before it kills: a lone face goes 1, 4, 3 and never
// passes through 0. A fragment that finds no free slot is not counted.
constexpr LiveCount kDrifters = kDrifterCount;
// Counted once the launch has run, so a spawner must not count it again. HitInvulnerable never
// kills, so neither shots nor ramming lower this count.
constexpr LiveCount kToasters = kToasterCount;
// Kept by the same rule as the toasters, but a mixer can be destroyed by hits, which frees its
// place. Its beaters are uncounted and can outlive it without holding the count up.
constexpr LiveCount kMixers = kMixerCount;
// Neither launch nor kill changes this one. Code that spawns or ends a pick-up has to adjust it;
// turning on the kill rule as well would take the same pick-up off twice.
constexpr LiveCount kPickups = kPickupCount;
// Only Toaster (1) and Mixer (2) name a level instead. Being special is separate from being
// counted: drifters and pick-ups have live counts and still use this.
constexpr int32_t kNever = kNotSpecial;

}  // namespace

// clang-format off
const SpriteClass spriteClasses[kClassCount] = {
  // name                 frames  size sheet              first groups           radar          points traits      fragment  counted     special  move               hit                  launch             kill
  {"ShipWaiting",           0,    0, PNG_LOGO,             0, kEnemyShotsOnly, kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  WaitForShip,       nullptr,             nullptr,           nullptr},
  {"Teapot",               64,   48, PNG_TEAPOTS,          0, kEnemyShotsOnly, kTeapotBlip,       0, kPlain,     kParent,  kUncounted, kNever,  MoveTeapot,        HitTeapot,           LaunchTeapot,      nullptr},
  {"Shield",                1,   64, PNG_SPRITES64,       10, kEnemyShotsOnly, kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  MoveShield,        HitInvulnerable,     nullptr,           nullptr},
  {"Face",                  1,   48, PNG_SPRITES64,        1, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveRocking,       HitFace,             LaunchFace,        nullptr},
  {"SmallFace",             1,   32, PNG_SPRITES64,        1, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kTurned,  kDrifters,  kNever,  MoveSpinning,      HitPlain,            LaunchRandomAngle, nullptr},
  {"Asterisk",             12,   32, PNG_SPRITES32,       48, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitAsterisk,         nullptr,           nullptr},
  {"AsteriskBitA",         12,   32, PNG_SPRITES32,       60, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitPlain,            nullptr,           nullptr},
  {"AsteriskBitB",         12,   32, PNG_SPRITES32,       72, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitPlain,            nullptr,           nullptr},
  {"CaffeineMolecule",     12,   32, PNG_SPRITES32,        0, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitCaffeineMolecule, nullptr,           nullptr},
  {"RedRing",              12,   32, PNG_SPRITES32,       12, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitPlain,            nullptr,           nullptr},
  {"GreenRing",            12,   32, PNG_SPRITES32,       24, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitPlain,            nullptr,           nullptr},
  {"BlueRing",             12,   32, PNG_SPRITES32,       36, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitPlain,            nullptr,           nullptr},
  {"Cup",                  12,   48, PNG_SPRITES48,        0, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitCup,              nullptr,           nullptr},
  {"Teacup",               12,   32, PNG_SPRITES32,      120, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kRandom,  kDrifters,  kNever,  MoveAndAnimate,    HitPlain,            LaunchRandomFrame, nullptr},
  {"SmallCup",             12,   32, PNG_SPRITES48,        0, kBodyAndShots,   kDrifterBlip,    100, kPlain,     kParent,  kDrifters,  kNever,  MoveAndAnimate,    HitPlain,            nullptr,           nullptr},
  {"Saucer",               18,   32, PNG_SPRITES32,       84, kBodyAndShots,   kAimerBlip,      500, kPlain,     kParent,  kUncounted, kNever,  MoveSaucer,        HitArmoured,         LaunchEnemy,       nullptr},
  {"Percolator",           15,   48, PNG_SPRITES48,       41, kBodyAndShots,   kAimerBlip,      600, kPlain,     kParent,  kUncounted, kNever,  MovePercolator,    HitArmoured,         LaunchEnemy,       nullptr},
  {"SugarCube",            18,   32, PNG_SPRITES32,      102, kBodyAndShots,   kAimerBlip,      750, kPlain,     kParent,  kUncounted, kNever,  MoveSugarCube,     HitArmoured,         LaunchSugarCube,   nullptr},
  {"Croissant",            14,   48, PNG_SPRITES48,       12, kBodyAndShots,   kAimerBlip,      600, kPlain,     kParent,  kUncounted, kNever,  MoveCroissant,     HitArmoured,         LaunchCroissant,   nullptr},
  {"Toaster",              15,   48, PNG_SPRITES48,       26, kBodyAndShots,   kAimerBlip,        0, kPlain,     kParent,  kToasters,  1,       MoveToaster,       HitInvulnerable,     LaunchToaster,     nullptr},
  {"PoppingMuffin",         8,   32, PNG_SPRITES32,      162, kBodyAndShots,   kAimerBlip,      750, kPlain,     kParent,  kUncounted, kNever,  MovePoppingMuffin, nullptr,             LaunchEnemy,       nullptr},
  {"MuffinUpper",          15,   32, PNG_SPRITES32,      132, kBodyAndShots,   kAimerBlip,      750, kPlain,     kParent,  kUncounted, kNever,  MoveMuffin,        HitArmoured,         nullptr,           nullptr},
  {"MuffinLower",          15,   32, PNG_SPRITES32,      147, kBodyAndShots,   kAimerBlip,      750, kPlain,     kParent,  kUncounted, kNever,  MoveMuffin,        HitArmoured,         nullptr,           nullptr},
  {"Mixer",                85,   48, PNG_SPRITES48,       79, kBodyAndShots,   kAimerBlip,      750, kPlain,     kParent,  kMixers,    2,       MoveMixer,         HitArmoured,         LaunchMixer,       nullptr},
  {"Beater",               24,   32, PNG_SPRITES32,      173, kBodyAndShots,   kAimerBlip,      750, kPlain,     kParent,  kUncounted, kNever,  MoveBeater,        HitArmoured,         LaunchEnemy,       nullptr},
  {"PlayerShot",            1,   16, PNG_SPRITES64,        0, kNoGroups,       kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  MoveShot,          nullptr,             LaunchPlayerShot,  nullptr},
  {"EnemyShot",             1,   16, PNG_SPRITES64,        0, kNoGroups,       kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  MoveShot,          nullptr,             LaunchEnemyShot,   nullptr},
  {"PuffShot",              3,   20, PNG_SPRITES32,      170, kNoGroups,       kNoBlip,           0, kBursts,    kParent,  kUncounted, kNever,  MovePuffShot,      nullptr,             nullptr,           nullptr},
  {"Pickup",                7,   32, PNG_SPRITES32,      197, kBodyAndShots,   kPickupBlip,       0, kCollected, kParent,  kPickups,   kNever,  MovePickup,        HitPickup,           nullptr,           nullptr},
  {"PuffPickup",           23,   48, PNG_SPRITES48,       56, kBodyAndShots,   kPickupBlip,       0, kCollected, kParent,  kPickups,   kNever,  MovePuffPickup,    HitPickup,           nullptr,           nullptr},
  {"Explosion",             9,   48, PNG_SPRITES48,      164, kNoGroups,       kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  MoveDebris,        nullptr,             LaunchExplosion,   nullptr},
  {"Shockwave",             8,   48, PNG_SPRITES64,        2, kNoGroups,       kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  MoveDebris,        nullptr,             LaunchShockwave,   nullptr},
  {"GongShake",             0,    0, PNG_LOGO,             0, kNoGroups,       kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  MoveGongShake,     nullptr,             LaunchGongShake,   nullptr},
  {"AttractTeapot",        16,   48, PNG_TEAPOTS,          0, kEnemyShotsOnly, kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  MoveAndAnimate,    nullptr,             nullptr,           nullptr},
  {"ScoreDigit",           11,   16, PNG_SCORENUMBERS,     0, kNoGroups,       kNoBlip,           0, kPlain,     kParent,  kUncounted, kNever,  nullptr,           nullptr,             LaunchScoreDigit,  nullptr},
};
// clang-format on

// By LiveCount: whether a class counted in it is counted once its launch has run (or by
// the director's spawns), and whether its kill takes it off (or its own end does).
const LiveCountRule kLiveCountRules[kLiveCountKinds] = {
    {"drifterCount", false, true},
    {"toasterCount", true, true},
    {"mixerCount", true, true},
    {"pickupCount", false, false},
};
