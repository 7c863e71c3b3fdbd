#pragma once
// The sprite record and the sprite-class row. Everything that moves in the world is a
// Sprite in the Game's pool; what it is and does comes from its class row.

#include <cstdint>

class Game;
class RandomSource;
struct Sprite;
struct SpriteClass;

// Class ids, rows of the class table (sprites/class_table.cpp).
enum ClassId : int32_t {
  ShipWaiting = 0,
  Teapot = 1,
  Shield = 2,
  Face = 3,
  SmallFace = 4,
  Asterisk = 5,
  AsteriskBitA = 6,
  AsteriskBitB = 7,
  CaffeineMolecule = 8,
  RedRing = 9,
  GreenRing = 10,
  BlueRing = 11,
  Cup = 12,
  Teacup = 13,
  SmallCup = 14,
  Saucer = 15,
  Percolator = 16,
  SugarCube = 17,
  Croissant = 18,
  Toaster = 19,
  PoppingMuffin = 20,
  MuffinUpper = 21,
  MuffinLower = 22,
  Mixer = 23,
  Beater = 24,
  PlayerShot = 25,
  EnemyShot = 26,
  PuffShot = 27,
  Pickup = 28,
  PuffPickup = 29,
  Explosion = 30,
  Shockwave = 31,
  GongShake = 32,
  AttractTeapot = 33,
  ScoreDigit = 34,
};
constexpr int kClassCount = 35;

// The live counts of the wave director (game/director.h): which one a class is counted
// in, if any. How each count is kept is the table's too (kLiveCountRules).
enum LiveCount : int32_t {
  kDrifterCount,  // drifting small enemies the director brought in, fragments included
  kToasterCount,  // toasters alive
  kMixerCount,    // mixers alive
  kPickupCount,   // pick-ups alive
  kLiveCountKinds,
  kNotCounted = -1,
};

// How a live count is kept: the pool counts a sprite in when its class's launch runs, or
// the director's spawns do; the pool counts it out when it is killed, or its own end
// does (a pick-up is counted out when it expires or is collected, not when it is shot).
struct LiveCountRule {
  const char* name;
  bool countedAtLaunch;
  bool uncountedAtKill;
};
// By LiveCount.
extern const LiveCountRule kLiveCountRules[kLiveCountKinds];

// The special enemies the director brings in from a level on: a class's specialFromLevel,
// or this for a class that is no special enemy.
constexpr int32_t kNotSpecial = -1;

// Collision groups of a class (and the hit mask of a shot).
constexpr uint32_t kGroupTeapotBody = 1;   // the teapot's body collides with it
constexpr uint32_t kGroupPlayerShots = 2;  // player shots strike it
constexpr uint32_t kGroupEnemyShots = 4;   // enemy shots strike it

// What a class does that generic code must know, as bits of its traits column.
constexpr uint32_t kTraitNone = 0;
constexpr uint32_t kTraitCollectedByShip = 1;  // the ship collects it on touch, shield or not
constexpr uint32_t kTraitBurstsOnHit = 2;      // a shot of the class bursts into sparks

// The picture a fragment of the class starts on when a drifter splits into it.
enum class FragmentFrame : int32_t {
  Parent,              // the parent's frame, or a random one when the class has fewer
  FirstAtRandomAngle,  // frame 0, turned to a random angle
  Random,              // a random frame of the class
};

// Every behaviour gets the Game it runs in and the sprite it runs for.
using MoveFunction = void (*)(Game&, Sprite&);
using HitFunction = void (*)(Game&, Sprite&, bool byShot);
using LaunchFunction = void (*)(Game&, Sprite&);
using KillFunction = void (*)(Game&, Sprite&);

struct SpriteClass {
  const char* name;             // what scripts call it: its ClassId's name
  int32_t frameCount;           // 0: no image, never drawn, no texture set-up
  int32_t size;                 // drawn edge in world units
  int32_t sheet;                // TextureId of the sprite sheet
  int32_t firstFrame;           // cell of frame 0 in the sheet
  uint32_t groups;              // collision groups
  uint32_t radarColor;          // 0xRRGGBB, 0 = not on the radar
  int32_t points;               // score for destroying it with a player shot
  uint32_t traits;              // kTrait* bits
  FragmentFrame fragmentFrame;  // the first picture of a fragment of this class
  LiveCount counted;            // the director's live count it is in, or kNotCounted
  int32_t specialFromLevel;     // the director brings it in from this level; kNotSpecial
  MoveFunction move;            // once per tick, or none
  HitFunction hit;              // when struck, or none
  LaunchFunction launch;        // when the class is assigned, or none
  KillFunction kill;            // when removed by KillSprite, or none
};

// The constant class table, one row per ClassId.
extern const SpriteClass spriteClasses[kClassCount];

struct Sprite {
  float x, y;                     // centre, world units
  float prevX, prevY;             // the centre before the last tick moved it: drawing between
                                  // ticks blends from here to x, y
  float vx, vy;                   // world units per tick
  float halfSize;                 // half the drawn edge; half-extent of the contact box
  float hitScale;                 // contact radius as a fraction of halfSize
  float angle;                    // drawing rotation, degrees
  float red, green, blue, alpha;  // colour multiplier, 0..1
  float scaleFactor, fadeFactor;  // per-step multipliers (debris, gong shake)
  const SpriteClass* spriteClass;
  int32_t classId;
  int32_t state;             // behaviour state, meaning per class
  int32_t thrustLevel;       // teapot only: 0..3
  int32_t stateTicks;        // ticks in the current state
  int32_t frame;             // 0..frameCount-1
  int32_t ticksPerFrame;     // animation period
  int32_t hitMask;           // shots only: the groups the shot strikes
  int32_t hitPoints;         // player shots it takes before it is destroyed
  int32_t hitsTaken;         // player shots taken so far
  int32_t tickCounter;       // animation counter, or age in ticks
  int32_t timer;             // countdown, mostly a lifetime in ticks
  int32_t heading;           // 0..31 into the direction table
  bool active;               // the slot holds a live sprite
  bool visible;              // drawn and touchable
  float texU, texV;          // left and top edge of the current cell
  float texUSpan, texVSpan;  // one cell in texture coordinates
  float invSheetWidth, invSheetHeight;
  int32_t cellWidth, cellHeight;
  int32_t cellsPerRow;
};

// The default state of a record, as every pool record starts.
void ResetSpriteRecord(Sprite& sprite);

// Operations on one record (sprites/pool.cpp).
void InitSprite(Game& game, Sprite& sprite, int32_t classId, float x, float y, float vx, float vy,
                int32_t frame, bool noLaunch);
void SetSpriteClass(Game& game, Sprite& sprite, int32_t classId, bool noLaunch);
void SetFrame(Sprite& sprite, int32_t frame);
void SetFrameOffset(Sprite& sprite, int32_t frame, float du, float dv);
// A random frame of the sprite's class. The rare maximum draw of the random source
// wraps to frame 0, as a class assignment would, so the picture never comes from the
// next class's cells.
int32_t RandomFrameOf(RandomSource& random, const Sprite& sprite);
