#pragma once
// The one Game: all game state and the operations on it. Created once by the shell,
// reached everywhere through theGame. The operations are defined in the files of
// the subsystem that owns them (named beside each block).

#include <cstdint>

#include "sprites/motion.h"
#include "sprites/sprite.h"

struct TextureEntry;
class TextPrinter;
class BackgroundEffect;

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

struct Direction {
  float sin;  // x component
  float cos;  // y component
};

class Game {
 public:
  Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- Clock and pacing
  float now = 0.0f;
  float lastTickTime = 0.0f;
  uint32_t ticks = 0;
  float fps = 0.0f;
  float fpsSampleTime = 0.0f;
  int32_t framesSinceSample = 0;

  // ---- Mode
  GameMode mode = GameMode::Attract;
  int32_t attractPage = 0;
  bool introPending = true;
  bool showDebug = false;

  // ---- World and view
  float cameraX = 0.0f, cameraY = 0.0f;
  float worldWidth = 3840.0f, worldHeight = 1920.0f;
  float worldHalfWidth = 1920.0f, worldHalfHeight = 960.0f;
  float vw = 800.0f, vh = 600.0f;
  float vwHalf = 400.0f, vhHalf = 300.0f;
  float viewRadius = 500.0f;
  float hudHalfWidth = 400.0f, hudHalfHeight = 300.0f;
  float roll = 0.0f;
  float fade = 1.0f;
  float viewportWidth = 1024.0f, viewportHeight = 768.0f;
  Direction directionTable[kDirectionCount] = {};

  // ---- Player, score and level
  Sprite* player = nullptr;
  Sprite* shield = nullptr;
  int32_t powerBits = 0;
  int32_t shieldEnergy = 0;
  int32_t fireCooldown = 0;
  int32_t score = 0;
  int32_t scoreMultiplier = 1;
  int32_t lives = 0;
  int32_t level = 0;
  int32_t lastSeenScore = 0;
  uint32_t controlBits = 0;

  // ---- Wave director: live counts and level parameters
  int32_t drifterCount = 0;
  int32_t class19Count = 0;
  int32_t class23Count = 0;
  int32_t pickupCount = 0;
  int32_t drifterCap = 0;
  int32_t swarmChance = 0;
  int32_t pickupChance = 0;
  int32_t specialChance = 0;

  // ---- Sprite pool
  Sprite sprites[kPoolSize];
  int32_t spriteSlotsUsed = 0;
  int32_t liveSprites = 0;
  Sprite scoreDigits[kScoreDigitCount];

  // ---- Sparks and floating texts
  int32_t sparkCount = 0;
  int32_t burstCount = 0;
  int32_t popupCount = 0;

  // ---- Message lines ("" = not shown)
  char statusMessage[kMessageSize] = {};
  char centerMessage[kMessageSize] = {};

  // ---- Graphics resources, made per GL context
  TextureEntry* textures = nullptr;
  BackgroundEffect* backgroundEffect = nullptr;
  int32_t backgroundKind = 0;
  TextPrinter* textPrinter = nullptr;

  // ---- Shell flag: a window with a current GL context exists
  bool glReady = false;

  // ======== game/game.cpp: construction, set-up, frame driver
  void InitOnce();
  bool InitGraphics();
  void ReleaseGraphics();
  void UpdateFrame();
  void ResetToAttract(int32_t page);
  void StartGame();
  void SetStatusMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void SetCenterMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void AddScore(int32_t points);
  void Reshape(int width, int height);
  void SetGlReady(bool flag);
  bool TickDue() const;
  void RunPlayTick();

  // ======== game/keys.cpp: keyboard routing
  bool OnKey(int key, bool down);
  bool AttractKey(int key, bool down);
  bool PlayKey(int key, bool down);
  void GlobalKey(int key);
  void RebuildBackgroundEffect();

  // ======== game/director.cpp: levels, waves and game over
  void SetupLevel();
  void NextLevel();
  void CheckScoreMilestones();
  void RunDirector();
  void SpawnDrifter(int32_t classId);
  Sprite* SpawnAtRandom(int32_t classId);
  void SpawnPickup();
  void SpawnBigPickup();
  void NextShip();
  void EndGame();

  // ======== game/high_scores.cpp
  bool QualifiesForHighScore() const;
  void BeginNameEntry();
  bool NameEntryKey(int key, bool down);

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
  void ShotHits(Sprite& shot, Sprite& target);
  bool TeapotTouches(Sprite& teapot, Sprite& other);
  void Explode(Sprite& sprite, int32_t lifeTicks, float pointSize);
  void AwardPoints(Sprite& sprite);
  void SpawnFragment(Sprite& parent, int32_t classId, int32_t headingOffset);

  // ======== sprites/toaster_muffins.cpp, sprites/mixer_beaters.cpp
  void PopMuffins(Sprite& toaster);
  Sprite* SpawnBeater(float x, float y, int32_t variant);

  // ======== sprites/pickups.cpp, sprites/debris.cpp
  void CollectPickup(Sprite& pickup);
  Sprite* SpawnDebris(Sprite& parent, int32_t classId, float scaleFactor, float fadeFactor);
  Sprite* SpawnGongShake();

  // ======== effects/sparks.cpp
  void BeginSparkBurst(float pointSize, float fade, int32_t lifeTicks);
  void AddSpark(float x, float y, float vx, float vy, const uint8_t* color);
  void EndSparkBurst();
  void UpdateSparks();
  void DrawSparks();

  // ======== effects/shatter.cpp
  void ShatterSprite(Sprite& sprite, int32_t lifeTicks, float pointSize);

  // ======== render/view.cpp: view, camera and tweens
  void UpdateViewExtents();
  void BeginWorldView();
  void ApplyCamera();
  void BeginHudView();
  void EndView();
  void CenterCameraOn(float& posX, float& posY);
  void StartCameraTween(float rollTo, float vwTo, float fadeTo, float duration);
  void AdvanceCameraTween();
  void BuildDirectionTable();

  // ======== render/sprite_drawing.cpp
  void DrawSprite(const Sprite& sprite);
  void DrawSpriteAtOrigin(const Sprite& sprite);
  void DrawSpriteShaded(const Sprite& sprite, const uint8_t* topColor, const uint8_t* bottomColor);
  void DrawClouds();

  // ======== render/popups.cpp: floating texts
  void AddPopup(float x, float y, const char* text, int32_t flags);
  void AddScorePopup(const Sprite& sprite);
  void UpdatePopups();
  void DrawPopups();

  // ======== render/hud.cpp, render/score_display.cpp, render/radar.cpp
  void DrawHud();
  void DrawRadar();
  void DrawRadarBlip(const Sprite& sprite);
  void SetScoreDisplay(int32_t fromScore, int32_t toScore);
  void UpdateScoreDisplay();
  void CreateScoreDigits();

  // ======== render/screens.cpp, render/logo.cpp
  void DrawAttract();
  void DrawPlayFrame();
  void DrawNameEntry();
  void DrawHighScores();
  void DrawLogo();

  // ======== assets/textures.cpp
  void LoadTextures();
  void ReleaseTextures();
  bool LoadPngTexture(TextureEntry& entry, const char* name);
  bool UploadTexture(TextureEntry& entry);

 private:
  void RunIntro();
  void AttractFrame();
  void PlayFrame();
  void GameOverFrame();
  void NameEntryFrame();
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
