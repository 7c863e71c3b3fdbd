#include "game/game.h"
#include "game/game_local.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "effects/floating_texts.h"
#include "effects/sparks.h"
#include "game/attract_pages.h"
#include "game/camera.h"
#include "game/high_scores.h"
#include "game/odometer.h"
#include "game/random.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "game/volume.h"
#include "sprites/behaviours.h"

Game* theGame = nullptr;

const AttractSpriteRow attractSprites[kAttractSpriteCount] = {
    {CaffeineMolecule, "Caffeine Molecule", "  100 pts"},
    {Asterisk, "Asterisks", "  100 pts"},
    {Cup, "Cup", "  100 pts"},
    {Saucer, "Saucer", "  500 pts"},
    {Percolator, "Percolator", "  600 pts"},
    {Croissant, "Exploding Croissant", "  600 pts"},
    {SugarCube, "Swelling Itching Sugar Cube", "  750 pts"},
    {MuffinLower, "Nook & Cranny", "  750 pts"},
    {AttractTeapot, "The Holy Teapot", ""},
};

namespace {

constexpr float kAttractSpriteX = -60.0f;
constexpr float kAttractSpriteTopY = 250.0f;
constexpr float kAttractSpriteSpacing = 70.0f;
constexpr int kAttractCroissantIndex = 5;
constexpr float kAttractCroissantHalfSize = 16.0f;
constexpr int kAttractTeapotIndex = 8;
constexpr float kAttractTeapotX = 0.0f;
constexpr float kAttractTeapotY = -50.0f;

constexpr uint32_t kGameOverTicks = 100;
constexpr float kIntroRoll = 180.0f;
constexpr float kHomeViewWidth = 800.0f;
constexpr float kReturnTweenSeconds = 3.0f;
constexpr int32_t kStartingLives = 3;

// A pool with more used slots than this, over half of them dead, is compacted.
constexpr int32_t kCompactionMinSlots = 20;

// Formats into a bounded slot; the text is cut at the slot's size.
void FormatMessage(char (&slot)[kMessageSize], const char* format, va_list args) {
  char buffer[kMessageSize] = {};
  if (vsnprintf(buffer, sizeof buffer, format, args) < 0) buffer[0] = '\0';
  memcpy(slot, buffer, sizeof buffer);
}

// A reading of the game clock in its whole milliseconds.
int64_t WholeMilliseconds(double seconds) {
  return std::llround(seconds * kMillisecondsPerSecond);
}

double SecondsOf(int64_t milliseconds) {
  return static_cast<double>(milliseconds) / kMillisecondsPerSecond;
}

}  // namespace

// The clock moves in whole milliseconds, so the interval is judged in milliseconds: a
// frame exactly one tick after the last tick does not tick.
bool TickDue(const Game& game) {
  return WholeMilliseconds(game.now) - WholeMilliseconds(game.lastTickTime) > kTickMilliseconds;
}

namespace {

// Where a tick that runs now stands in the tick schedule. While the clock is within one
// tick of the schedule, the tick takes the next place in it, so frames of any rate
// faster than the ticks give twenty ticks a second; a clock further behind (a stall, a
// minimised window, name entry, a slow machine) starts the schedule again from now. A
// tick never stands later than now.
void StepTickSchedule(Game& game) {
  int64_t nowMs = WholeMilliseconds(game.now);
  int64_t scheduledMs = WholeMilliseconds(game.lastTickTime) + kTickMilliseconds;
  bool onSchedule = nowMs - scheduledMs < kTickMilliseconds && scheduledMs <= nowMs;
  game.lastTickTime = onSchedule ? SecondsOf(scheduledMs) : game.now;
}

// What drawing between ticks blends from: every used record's position and the
// camera as the tick begins.
void NoteTickStart(Game& game) {
  for (int32_t i = 0; i < game.spriteSlotsUsed; ++i) {
    Sprite& sprite = game.sprites[i];
    sprite.prevX = sprite.x;
    sprite.prevY = sprite.y;
  }
  game.cameraXBeforeTick = game.cameraX;
  game.cameraYBeforeTick = game.cameraY;
}

// ... and what it blends to: the camera as the tick leaves it.
void NoteTickEnd(Game& game) {
  game.cameraXAfterTick = game.cameraX;
  game.cameraYAfterTick = game.cameraY;
}

// The game opens on the enemy table seen from far out and upside down, and turns,
// zooms in and fades in over three seconds.
void RunIntro(Game& game) {
  PlaySfx(SND_LevelCompletion);
  game.roll = kIntroRoll;
  game.vw = game.worldWidth;
  game.fade = 0.0f;
  game.StartCameraTween(0.0f, kHomeViewWidth, 1.0f, kReturnTweenSeconds);
  game.ResetToAttract(kEnemyTablePage);
  game.introPending = false;
}

// The options page holds the attract screen: its pages stop turning and its sprites
// stand until the page is left.
void AttractFrame(Game& game) {
  game.AdvanceCameraTween();
  if (!game.optionsOpen && TickDue(game)) {
    StepTickSchedule(game);
    game.ticks += 1;
    if (game.ticks > kAttractPageTicks[game.attractPage]) {
      game.attractPage = (game.attractPage + 1) % kAttractPageCount;
      game.ticks = 0;
    }
    NoteTickStart(game);
    for (int32_t i = 0; i < game.spriteSlotsUsed; ++i) {
      if (game.sprites[i].active) MoveAndAnimate(game.sprites[i]);
    }
    NoteTickEnd(game);
  }
  game.imports->drawAttract(game);
}

void PlayFrame(Game& game) {
  if (game.paused) {
    game.HoldStill();
  } else {
    if (TickDue(game)) game.RunPlayTick();
    game.AdvanceCameraTween();
  }
  game.imports->drawPlayFrame(game);
}

// The world runs on under the pull-back; then the game goes to name entry or, with a
// score the table does not take, back to the high-score page.
void GameOverFrame(Game& game) {
  PlayFrame(game);
  if (game.mode != GameMode::GameOver || game.ticks <= kGameOverTicks) return;
  game.roll -= 360.0f * static_cast<float>(static_cast<int32_t>(game.roll / 360.0f));
  game.StartCameraTween(0.0f, kHomeViewWidth, 1.0f, kReturnTweenSeconds);
  if (game.QualifiesForHighScore()) {
    game.BeginNameEntry();
  } else {
    PlaySfx(SND_ChineseGong);
    game.ResetToAttract(kHighScorePage);
  }
}

// Name entry: the world stands still; only the camera tween runs.
void NameEntryFrame(Game& game) {
  game.AdvanceCameraTween();
  game.imports->drawNameEntry(game);
}

}  // namespace

Game::Game() : imports(&NullImports()), settings(DefaultSettings()) {
  for (Sprite& sprite : sprites) ResetSpriteRecord(sprite);
  for (Sprite& digit : scoreDigits) ResetSpriteRecord(digit);
  lastTickTime = now;
  ResetSparkRecords();
  ResetFloatingTexts();
  ResetCameraTween();
  ResetScoreRoll();
  ResetHighScores();
  ClearSoundLog();
  theGame = this;
}

void Game::InitOnce() {
  worldWidth = 3840.0f;
  worldHeight = 1920.0f;
  worldHalfWidth = 1920.0f;
  worldHalfHeight = 960.0f;
  cameraX = cameraY = 0.0f;
  vw = 800.0f;
  vh = 600.0f;
  viewRadius = 500.0f;
  SeedRandom(static_cast<uint32_t>(time(nullptr)));
  ResetHighScores();
  imports->startClock();
  imports->loadSounds();
  imports->setSoundVolume(VolumeGain(settings.volume));
}

void Game::SetStatusMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatMessage(statusMessage, format, args);
  va_end(args);
}

void Game::SetCenterMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatMessage(centerMessage, format, args);
  va_end(args);
}

// The score saturates at the ends of its 32-bit range rather than wrapping.
void Game::AddScore(int32_t points) {
  int32_t old = score;
  int64_t sum = static_cast<int64_t>(score) + static_cast<int64_t>(scoreMultiplier) * points;
  if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) sum = std::numeric_limits<int32_t>::min();
  score = static_cast<int32_t>(sum);
  SetScoreDisplay(old, score);
}

void Game::UpdateFrame() {
  TakeKeptHighScores();
  TakeKeptSettings();
  UpdateStatusLine();
  if (introPending) RunIntro(*this);
  switch (mode) {
    case GameMode::Attract: AttractFrame(*this); break;
    case GameMode::Play: PlayFrame(*this); break;
    case GameMode::GameOver: GameOverFrame(*this); break;
    case GameMode::NameEntry: NameEntryFrame(*this); break;
  }
}

void Game::RunPlayTick() {
  StepTickSchedule(*this);
  ticks += 1;
  if (spriteSlotsUsed > kCompactionMinSlots && spriteSlotsUsed > 2 * liveSprites) {
    CompactSprites();
  }
  NoteTickStart(*this);
  // The bound is read again at every step: sprites spawned here move this tick.
  for (int32_t i = 0; i < spriteSlotsUsed; ++i) {
    if (sprites[i].active) UpdateSprite(sprites[i]);
  }
  UpdateSparks();
  UpdatePopups();
  CheckScoreMilestones();
  RunDirector();
  NoteTickEnd(*this);
}

void Game::ResetToAttract(int32_t page) {
  SetCenterMessage("%s", "");
  ClearSprites();
  cameraX = cameraY = 0.0f;
  for (int i = 0; i < kAttractSpriteCount; ++i) {
    Sprite* sprite =
        SpawnSpriteWithoutLaunch(attractSprites[i].classId, kAttractSpriteX,
                                 kAttractSpriteTopY - kAttractSpriteSpacing * i, 0.0f, 0.0f, 0);
    if (sprite == nullptr) continue;
    if (i == kAttractCroissantIndex) sprite->halfSize = kAttractCroissantHalfSize;
    if (i == kAttractTeapotIndex) {
      sprite->x = kAttractTeapotX;
      sprite->y = kAttractTeapotY;
    }
  }
  mode = GameMode::Attract;
  attractPage = page;
  ticks = 0;
  paused = false;
  optionsOpen = false;
}

void Game::StartGame() {
  spriteSlotsUsed = 0;
  liveSprites = 0;
  sparkCount = 0;
  burstCount = 0;
  popupCount = 0;
  score = 0;
  cameraX = cameraY = 0.0f;
  CreateScoreDigits();
  SetStatusMessage("%s", "");
  SetCenterMessage("%s", "Flisking...");
  drifterCount = class19Count = class23Count = pickupCount = 0;
  lives = kStartingLives;
  level = 0;
  shieldEnergy = kFullShieldEnergy;
  SetupLevel();
  shield = nullptr;
  NextShip();
  mode = GameMode::Play;
  paused = false;
  optionsOpen = false;
}
