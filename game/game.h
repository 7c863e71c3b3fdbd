#pragma once
// The one Game: every piece of the simulation's state, in named parts, and the
// operations that several of its files share. The shell creates it and hands it to
// the frame driver; every operation and behaviour takes the Game (or the part) it works
// on. Operations that one file alone uses live in that file; the drawing lives in
// render/ and reads a const Game. The simulation asks the outside world for everything
// else through `imports` (game/imports.h).

#include <cstdint>

#include "effects/floating_texts.h"
#include "effects/shatter.h"
#include "effects/sparks.h"
#include "game/camera.h"
#include "game/clock.h"
#include "game/desktop.h"
#include "game/director.h"
#include "game/high_scores.h"
#include "game/imports.h"
#include "game/odometer.h"
#include "game/options_page.h"
#include "game/pad.h"
#include "game/random.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "sprites/motion.h"
#include "sprites/pool.h"
#include "sprites/sprite.h"

enum class GameMode : int32_t {
  Attract = 0,    // title pages cycle; P starts a game
  Play = 1,       // a game is running
  GameOver = 2,   // the game has ended; the world runs on while the camera pulls back
  NameEntry = 4,  // a qualifying score is being given a name
};

constexpr int kMessageSize = 128;
constexpr int kCaptionLines = 2;
constexpr float kTickSeconds = 0.05f;
constexpr int64_t kTickMilliseconds = 50;  // the tick interval on the whole-millisecond clock
constexpr int64_t kMillisecondsPerSecond = 1000;  // the game clock's seconds are whole ms

// Which screen the game is on.
struct Screen {
  GameMode mode = GameMode::Attract;
  int32_t attractPage = 0;          // 0..5: scores, key help, enemy table, credits, tagline, replay
  bool introPending = true;         // the first frame still has to play the intro
  bool showDebug = false;           // key F: the debug lines of the HUD
  bool debugKeys = false;           // F, E, B, J, R, the brackets and the keypad's + and - act, and
                                    // Q ends a game at once (vorplen --debug, the setting, scripts)
  bool escapeQuits = false;         // Esc quits at once, without asking or a name entry first, as
                                    // in the games recorded before it asked (a script's `set`)
  bool quitAfterNameEntry = false;  // this name entry was begun by quitting: once the name
                                    // is engraved, the program ends
  bool quitRequested = false;       // the game asks the program to end: the shell takes it
  bool demo = false;                // a demo is shown: "Demo · Esc to stop" in a corner
  // Over a replay being watched in the game's window: who played it, and how to stop it
  // ("" = none). The shell sets it on the game it plays the replay in.
  char caption[kCaptionLines][kMessageSize] = {};
};

// The player's ship and its game: score, spare ships and level.
struct Player {
  Sprite* ship = nullptr;    // the waiting ship or the teapot; may outlive its sprite
  Sprite* shield = nullptr;  // the shield bubble of the current ship
  int32_t powerBits = 0;     // power-ups held: kPower* bits (sprites/player_side.h)
  int32_t shieldEnergy = 0;  // 0..100; the shield key spends one a tick
  int32_t fireCooldown = 0;  // ticks until the next volley may fire
  uint32_t controlBits = 0;  // play keys held down: kControl* bits (game/keys.h)
  int32_t score = 0;
  int32_t scoreMultiplier = 1;  // what every award is multiplied by, in this level
  int32_t lives = 0;            // spare ships
  int32_t level = 0;            // 0 at the start; one more every 10000 points
  int32_t lastSeenScore = 0;    // the score at the last milestone check (-1: a new game)
};

// What the explosions and notices leave in the world.
struct Effects {
  SparkField sparks;
  FloatingTexts texts;
  ShatterGrid shatter;
};

// The two message lines ("" = not shown) and the volume's notice over the status line.
struct Messages {
  char status[kMessageSize] = {};
  char center[kMessageSize] = {};
  double volumeShownUntil = 0.0;              // seconds: when "Volume N" gives the status
                                              // line back; 0 while it is not shown
  char statusUnderVolume[kMessageSize] = {};  // the status line "Volume N" stands over

  // printf-style into a line, cut at its 127 characters; "" clears it.
  void SetStatus(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void SetCenter(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

class Game {
 public:
  Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const GameImports* imports;  // the shell's real table, or the null one (the default)
  Clock clock;
  Screen screen;
  View view;
  Player player;
  Director director;
  SpritePool pool;
  Odometer odometer;
  Effects effects;
  Messages messages;
  Settings settings;  // the player's settings (game/settings.h), kept in the settings file
  OptionsPage options;
  Desktop desktop;  // the displays and the driver, as the shell found them
  Pad pad;
  HallOfGromble hall;
  NameEntry nameEntry;
  RandomSource random;
  SoundLog sounds;
};

// ======== game/game.cpp: set-up and the frame driver
void InitOnce(Game& game);
void UpdateFrame(Game& game);
// One play tick: its place in the tick schedule, pool compaction, every live sprite's
// move, sparks, floating texts, milestones and the wave director.
void RunPlayTick(Game& game);
void ResetToAttract(Game& game, int32_t page);
// The camera comes home from a game: the roll brought within one turn, then the tween
// back to the home view over three seconds (for name entry or the attract screen).
void ReturnCameraHome(Game& game);
// The attract screen turns to its next page (the N key, or the page's time is up). The
// replay page asks the shell for the best row's replay, and is passed over where none
// is shown.
void TurnAttractPage(Game& game);
// The shell's replay is over: the replay page turns to the next.
void EndReplayWatch(Game& game);
void StartGame(Game& game);
void AddScore(Game& game, int32_t points);

// ======== game/keys.cpp, game/high_scores.cpp, game/options_page.cpp: keyboard
bool OnKey(Game& game, int key, bool down);
bool NameEntryKey(Game& game, int key, bool down);
bool OptionsKey(Game& game, int key, bool down);
// A gamepad input pressed on the options page: a control line waiting for its key takes
// it as its gamepad input.
void OptionsPad(Game& game, int32_t input);
// Esc on the options page: true when the page took it (it goes back or stops waiting).
bool OptionsEscapeKey(Game& game);

// ======== game/quitting.cpp: asking before a game is lost, and never losing a name
// Esc, asked before it quits: true when the game took it (the options page goes back, a
// game asks "Quit?", a game that would enter the Hall of Gromble goes to name entry);
// false when the program is to end (the game has then asked for it: quitRequested).
bool EscapeKey(Game& game);
// The window's close, Alt+F4 or a signal: the program ends, and a name being entered is
// engraved first.
void CloseRequested(Game& game);
// A question over the paused game; the pause key (or Start) plays on.
void AskQuestion(Game& game, PauseNote question);
// The gamepad's Back in play and game over: asks "Quit?", and quits when asked.
void PadBack(Game& game);
// Whether the game has asked the program to end; the request is taken with the answer.
bool TakeQuitRequest(Game& game);
// The name the row gets when the program ends during name entry: the name typed, or
// else the last name engraved on this machine, or else "PLAYER".
const char* NameForQuitting(const Game& game);

// ======== game/pad.cpp: the gamepads, by mode
// An input of the gamepad in slot `pad` pressed or let go: the one door every gamepad's
// inputs come in by.
void OnPadInput(Game& game, int32_t pad, int32_t input, bool down);
// A gamepad is connected in slot `pad`; defaultButtons when it plays on the default
// mapping of a joystick the platform knew no layout of.
void OnPadConnected(Game& game, int32_t pad, const char* name, bool defaultButtons);
// The gamepad in slot `pad` went: what it held is let go; when it led, a game in play
// pauses.
void OnPadGone(Game& game, int32_t pad);
// The same for the first slot's gamepad (scripts call them by these names).
void OnPad(Game& game, int32_t input, bool down);
void OnPadPlugged(Game& game, const char* name);
void OnPadUnplugged(Game& game);

// ======== game/pause.cpp
void SetPaused(Game& game, bool pause);
// A paused frame: the clocks of the world move on by the time since the last one, so
// that what they time stands still.
void HoldStill(Game& game);
// The window lost the keyboard: a game in play pauses.
void OnFocusLost(Game& game);

// ======== game/volume.cpp, game/settings.cpp
// The master volume step 0..7: heard at once, shown as "Volume N", kept.
void SetVolume(Game& game, int32_t step);
// Gives the status line back once "Volume N" has been shown long enough.
void UpdateStatusLine(Game& game);
// A setting changed: the settings go to the disk, without the game waiting for it.
void KeepSettings(Game& game);
// Each frame: a save of the settings that finished brings back what another copy of
// the game changed meanwhile; one that failed says so on the status line.
void TakeKeptSettings(Game& game);

// ======== game/director.cpp: levels, waves and game over
void SetupLevel(Game& game);
void CheckScoreMilestones(Game& game);
void RunDirector(Game& game);
void SpawnDrifter(Game& game, int32_t classId);
Sprite* SpawnAtRandom(Game& game, int32_t classId);
void SpawnPickup(Game& game);
void NextShip(Game& game);
void EndGame(Game& game);

// ======== game/high_scores.cpp
bool QualifiesForHighScore(const Game& game);
void BeginNameEntry(Game& game);
// Enter, or the gamepad's Start: the name goes into its row, the table is kept, and
// the attract screen shows it (or, for a game being quit, the program ends).
void EngraveName(Game& game);
// The gamepad in name entry: the d-pad picks a character, and it is typed or deleted.
void NameEntryPad(Game& game, int32_t input);
// Each frame: a save of the table that finished brings it back merged with another
// copy's rows; one that failed says so on the status line.
void TakeKeptHighScores(Game& game);
// The Hall of Gromble page: Up and Down choose among the rows with a replay, step +1
// down the table and -1 up it (0 keeps the choice); the first step chooses the top one.
// False when no row has a replay: nothing is chosen, and the key is not taken.
bool ChooseHallRow(Game& game, int32_t step);
// Enter, or the gamepad's A: the chosen row's replay is shown (the top one with a
// replay when none was chosen). False when no row has a replay.
bool WatchChosenRow(Game& game);
void HallPagePad(Game& game, int32_t input);

// ======== game/camera.cpp: view extents, camera, tweens, headings
void UpdateViewExtents(Game& game);
// The game's window is width x height pixels: the play shape the view's extents follow,
// as the shell gives it (the window's own in play, the recorded one in a replay).
void SetViewport(Game& game, int width, int height);
void CenterCameraOn(Game& game, float& posX, float& posY);
void StartCameraTween(Game& game, float rollTo, float viewWidthTo, float fadeTo, float duration);
void AdvanceCameraTween(Game& game);
void BuildDirectionTable(Game& game);

// ======== game/odometer.cpp: the score display's roll
void SetScoreDisplay(Game& game, int32_t fromScore, int32_t toScore);
void CreateScoreDigits(Game& game);
void PlaceScoreDigits(Game& game);
// Turns the digits to this moment of the roll; at rest the bell rings and the roll ends.
void UpdateScoreDisplay(Game& game);

// ======== sprites/pool.cpp
void ClearSprites(Game& game);
Sprite* SpawnSprite(Game& game, int32_t classId, float x, float y, float vx, float vy,
                    int32_t frame);
Sprite* SpawnSpriteWithoutLaunch(Game& game, int32_t classId, float x, float y, float vx, float vy,
                                 int32_t frame);
void KillSprite(Game& game, Sprite& sprite);
void CompactSprites(Game& game);
void UpdateSprite(Game& game, Sprite& sprite);
// The director counts the sprite in (or out of) the live count of its class, if it has
// one (sprites/class_table.cpp says which, and which of these the pool does itself).
void CountIn(Game& game, const Sprite& sprite);
void CountOut(Game& game, const Sprite& sprite);

// ======== sprites/motion.cpp (distance across the wrap)
float WrappedOffset(const Game& game, Vec2 p, Vec2 q, Vec2* outUnit, Vec2* outDelta);
float DistanceToCamera(const Game& game, const Sprite& sprite, Vec2* outUnit);

// ======== sprites/shots.cpp
Sprite* FireShot(Game& game, int32_t classId, float x, float y, float vx, float vy, int32_t timer,
                 int32_t hitMask);

// ======== sprites/contacts.cpp: collisions, damage and scoring
void ScanShotContacts(Game& game, Sprite& shot);
bool ScanTeapotContacts(Game& game, Sprite& teapot);
void Explode(Game& game, Sprite& sprite, int32_t lifeTicks, float pointSize);
void AwardPoints(Game& game, Sprite& sprite);

// ======== sprites/debris.cpp
Sprite* SpawnDebris(Game& game, Sprite& parent, int32_t classId, float scaleFactor,
                    float fadeFactor);
Sprite* SpawnGongShake(Game& game);

// ======== effects/sparks.cpp, effects/shatter.cpp (ShatterSprite, effects/shatter.h)
void BeginSparkBurst(Game& game, float pointSize, float fade, int32_t lifeTicks);
void AddSpark(Game& game, float x, float y, float vx, float vy, const uint8_t* color);
void EndSparkBurst(Game& game);
void UpdateSparks(Game& game);

// ======== effects/floating_texts.cpp
void AddPopup(Game& game, float x, float y, const char* text, int32_t flags);
void AddScorePopup(Game& game, const Sprite& sprite);
void UpdatePopups(Game& game);

// The attract sprites, spawned on every return to the attract screen.
struct AttractSpriteRow {
  int32_t classId;
  const char* name;    // shown on page 2 beside the sprite
  const char* points;  // the points line of page 2
};
constexpr int kAttractSpriteCount = 9;
extern const AttractSpriteRow attractSprites[kAttractSpriteCount];
