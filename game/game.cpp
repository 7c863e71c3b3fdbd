#include "game/game.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "game/attract_pages.h"
#include "game/sounds.h"
#include "game/tuning.h"
#include "game/volume.h"
#include "sprites/behaviours.h"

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
  return WholeMilliseconds(game.clock.now) - WholeMilliseconds(game.clock.lastTickTime) >
         kTickMilliseconds;
}

namespace {

// Where a tick that runs now stands in the tick schedule. While the clock is within one
// tick of the schedule, the tick takes the next place in it, so frames of any rate
// faster than the ticks give twenty ticks a second; a clock further behind (a stall, a
// minimised window, name entry, a slow machine) starts the schedule again from now. A
// tick never stands later than now.
void StepTickSchedule(Clock& clock) {
  int64_t nowMs = WholeMilliseconds(clock.now);
  int64_t scheduledMs = WholeMilliseconds(clock.lastTickTime) + kTickMilliseconds;
  bool onSchedule = nowMs - scheduledMs < kTickMilliseconds && scheduledMs <= nowMs;
  clock.lastTickTime = onSchedule ? SecondsOf(scheduledMs) : clock.now;
}

// What drawing between ticks blends from: every used record's position and the
// camera as the tick begins.
void NoteTickStart(Game& game) {
  for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
    Sprite& sprite = game.pool.sprites[i];
    sprite.prevX = sprite.x;
    sprite.prevY = sprite.y;
  }
  game.view.cameraXBeforeTick = game.view.cameraX;
  game.view.cameraYBeforeTick = game.view.cameraY;
}

// ... and what it blends to: the camera as the tick leaves it.
void NoteTickEnd(View& view) {
  view.cameraXAfterTick = view.cameraX;
  view.cameraYAfterTick = view.cameraY;
}

// The game opens on the enemy table seen from far out and upside down, and turns,
// zooms in and fades in over three seconds.
void RunIntro(Game& game) {
  PlaySfx(game, SND_LevelCompletion);
  game.view.roll = kIntroRoll;
  game.view.viewWidth = game.view.worldWidth;
  game.view.fade = 0.0f;
  StartCameraTween(game, 0.0f, kHomeViewWidth, 1.0f, kReturnTweenSeconds);
  ResetToAttract(game, kEnemyTablePage);
  game.screen.introPending = false;
}

// The options page holds the attract screen: its pages stop turning and its sprites
// stand until the page is left.
void AttractFrame(Game& game) {
  AdvanceCameraTween(game);
  if (!game.options.open && TickDue(game)) {
    StepTickSchedule(game.clock);
    game.clock.ticks += 1;
    if (game.clock.ticks > kAttractPageTicks[game.screen.attractPage]) TurnAttractPage(game);
    NoteTickStart(game);
    for (int32_t i = 0; i < game.pool.slotsUsed; ++i) {
      if (game.pool.sprites[i].active) MoveAndAnimate(game, game.pool.sprites[i]);
    }
    NoteTickEnd(game.view);
  }
  game.imports->moveBackground(game);
  game.imports->drawAttract(game);
}

// The odometer's digits keep to the top of the HUD as the window's shape leaves it, and
// turn to this moment of their roll.
void PlayFrame(Game& game) {
  if (game.clock.paused) {
    HoldStill(game);
  } else {
    if (TickDue(game)) RunPlayTick(game);
    AdvanceCameraTween(game);
  }
  PlaceScoreDigits(game);
  UpdateScoreDisplay(game);
  game.imports->moveBackground(game);
  game.imports->drawPlayFrame(game);
}

// The world runs on under the pull-back; then the game goes to name entry or, with a
// score the table does not take, back to the high-score page.
void GameOverFrame(Game& game) {
  PlayFrame(game);
  if (game.screen.mode != GameMode::GameOver || game.clock.ticks <= kGameOverTicks) return;
  ReturnCameraHome(game);
  if (QualifiesForHighScore(game)) {
    BeginNameEntry(game);
  } else {
    PlaySfx(game, SND_ChineseGong);
    ResetToAttract(game, kHighScorePage);
  }
}

// Name entry: the world stands still; only the camera tween runs.
void NameEntryFrame(Game& game) {
  AdvanceCameraTween(game);
  game.imports->moveBackground(game);
  game.imports->drawNameEntry(game);
}

}  // namespace

Game::Game() : imports(&NullImports()), settings(DefaultSettings()) {
  clock.lastTickTime = clock.now;
}

void Messages::SetStatus(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatMessage(status, format, args);
  va_end(args);
}

void Messages::SetCenter(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatMessage(center, format, args);
  va_end(args);
}

void InitOnce(Game& game) {
  View& view = game.view;
  view.worldWidth = 3840.0f;
  view.worldHeight = 1920.0f;
  view.worldHalfWidth = 1920.0f;
  view.worldHalfHeight = 960.0f;
  view.cameraX = view.cameraY = 0.0f;
  view.viewWidth = 800.0f;
  view.viewHeight = 600.0f;
  view.viewRadius = 500.0f;
  game.random.Seed(static_cast<uint32_t>(time(nullptr)));
  game.hall = HallOfGromble();
  game.nameEntry = NameEntry();
  game.imports->startClock();
  game.imports->loadSounds();
  game.imports->setSoundVolume(VolumeGain(game.settings.volume));
}

// The score saturates at the ends of its 32-bit range rather than wrapping.
void AddScore(Game& game, int32_t points) {
  Player& player = game.player;
  int32_t old = player.score;
  int64_t sum =
      static_cast<int64_t>(player.score) + static_cast<int64_t>(player.scoreMultiplier) * points;
  if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) sum = std::numeric_limits<int32_t>::min();
  player.score = static_cast<int32_t>(sum);
  SetScoreDisplay(game, old, player.score);
}

void UpdateFrame(Game& game) {
  TakeKeptHighScores(game);
  TakeKeptSettings(game);
  UpdateStatusLine(game);
  if (game.screen.introPending) RunIntro(game);
  switch (game.screen.mode) {
    case GameMode::Attract: AttractFrame(game); break;
    case GameMode::Play: PlayFrame(game); break;
    case GameMode::GameOver: GameOverFrame(game); break;
    case GameMode::NameEntry: NameEntryFrame(game); break;
  }
}

void RunPlayTick(Game& game) {
  StepTickSchedule(game.clock);
  game.clock.ticks += 1;
  SpritePool& pool = game.pool;
  if (pool.slotsUsed > kCompactionMinSlots && pool.slotsUsed > 2 * pool.liveSprites) {
    CompactSprites(game);
  }
  NoteTickStart(game);
  // The bound is read again at every step: sprites spawned here move this tick.
  for (int32_t i = 0; i < pool.slotsUsed; ++i) {
    if (pool.sprites[i].active) UpdateSprite(game, pool.sprites[i]);
  }
  UpdateSparks(game);
  UpdatePopups(game);
  CheckScoreMilestones(game);
  RunDirector(game);
  NoteTickEnd(game.view);
}

void ReturnCameraHome(Game& game) {
  float& roll = game.view.roll;
  roll -= 360.0f * static_cast<float>(static_cast<int32_t>(roll / 360.0f));
  StartCameraTween(game, 0.0f, kHomeViewWidth, 1.0f, kReturnTweenSeconds);
}

void ResetToAttract(Game& game, int32_t page) {
  game.messages.SetCenter("%s", "");
  ClearSprites(game);
  game.view.cameraX = game.view.cameraY = 0.0f;
  for (int i = 0; i < kAttractSpriteCount; ++i) {
    Sprite* sprite =
        SpawnSpriteWithoutLaunch(game, attractSprites[i].classId, kAttractSpriteX,
                                 kAttractSpriteTopY - kAttractSpriteSpacing * i, 0.0f, 0.0f, 0);
    if (sprite == nullptr) continue;
    if (i == kAttractCroissantIndex) sprite->halfSize = kAttractCroissantHalfSize;
    if (i == kAttractTeapotIndex) {
      sprite->x = kAttractTeapotX;
      sprite->y = kAttractTeapotY;
    }
  }
  game.screen.mode = GameMode::Attract;
  game.screen.attractPage = page;
  game.clock.ticks = 0;
  game.clock.paused = false;
  game.clock.pauseNote = PauseNote::Resume;
  game.options.open = false;
  game.screen.quitAfterNameEntry = false;
}

void TurnAttractPage(Game& game) {
  game.clock.ticks = 0;
  game.screen.attractPage = (game.screen.attractPage + 1) % kAttractPageCount;
  if (game.screen.attractPage != kReplayPage) return;
  const HighScoreEntry* best = nullptr;
  for (const HighScoreEntry& row : game.hall.rows) {
    if (row.score > 0 && row.replayKept) {
      best = &row;
      break;
    }
  }
  if (!game.imports->watchReplay(best, ReplayWatch::AttractPage)) {
    game.screen.attractPage = (kReplayPage + 1) % kAttractPageCount;
  }
}

void EndReplayWatch(Game& game) {
  if (game.screen.mode != GameMode::Attract || game.screen.attractPage != kReplayPage) return;
  TurnAttractPage(game);
}

void StartGame(Game& game) {
  game.pool.slotsUsed = 0;
  game.pool.liveSprites = 0;
  game.effects.sparks.Clear();
  game.effects.texts.Clear();
  Player& player = game.player;
  player.score = 0;
  game.view.cameraX = game.view.cameraY = 0.0f;
  CreateScoreDigits(game);
  game.messages.SetStatus("%s", "");
  game.messages.SetCenter("%s", "Flisking...");
  for (int32_t& count : game.director.counts) count = 0;
  player.lives = kStartingLives;
  player.level = 0;
  player.shieldEnergy = kFullShieldEnergy;
  SetupLevel(game);
  player.shield = nullptr;
  NextShip(game);
  game.screen.mode = GameMode::Play;
  game.clock.paused = false;
  game.clock.pauseNote = PauseNote::Resume;
  game.options.open = false;
}
