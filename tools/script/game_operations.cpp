#include "tools/script/game_operations.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

#include "tools/script/game_fields.h"

namespace {

// How one argument of an operation is read from its word.
template <typename T>
struct Argument;

template <>
struct Argument<int> {
  using Stored = int;
  static bool Read(Game&, const char* text, Stored& out, ScriptError& error) {
    int64_t value = 0;
    ScriptError numberError;
    if (ParseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                     &value, numberError)) {
      out = static_cast<int>(value);
      return true;
    }
    // A class may be named where its id is wanted.
    int32_t classId = 0;
    ScriptError classError;
    if (ParseClass(text, &classId, classError)) {
      out = classId;
      return true;
    }
    error = numberError;
    return false;
  }
  static int Get(Stored value) { return value; }
};

template <>
struct Argument<float> {
  using Stored = float;
  static bool Read(Game&, const char* text, Stored& out, ScriptError& error) {
    double value = 0.0;
    if (!ParseNumber(text, &value, error)) return false;
    if (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max()) {
      return Fail(error, "%s is too large", text);
    }
    out = static_cast<float>(value);
    return true;
  }
  static float Get(Stored value) { return value; }
};

template <>
struct Argument<bool> {
  using Stored = bool;
  static bool Read(Game&, const char* text, Stored& out, ScriptError& error) {
    return ParseFlag(text, &out, error);
  }
  static bool Get(Stored value) { return value; }
};

// A sprite is named by its pool slot.
template <>
struct Argument<Sprite&> {
  using Stored = Sprite*;
  static bool Read(Game& game, const char* text, Stored& out, ScriptError& error) {
    int32_t slot = 0;
    if (!ParseSlot(text, &slot, error)) return false;
    out = &game.sprites[slot];
    return true;
  }
  static Sprite& Get(Stored sprite) { return *sprite; }
};

template <>
struct Argument<const Sprite&> : Argument<Sprite&> {};

void PrintResult(const Game&, bool result) { printf("%s\n", result ? "true" : "false"); }
void PrintResult(const Game& game, Sprite* result) { printf("%d\n", SlotOf(game, result)); }

// Reads every argument, then runs the operation and prints what it returns.
template <auto Method, typename R, typename... A, size_t... I>
bool Invoke(Game& game, const char* const* words, ScriptError& error,
            std::index_sequence<I...>) {
  std::tuple<typename Argument<A>::Stored...> values{};
  bool ok = true;
  ((ok = ok && Argument<A>::Read(game, words[I], std::get<I>(values), error)), ...);
  if (!ok) return false;
  if constexpr (std::is_void_v<R>) {
    (game.*Method)(Argument<A>::Get(std::get<I>(values))...);
  } else {
    PrintResult(game, (game.*Method)(Argument<A>::Get(std::get<I>(values))...));
  }
  return true;
}

template <typename Method>
struct Shape;

template <typename R, typename... A>
struct Shape<R (Game::*)(A...)> {
  static constexpr int kArity = sizeof...(A);
  template <auto Method>
  static bool Run(Game& game, const char* const* words, ScriptError& error) {
    return Invoke<Method, R, A...>(game, words, error, std::index_sequence_for<A...>{});
  }
};

template <typename R, typename... A>
struct Shape<R (Game::*)(A...) const> {
  static constexpr int kArity = sizeof...(A);
  template <auto Method>
  static bool Run(Game& game, const char* const* words, ScriptError& error) {
    return Invoke<Method, R, A...>(game, words, error, std::index_sequence_for<A...>{});
  }
};

template <auto Method>
constexpr GameOperation Op(const char* name) {
  using MethodShapeOf = Shape<decltype(Method)>;
  return {name, MethodShapeOf::kArity, &MethodShapeOf::template Run<Method>};
}

}  // namespace

// The graphics lifecycle (InitOnce, InitGraphics, ReleaseGraphics, LoadTextures,
// ReleaseTextures) is left out: the window commands drive it, as the shell does.
const GameOperation kGameOperations[] = {
    // The frame driver
    Op<&Game::UpdateFrame>("UpdateFrame"),
    Op<&Game::ResetToAttract>("ResetToAttract"),
    Op<&Game::StartGame>("StartGame"),
    Op<&Game::AddScore>("AddScore"),
    Op<&Game::Reshape>("Reshape"),
    Op<&Game::SetGlReady>("SetGlReady"),
    Op<&Game::TickDue>("TickDue"),
    Op<&Game::RunPlayTick>("RunPlayTick"),
    // Keys
    Op<&Game::OnKey>("OnKey"),
    Op<&Game::AttractKey>("AttractKey"),
    Op<&Game::PlayKey>("PlayKey"),
    Op<&Game::GlobalKey>("GlobalKey"),
    Op<&Game::RebuildBackgroundEffect>("RebuildBackgroundEffect"),
    // Levels, waves and game over
    Op<&Game::SetupLevel>("SetupLevel"),
    Op<&Game::NextLevel>("NextLevel"),
    Op<&Game::CheckScoreMilestones>("CheckScoreMilestones"),
    Op<&Game::RunDirector>("RunDirector"),
    Op<&Game::SpawnDrifter>("SpawnDrifter"),
    Op<&Game::SpawnAtRandom>("SpawnAtRandom"),
    Op<&Game::SpawnPickup>("SpawnPickup"),
    Op<&Game::SpawnBigPickup>("SpawnBigPickup"),
    Op<&Game::NextShip>("NextShip"),
    Op<&Game::EndGame>("EndGame"),
    // High scores
    Op<&Game::QualifiesForHighScore>("QualifiesForHighScore"),
    Op<&Game::BeginNameEntry>("BeginNameEntry"),
    Op<&Game::NameEntryKey>("NameEntryKey"),
    // The pool
    Op<&Game::ClearSprites>("ClearSprites"),
    Op<&Game::SpawnSprite>("SpawnSprite"),
    Op<&Game::SpawnSpriteWithoutLaunch>("SpawnSpriteWithoutLaunch"),
    Op<&Game::KillSprite>("KillSprite"),
    Op<&Game::CompactSprites>("CompactSprites"),
    Op<&Game::UpdateSprite>("UpdateSprite"),
    // Ship, shots, contacts and scoring
    Op<&Game::FireShot>("FireShot"),
    Op<&Game::ScanShotContacts>("ScanShotContacts"),
    Op<&Game::ScanTeapotContacts>("ScanTeapotContacts"),
    Op<&Game::ShotHits>("ShotHits"),
    Op<&Game::TeapotTouches>("TeapotTouches"),
    Op<&Game::Explode>("Explode"),
    Op<&Game::AwardPoints>("AwardPoints"),
    Op<&Game::SpawnFragment>("SpawnFragment"),
    // Toaster, mixer, pick-ups, debris
    Op<&Game::PopMuffins>("PopMuffins"),
    Op<&Game::SpawnBeater>("SpawnBeater"),
    Op<&Game::CollectPickup>("CollectPickup"),
    Op<&Game::SpawnDebris>("SpawnDebris"),
    Op<&Game::SpawnGongShake>("SpawnGongShake"),
    // Sparks and shatter
    Op<&Game::BeginSparkBurst>("BeginSparkBurst"),
    Op<&Game::EndSparkBurst>("EndSparkBurst"),
    Op<&Game::UpdateSparks>("UpdateSparks"),
    Op<&Game::DrawSparks>("DrawSparks"),
    Op<&Game::ShatterSprite>("ShatterSprite"),
    // View and camera
    Op<&Game::UpdateViewExtents>("UpdateViewExtents"),
    Op<&Game::BeginWorldView>("BeginWorldView"),
    Op<&Game::ApplyCamera>("ApplyCamera"),
    Op<&Game::BeginHudView>("BeginHudView"),
    Op<&Game::EndView>("EndView"),
    Op<&Game::StartCameraTween>("StartCameraTween"),
    Op<&Game::AdvanceCameraTween>("AdvanceCameraTween"),
    Op<&Game::BuildDirectionTable>("BuildDirectionTable"),
    // Drawing
    Op<&Game::DrawSprite>("DrawSprite"),
    Op<&Game::DrawSpriteAtOrigin>("DrawSpriteAtOrigin"),
    Op<&Game::DrawClouds>("DrawClouds"),
    Op<&Game::AddScorePopup>("AddScorePopup"),
    Op<&Game::UpdatePopups>("UpdatePopups"),
    Op<&Game::DrawPopups>("DrawPopups"),
    Op<&Game::DrawHud>("DrawHud"),
    Op<&Game::DrawRadar>("DrawRadar"),
    Op<&Game::DrawRadarBlip>("DrawRadarBlip"),
    Op<&Game::SetScoreDisplay>("SetScoreDisplay"),
    Op<&Game::UpdateScoreDisplay>("UpdateScoreDisplay"),
    Op<&Game::CreateScoreDigits>("CreateScoreDigits"),
    Op<&Game::DrawAttract>("DrawAttract"),
    Op<&Game::DrawPlayFrame>("DrawPlayFrame"),
    Op<&Game::DrawNameEntry>("DrawNameEntry"),
    Op<&Game::DrawHighScores>("DrawHighScores"),
    Op<&Game::DrawLogo>("DrawLogo"),
};
const int kGameOperationCount =
    static_cast<int>(sizeof kGameOperations / sizeof kGameOperations[0]);

const GameOperation* FindGameOperation(const char* name) {
  for (const GameOperation& operation : kGameOperations) {
    if (strcmp(operation.name, name) == 0) return &operation;
  }
  return nullptr;
}
