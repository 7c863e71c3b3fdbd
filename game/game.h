#pragma once
// The one Game: the whole state of the simulation and the operations that several of
// its files share. Created once by the shell, reached everywhere through theGame.
// Operations that one file alone uses live in that file; the drawing lives in render/
// and reaches the Game from outside. The simulation asks the outside world for
// everything else through `imports` (game/imports.h).

#include <cstdint>

#include "game/imports.h"
#include "game/pad.h"
#include "game/settings.h"
#include "sprites/motion.h"
#include "sprites/sprite.h"

enum class GameMode : int32_t {
  Attract = 0,    // title pages cycle; P starts a game
  Play = 1,       // a game is running
  GameOver = 2,   // the game has ended; the world runs on while the camera pulls back
  NameEntry = 4,  // a qualifying score is being given a name
};

constexpr int kPoolSize = 1000;
constexpr int kScoreDigitCount = 6;
constexpr int kMessageSize = 128;
constexpr int kDirectionCount = 32;
constexpr float kTickSeconds = 0.05f;
constexpr int64_t kTickMilliseconds = 50;  // the tick interval on the whole-millisecond clock
constexpr int64_t kMillisecondsPerSecond = 1000;  // the game clock's seconds are whole ms

struct Direction {
  float sin;  // x component
  float cos;  // y component
};

class Game {
 public:
  Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- The outside world: the shell's real table, or the null one (the default).
  const GameImports* imports;

  // ---- Clock and pacing. Seconds are game-clock seconds since the clock's origin, in
  // whole milliseconds, held as doubles so that they keep their milliseconds for weeks.
  double now = 0.0;               // seconds; set before each frame
  double lastTickTime = 0.0;      // seconds: where the last tick (play or attract) stands
                                  // in the tick schedule
  uint32_t ticks = 0;             // ticks since the mode or attract page began
  float fps = 0.0f;               // frames per second, measured over the last sample
  double fpsSampleTime = 0.0;     // seconds: when the running sample began
  int32_t framesSinceSample = 0;  // frames counted in the running sample

  // ---- Mode
  GameMode mode = GameMode::Attract;
  int32_t attractPage = 0;   // 0..4: scores, key help, enemy table, credits, tagline
  bool introPending = true;  // the first frame still has to play the intro
  bool showDebug = false;    // key F: the debug lines of the HUD

  // ---- World and view, in world units unless named otherwise
  float cameraX = 0.0f, cameraY = 0.0f;  // the point at the centre of the view
  // The camera when the last tick began and when it ended: drawing blends between them
  // while nothing else has moved the camera since.
  float cameraXBeforeTick = 0.0f, cameraYBeforeTick = 0.0f;
  float cameraXAfterTick = 0.0f, cameraYAfterTick = 0.0f;
  float worldWidth = 3840.0f, worldHeight = 1920.0f;  // the torus the world wraps on
  float worldHalfWidth = 1920.0f, worldHalfHeight = 960.0f;
  float vw = 800.0f, vh = 600.0f;  // the view's extent: the zoom (vw) and the height
                                   // that the window's shape gives it
  float vwHalf = 400.0f, vhHalf = 300.0f;
  float viewRadius = 500.0f;     // enemies in this range fire; the radar shows twice it
  float hudHalfWidth = 400.0f;   // HUD units: the HUD is always 800 across
  float hudHalfHeight = 300.0f;  // HUD units: from the window's shape
  float roll = 0.0f;             // degrees counter-clockwise the view is turned
  float fade = 1.0f;             // 0..1: how much of the world and texts shows
  float viewportWidth = 1024.0f, viewportHeight = 768.0f;  // the window's client, pixels
  Direction directionTable[kDirectionCount] = {};          // heading k -> {sin, cos}

  // ---- Player, score and level
  Sprite* player = nullptr;  // the waiting ship or the teapot; may outlive its sprite
  Sprite* shield = nullptr;  // the shield bubble of the current ship
  int32_t powerBits = 0;     // power-ups held: kPower* bits (sprites/player_side.h)
  int32_t shieldEnergy = 0;  // 0..100; the shield key spends one a tick
  int32_t fireCooldown = 0;  // ticks until the next volley may fire
  int32_t score = 0;
  int32_t scoreMultiplier = 1;  // what every award is multiplied by, in this level
  int32_t lives = 0;            // spare ships
  int32_t level = 0;            // 0 at the start; one more every 10000 points
  int32_t lastSeenScore = 0;    // the score at the last milestone check (-1: a new game)
  uint32_t controlBits = 0;     // play keys held down: kControl* bits (game/keys.h)

  // ---- Wave director: live counts and the current level's parameters
  int32_t drifterCount = 0;   // drifting small enemies alive, fragments included
  int32_t class19Count = 0;   // toasters alive (class 19)
  int32_t class23Count = 0;   // mixers alive (class 23)
  int32_t pickupCount = 0;    // pick-ups alive
  int32_t drifterCap = 0;     // the director keeps the drifters below this
  int32_t swarmChance = 0;    // one in this many ticks brings an aiming enemy
  int32_t pickupChance = 0;   // one in this many ticks brings a pick-up
  int32_t specialChance = 0;  // one in this many ticks may bring a toaster or a mixer

  // ---- Sprite pool: slots 0..spriteSlotsUsed-1 are in use, the live ones active
  Sprite sprites[kPoolSize];
  int32_t spriteSlotsUsed = 0;
  int32_t liveSprites = 0;
  Sprite scoreDigits[kScoreDigitCount];  // the odometer's six digits, HUD units

  // ---- Use of the program-wide effect records
  int32_t sparkCount = 0;  // sparks in use (effects/sparks.h)
  int32_t burstCount = 0;  // spark bursts in use
  int32_t popupCount = 0;  // floating texts in use (effects/floating_texts.h)

  // ---- Message lines ("" = not shown)
  char statusMessage[kMessageSize] = {};
  char centerMessage[kMessageSize] = {};
  double volumeMessageUntil = 0.0;            // seconds: when "Volume N" gives the status
                                              // line back; 0 while it is not shown
  char statusUnderVolume[kMessageSize] = {};  // the status line "Volume N" stands over

  // ---- The player's settings (game/settings.h), kept in the settings file
  Settings settings;

  // ---- Pause: no tick runs, and the clocks of the world stand still
  bool paused = false;
  double pauseClock = 0.0;  // seconds: the now the clocks were last held at

  // ---- The options page, over the attract screen
  bool optionsOpen = false;
  int32_t optionsLine = 0;  // the line chosen (game/options_page.h)
  int32_t optionsWait = 0;  // whether a control line waits for its key (OptionsWait)

  // ---- The gamepad
  char padName[kPadNameCapacity] = {};  // the connected gamepad's name; "" for none
  uint32_t padHeld = 0;                 // the inputs held: bit 1 << PadInput each

  // ======== game/game.cpp: set-up and the frame driver
  void InitOnce();
  void UpdateFrame();
  // One play tick: its place in the tick schedule, pool compaction, every live
  // sprite's move, sparks, floating texts, milestones and the wave director.
  void RunPlayTick();
  void ResetToAttract(int32_t page);
  void StartGame();
  void SetStatusMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void SetCenterMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void AddScore(int32_t points);

  // ======== game/keys.cpp, game/high_scores.cpp, game/options_page.cpp: keyboard
  bool OnKey(int key, bool down);
  bool NameEntryKey(int key, bool down);
  bool OptionsKey(int key, bool down);
  // Esc, asked before it quits: true when the game took it (the options page goes back).
  bool EscapeKey();

  // ======== game/pad.cpp: the gamepad, by mode
  void OnPad(int32_t input, bool down);
  void OnPadPlugged(const char* name);
  void OnPadUnplugged();

  // ======== game/pause.cpp
  void SetPaused(bool pause);
  // A paused frame: the clocks of the world move on by the time since the last one, so
  // that what they time stands still.
  void HoldStill();
  // The window lost the keyboard: a game in play pauses.
  void OnFocusLost();

  // ======== game/volume.cpp, game/settings.cpp
  // The master volume step 0..7: heard at once, shown as "Volume N", kept.
  void SetVolume(int32_t step);
  // Gives the status line back once "Volume N" has been shown long enough.
  void UpdateStatusLine();
  // A setting changed: the settings go to the disk, without the game waiting for it.
  void KeepSettings();
  // Each frame: a save of the settings that finished brings back what another copy of
  // the game changed meanwhile; one that failed says so on the status line.
  void TakeKeptSettings();

  // ======== game/director.cpp: levels, waves and game over
  void SetupLevel();
  void CheckScoreMilestones();
  void RunDirector();
  void SpawnDrifter(int32_t classId);
  Sprite* SpawnAtRandom(int32_t classId);
  void SpawnPickup();
  void NextShip();
  void EndGame();

  // ======== game/high_scores.cpp
  bool QualifiesForHighScore() const;
  void BeginNameEntry();
  // Enter, or the gamepad's Start: the name goes into its row, the table is kept, and
  // the attract screen shows it.
  void EngraveName();
  // The gamepad in name entry: the d-pad picks a character, and it is typed or deleted.
  void NameEntryPad(int32_t input);
  // Each frame: a save of the table that finished brings it back merged with another
  // copy's rows; one that failed says so on the status line.
  void TakeKeptHighScores();

  // ======== game/camera.cpp: view extents, camera, tweens, headings
  void UpdateViewExtents();
  void CenterCameraOn(float& posX, float& posY);
  void StartCameraTween(float rollTo, float vwTo, float fadeTo, float duration);
  void AdvanceCameraTween();
  void BuildDirectionTable();

  // ======== game/odometer.cpp: the score display's roll
  void SetScoreDisplay(int32_t fromScore, int32_t toScore);
  void CreateScoreDigits();
  void PlaceScoreDigits();

  // ======== sprites/pool.cpp
  void ClearSprites();
  Sprite* SpawnSprite(int32_t classId, float x, float y, float vx, float vy, int32_t frame);
  Sprite* SpawnSpriteWithoutLaunch(int32_t classId, float x, float y, float vx, float vy,
                                   int32_t frame);
  void KillSprite(Sprite& sprite);
  void CompactSprites();
  void UpdateSprite(Sprite& sprite);

  // ======== sprites/motion.cpp (distance across the wrap)
  float WrappedOffset(Vec2 p, Vec2 q, Vec2* outUnit, Vec2* outDelta) const;
  float DistanceToCamera(const Sprite& sprite, Vec2* outUnit) const;

  // ======== sprites/shots.cpp
  Sprite* FireShot(int32_t classId, float x, float y, float vx, float vy, int32_t timer,
                   int32_t hitMask);

  // ======== sprites/contacts.cpp: collisions, damage and scoring
  void ScanShotContacts(Sprite& shot);
  bool ScanTeapotContacts(Sprite& teapot);
  void Explode(Sprite& sprite, int32_t lifeTicks, float pointSize);
  void AwardPoints(Sprite& sprite);

  // ======== sprites/debris.cpp
  Sprite* SpawnDebris(Sprite& parent, int32_t classId, float scaleFactor, float fadeFactor);
  Sprite* SpawnGongShake();

  // ======== effects/sparks.cpp, effects/shatter.cpp
  void BeginSparkBurst(float pointSize, float fade, int32_t lifeTicks);
  void AddSpark(float x, float y, float vx, float vy, const uint8_t* color);
  void EndSparkBurst();
  void UpdateSparks();
  void ShatterSprite(Sprite& sprite, int32_t lifeTicks, float pointSize);

  // ======== effects/floating_texts.cpp
  void AddPopup(float x, float y, const char* text, int32_t flags);
  void AddScorePopup(const Sprite& sprite);
  void UpdatePopups();
};

// The one game, set by its constructor.
extern Game* theGame;

// The attract sprites, spawned on every return to the attract screen.
struct AttractSpriteRow {
  int32_t classId;
  const char* name;    // shown on page 2 beside the sprite
  const char* points;  // the points line of page 2
};
constexpr int kAttractSpriteCount = 9;
extern const AttractSpriteRow attractSprites[kAttractSpriteCount];
