#include "game/game.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include <GL/gl.h>
#include <GL/glu.h>

#include "app/shell.h"
#include "assets/sound_bank.h"
#include "assets/textures.h"
#include "effects/background.h"
#include "game/high_scores.h"
#include "game/random.h"
#include "render/text.h"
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

// How many ticks each attract page stays (it shows for one tick more).
constexpr uint32_t kAttractPageTicks[] = {100, 100, 300, 100, 100};
constexpr int32_t kAttractPageCount = 5;

constexpr float kAttractSpriteX = -60.0f;
constexpr float kAttractSpriteTopY = 250.0f;
constexpr float kAttractSpriteSpacing = 70.0f;
constexpr int kAttractCroissantIndex = 5;
constexpr float kAttractCroissantHalfSize = 16.0f;
constexpr int kAttractTeapotIndex = 8;
constexpr float kAttractTeapotX = 0.0f;
constexpr float kAttractTeapotY = -50.0f;

constexpr double kTickMilliseconds = 50.0;
constexpr double kClockRoundingMs = 0.5;
constexpr uint32_t kGameOverTicks = 100;
constexpr float kIntroRoll = 180.0f;
constexpr float kHomeViewWidth = 800.0f;
constexpr float kReturnTweenSeconds = 3.0f;
constexpr int32_t kStartingLives = 3;
constexpr int32_t kFullShieldEnergy = 100;

constexpr float kPerspectiveFovDegrees = 45.0f;
constexpr float kPerspectiveNear = 0.1f;
constexpr float kPerspectiveFar = 1000.0f;

// Formats into a bounded slot; the text is cut at the slot's size.
void FormatMessage(char (&slot)[kMessageSize], const char* format, va_list args) {
  char buffer[kMessageSize] = {};
  if (vsnprintf(buffer, sizeof buffer, format, args) < 0) buffer[0] = '\0';
  memcpy(slot, buffer, sizeof buffer);
}

}  // namespace

Game::Game() {
  for (Sprite& sprite : sprites) ResetSpriteRecord(sprite);
  for (Sprite& digit : scoreDigits) ResetSpriteRecord(digit);
  lastTickTime = now;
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
  InitClock();
  LoadSounds();
}

bool Game::InitGraphics() {
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_TEXTURE_2D);
  LoadTextures();
  textPrinter = new TextPrinter();
  textPrinter->SetTextSize(kDefaultTextSize);
  backgroundEffect = MakeBackgroundEffect(backgroundKind, *this);
  BuildDirectionTable();
  UpdateViewExtents();
  if (backgroundEffect != nullptr) backgroundEffect->Setup();
  return true;
}

void Game::ReleaseGraphics() {
  delete backgroundEffect;
  backgroundEffect = nullptr;
  ReleaseTextures();
  delete textPrinter;
  textPrinter = nullptr;
}

void Game::Reshape(int width, int height) {
  viewportWidth = static_cast<float>(width);
  viewportHeight = static_cast<float>(height);
  int h = height == 0 ? 1 : height;
  glViewport(0, 0, width, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(kPerspectiveFovDegrees, static_cast<double>(width) / h, kPerspectiveNear,
                 kPerspectiveFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  UpdateViewExtents();
  if (backgroundEffect != nullptr) backgroundEffect->Setup();
}

void Game::SetGlReady(bool flag) { glReady = flag; }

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

// The clock moves in whole milliseconds, so the interval is judged in milliseconds: a
// frame exactly 50 ms after the last tick does not tick, whatever the float rounding.
bool Game::TickDue() const {
  double elapsedMs = (static_cast<double>(now) - static_cast<double>(lastTickTime)) * 1000.0;
  return elapsedMs > kTickMilliseconds + kClockRoundingMs;
}

void Game::UpdateFrame() {
  if (introPending) RunIntro();
  switch (mode) {
    case GameMode::Attract: AttractFrame(); break;
    case GameMode::Play: PlayFrame(); break;
    case GameMode::GameOver: GameOverFrame(); break;
    case GameMode::NameEntry: NameEntryFrame(); break;
  }
}

// The game opens on the enemy table seen from far out and upside down, and turns,
// zooms in and fades in over three seconds.
void Game::RunIntro() {
  PlaySfx(SND_LevelCompletion);
  roll = kIntroRoll;
  vw = worldWidth;
  fade = 0.0f;
  StartCameraTween(0.0f, kHomeViewWidth, 1.0f, kReturnTweenSeconds);
  ResetToAttract(2);
  introPending = false;
}

void Game::AttractFrame() {
  AdvanceCameraTween();
  if (TickDue()) {
    lastTickTime = now;
    ticks += 1;
    if (ticks > kAttractPageTicks[attractPage]) {
      attractPage = (attractPage + 1) % kAttractPageCount;
      ticks = 0;
    }
    for (int32_t i = 0; i < spriteSlotsUsed; ++i) {
      if (sprites[i].active) MoveAndAnimate(sprites[i]);
    }
  }
  DrawAttract();
}

void Game::RunPlayTick() {
  lastTickTime = now;
  ticks += 1;
  if (spriteSlotsUsed > 20 && spriteSlotsUsed > 2 * liveSprites) CompactSprites();
  // The bound is read again at every step: sprites spawned here move this tick.
  for (int32_t i = 0; i < spriteSlotsUsed; ++i) {
    if (sprites[i].active) UpdateSprite(sprites[i]);
  }
  UpdateSparks();
  UpdatePopups();
  CheckScoreMilestones();
  RunDirector();
}

void Game::PlayFrame() {
  if (TickDue()) RunPlayTick();
  AdvanceCameraTween();
  DrawPlayFrame();
}

void Game::GameOverFrame() {
  PlayFrame();
  if (mode != GameMode::GameOver || ticks <= kGameOverTicks) return;
  roll -= 360.0f * static_cast<float>(static_cast<int32_t>(roll / 360.0f));
  StartCameraTween(0.0f, kHomeViewWidth, 1.0f, kReturnTweenSeconds);
  if (QualifiesForHighScore()) {
    BeginNameEntry();
  } else {
    PlaySfx(SND_ChineseGong);
    ResetToAttract(0);
  }
}

void Game::NameEntryFrame() { DrawNameEntry(); }

void Game::ResetToAttract(int32_t page) {
  SetCenterMessage("%s", "");
  ClearSprites();
  cameraX = cameraY = 0.0f;
  for (int i = 0; i < kAttractSpriteCount; ++i) {
    Sprite* sprite = SpawnSpriteWithoutLaunch(attractSprites[i].classId, kAttractSpriteX,
                                              kAttractSpriteTopY - kAttractSpriteSpacing * i,
                                              0.0f, 0.0f, 0);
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
}
