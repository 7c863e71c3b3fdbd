#include "tools/script/game_operations.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

#include "app/shell.h"
#include "render/graphics.h"
#include "render/hud.h"
#include "render/logo.h"
#include "render/popups.h"
#include "render/radar.h"
#include "render/screens.h"
#include "render/spark_drawing.h"
#include "render/sprite_drawing.h"
#include "render/view.h"
#include "sprites/behaviours.h"
#include "tools/script/game_fields.h"
#include "tools/script/inner_steps.h"

namespace {

// How one argument of an operation is read from its word.
template <typename T>
struct Argument;

template <>
struct Argument<int> {
  using Stored = int;
  static constexpr ValueKind kKind = ValueKind::Count;
  static bool Read(Game& game, const char* text, ValueKind kind, Stored& out, ScriptError& error) {
    int64_t value = 0;
    ScriptError numberError;
    if (ReadWholeValue(game, text, kind, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max(), &value, numberError)) {
      out = static_cast<int>(value);
      return true;
    }
    // A class may be named where its id is wanted (a number is read as a number).
    int64_t number = 0;
    int32_t classId = 0;
    ScriptError classError;
    bool isNumber = ParseInteger(text, INT64_MIN, INT64_MAX, &number, classError);
    if (!isNumber && ParseClass(text, &classId, classError)) {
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
  static constexpr ValueKind kKind = ValueKind::Real;
  static bool Read(Game& game, const char* text, ValueKind kind, Stored& out, ScriptError& error) {
    double value = 0.0;
    if (!ReadRealValue(game, text, kind, &value, error)) return false;
    out = static_cast<float>(value);
    return true;
  }
  static float Get(Stored value) { return value; }
};

template <>
struct Argument<bool> {
  using Stored = bool;
  static constexpr ValueKind kKind = ValueKind::AnyInteger;
  static bool Read(Game&, const char* text, ValueKind, Stored& out, ScriptError& error) {
    return ParseFlag(text, &out, error);
  }
  static bool Get(Stored value) { return value; }
};

// A sprite is named by its pool slot.
template <>
struct Argument<Sprite&> {
  using Stored = Sprite*;
  static constexpr ValueKind kKind = ValueKind::AnyInteger;
  static bool Read(Game& game, const char* text, ValueKind, Stored& out, ScriptError& error) {
    int32_t slot = 0;
    if (!ParseSlot(text, &slot, error)) return false;
    out = &game.pool.sprites[slot];
    return true;
  }
  static Sprite& Get(Stored sprite) { return *sprite; }
};

// Shares the reading by slot. The Sprite& that Get returns binds to the const parameter.
template <>
struct Argument<const Sprite&> : Argument<Sprite&> {};

template <>
struct Argument<PauseNote> {
  using Stored = PauseNote;
  static constexpr ValueKind kKind = ValueKind::AnyInteger;
  static bool Read(Game&, const char* text, ValueKind, Stored& out, ScriptError& error) {
    return ParsePauseNote(text, &out, error);
  }
  static PauseNote Get(Stored value) { return value; }
};

void PrintResult(const Game&, bool result) {
  printf("%s\n", result ? "true" : "false");
}
void PrintResult(const Game&, const char* result) {
  printf("%s\n", result);
}
void PrintResult(const Game& game, Sprite* result) {
  printf("%d\n", SlotOf(game, result));
}

// How an operation is called with the game and its arguments: a member of the Game,
// a function of the game, or a function of its arguments alone.
template <auto Function, typename... A>
decltype(auto) CallOperation(Game& game, A&&... arguments) {
  // The choice is made at compile time, so only the branch that fits the function has to compile.
  // decltype(auto) passes the result on unchanged, including void and references.
  if constexpr (std::is_member_function_pointer_v<decltype(Function)>) {
    return (game.*Function)(std::forward<A>(arguments)...);
  } else if constexpr (std::is_invocable_v<decltype(Function), Game&, A...>) {
    // Tested before the plain call, so a function that can take the game first receives it. This
    // also covers const Game&.
    return Function(game, std::forward<A>(arguments)...);
  } else {
    return Function(std::forward<A>(arguments)...);
  }
}

// Reads every argument, then runs the operation and prints what it returns.
template <auto Function, typename R, typename... A, size_t... I>
bool Invoke(Game& game, const char* const* words, const ValueKind* kinds, ScriptError& error,
            std::index_sequence<I...>) {
  std::tuple<typename Argument<A>::Stored...> values{};
  bool ok = true;
  ((ok = ok && Argument<A>::Read(game, words[I], kinds[I], std::get<I>(values), error)), ...);
  if (!ok) return false;
  if constexpr (std::is_void_v<R>) {
    CallOperation<Function>(game, Argument<A>::Get(std::get<I>(values))...);
  } else {
    PrintResult(game, CallOperation<Function>(game, Argument<A>::Get(std::get<I>(values))...));
  }
  return true;
}

// The arguments a script gives an operation: all its parameters but the game.
template <typename R, typename... A>
struct Arguments {
  static constexpr int kArity = sizeof...(A);
  static_assert(kArity <= kMostOperationArguments);
  // What each argument stands for by its type: an int a count, a float any number.
  static constexpr ValueKind kKinds[kArity + 1] = {Argument<A>::kKind..., ValueKind::Real};
  template <auto Function>
  static bool Run(Game& game, const char* const* words, const ValueKind* kinds,
                  ScriptError& error) {
    return Invoke<Function, R, A...>(game, words, kinds, error, std::index_sequence_for<A...>{});
  }
};

// Matches the type of a function pointer and passes its parameters, less the game, to Arguments. A
// signature that fits no specialisation does not compile.
template <typename Function>
struct Shape;

template <typename R, typename... A>
struct Shape<R (Game::*)(A...)> : Arguments<R, A...> {};

// A const member function has a different pointer type, so it needs its own match.
template <typename R, typename... A>
struct Shape<R (Game::*)(A...) const> : Arguments<R, A...> {};

template <typename R, typename... A>
struct Shape<R (*)(Game&, A...)> : Arguments<R, A...> {};

template <typename R, typename... A>
struct Shape<R (*)(const Game&, A...)> : Arguments<R, A...> {};

// Functions that need no game (their first parameter is something else, or none).
template <typename R>
struct Shape<R (*)()> : Arguments<R> {};

// Formatters of different versions lay out a requires clause apart: this one as written.
// clang-format off
template <typename R, typename First, typename... A>
  requires(!std::is_same_v<std::remove_cvref_t<First>, Game>)
struct Shape<R (*)(First, A...)> : Arguments<R, First, A...> {};
// clang-format on

// The shell's flag that the window's context is ready for frames, as the window sets it.
void SetGlReady(Game&, bool ready) {
  if (theGlWindow != nullptr) theGlWindow->glReady = ready;
}

// A row: the operation's arguments stand for what their types say, or, given, for the
// kinds listed (in the order of the arguments).
template <auto Function>
constexpr GameOperation Op(const char* name, std::initializer_list<ValueKind> kinds = {}) {
  using FunctionShape = Shape<decltype(Function)>;
  GameOperation row = {name, FunctionShape::kArity, {}, &FunctionShape::template Run<Function>};
  for (int i = 0; i < FunctionShape::kArity; ++i) row.kinds[i] = FunctionShape::kKinds[i];
  int i = 0;
  for (ValueKind kind : kinds) row.kinds[i++] = kind;
  return row;
}

constexpr ValueKind kCount = ValueKind::Count;
constexpr ValueKind kBits = ValueKind::AnyInteger;
constexpr ValueKind kX = ValueKind::PositionX;
constexpr ValueKind kY = ValueKind::PositionY;
constexpr ValueKind kSpeedX = ValueKind::SpeedX;
constexpr ValueKind kSpeedY = ValueKind::SpeedY;
constexpr ValueKind kEdge = ValueKind::WindowEdge;
constexpr ValueKind kExtent = ValueKind::ViewExtent;
constexpr ValueKind kReal = ValueKind::Real;

}  // namespace

// The graphics lifecycle (InitOnce, InitGraphics, ReleaseGraphics, LoadTextures,
// ReleaseTextures) is left out: the window commands drive it, as the shell does.
const GameOperation kGameOperations[] = {
    // The frame driver
    Op<&UpdateFrame>("UpdateFrame"),
    Op<&ResetToAttract>("ResetToAttract", {ValueKind::AttractPage}),
    Op<&TurnAttractPage>("TurnAttractPage"),
    Op<&EndReplayWatch>("EndReplayWatch"),
    Op<&StartGame>("StartGame"),
    Op<&ReturnCameraHome>("ReturnCameraHome"),
    Op<&AddScore>("AddScore"),
    Op<&ReshapeGame>("Reshape", {kEdge, kEdge}),
    Op<&SetViewport>("SetViewport", {kEdge, kEdge}),
    Op<&SetGlReady>("SetGlReady"),
    Op<&TickDue>("TickDue"),
    Op<&RunPlayTick>("RunPlayTick"),
    // Keys
    Op<&OnKey>("OnKey"),
    Op<&AttractKey>("AttractKey"),
    Op<&PlayKey>("PlayKey"),
    Op<&GlobalKey>("GlobalKey"),
    Op<&RebuildBackground>("RebuildBackgroundEffect"),
    // Levels, waves and game over
    Op<&SetupLevel>("SetupLevel"),
    Op<&NextLevel>("NextLevel"),
    Op<&CheckScoreMilestones>("CheckScoreMilestones"),
    Op<&RunDirector>("RunDirector"),
    Op<&SpawnDrifter>("SpawnDrifter"),
    Op<&SpawnAtRandom>("SpawnAtRandom"),
    Op<&SpawnPickup>("SpawnPickup"),
    Op<&SpawnBigPickup>("SpawnBigPickup"),
    Op<&NextShip>("NextShip"),
    Op<&EndGame>("EndGame"),
    // High scores
    Op<&QualifiesForHighScore>("QualifiesForHighScore"),
    Op<&BeginNameEntry>("BeginNameEntry"),
    Op<&NameEntryKey>("NameEntryKey"),
    Op<&EngraveName>("EngraveName"),
    Op<&NameEntryPad>("NameEntryPad"),
    Op<&TakeKeptHighScores>("TakeKeptHighScores"),
    Op<&ChooseHallRow>("ChooseHallRow"),
    Op<&WatchChosenRow>("WatchChosenRow"),
    Op<&HallPagePad>("HallPagePad"),
    // Options, volume, pause and the gamepads
    Op<&OptionsKey>("OptionsKey"),
    Op<&OptionsPad>("OptionsPad"),
    Op<&EscapeKey>("EscapeKey"),
    Op<&OptionsEscapeKey>("OptionsEscapeKey"),
    Op<&CloseRequested>("CloseRequested"),
    Op<&AskQuestion>("AskQuestion"),
    Op<&PadBack>("PadBack"),
    Op<&TakeQuitRequest>("TakeQuitRequest"),
    Op<&NameForQuitting>("NameForQuitting"),
    Op<&SetVolume>("SetVolume"),
    Op<&UpdateStatusLine>("UpdateStatusLine"),
    Op<&KeepSettings>("KeepSettings"),
    Op<&TakeKeptSettings>("TakeKeptSettings"),
    Op<&SetPaused>("SetPaused"),
    Op<&HoldStill>("HoldStill"),
    Op<&OnFocusLost>("OnFocusLost"),
    Op<&OnPad>("OnPad"),
    Op<&OnPadUnplugged>("OnPadUnplugged"),
    Op<&OnPadInput>("OnPadInput"),
    Op<&OnPadGone>("OnPadGone"),
    // The pool
    Op<&ClearSprites>("ClearSprites"),
    Op<&SpawnSprite>("SpawnSprite", {kCount, kX, kY, kSpeedX, kSpeedY}),
    Op<&SpawnSpriteWithoutLaunch>("SpawnSpriteWithoutLaunch", {kCount, kX, kY, kSpeedX, kSpeedY}),
    Op<&KillSprite>("KillSprite"),
    Op<&CompactSprites>("CompactSprites"),
    Op<&UpdateSprite>("UpdateSprite"),
    Op<&CountIn>("CountIn"),
    Op<&CountOut>("CountOut"),
    // Ship, shots, contacts and scoring
    Op<&FireShot>("FireShot", {kCount, kX, kY, kSpeedX, kSpeedY, kCount, kBits}),
    Op<&ScanShotContacts>("ScanShotContacts"),
    Op<&ScanTeapotContacts>("ScanTeapotContacts"),
    Op<&ShotHits>("ShotHits"),
    Op<&TeapotTouches>("TeapotTouches"),
    Op<&Explode>("Explode"),
    Op<&AwardPoints>("AwardPoints"),
    Op<&SpawnFragment>("SpawnFragment"),
    // Toaster, mixer, debris
    Op<&PopMuffins>("PopMuffins"),
    Op<&SpawnBeater>("SpawnBeater"),
    Op<&CollectPickup>("CollectPickup"),
    Op<&SpawnDebris>("SpawnDebris"),
    Op<&SpawnGongShake>("SpawnGongShake"),
    // Sparks and shatter
    Op<&BeginSparkBurst>("BeginSparkBurst"),
    Op<&EndSparkBurst>("EndSparkBurst"),
    Op<&UpdateSparks>("UpdateSparks"),
    Op<&DrawSparks>("DrawSparks"),
    Op<&ShatterSprite>("ShatterSprite"),
    // View and camera
    Op<&UpdateViewExtents>("UpdateViewExtents"),
    Op<&BeginWorldView>("BeginWorldView"),
    Op<&ApplyCamera>("ApplyCamera"),
    Op<&BeginHudView>("BeginHudView"),
    Op<&EndView>("EndView"),
    Op<&StartCameraTween>("StartCameraTween", {kReal, kExtent, kReal, kReal}),
    Op<&AdvanceCameraTween>("AdvanceCameraTween"),
    Op<&BuildDirectionTable>("BuildDirectionTable"),
    // Drawing
    Op<&DrawSprite>("DrawSprite"),
    Op<&DrawSpriteAtOrigin>("DrawSpriteAtOrigin"),
    Op<&DrawClouds>("DrawClouds"),
    Op<&AddScorePopup>("AddScorePopup"),
    Op<&UpdatePopups>("UpdatePopups"),
    Op<&DrawPopups>("DrawPopups"),
    Op<&DrawHud>("DrawHud"),
    Op<&DrawRadar>("DrawRadar"),
    Op<&DrawRadarBlip>("DrawRadarBlip"),
    Op<&SetScoreDisplay>("SetScoreDisplay"),
    Op<&UpdateScoreDisplay>("UpdateScoreDisplay"),
    Op<&CreateScoreDigits>("CreateScoreDigits"),
    Op<&PlaceScoreDigits>("PlaceScoreDigits"),
    Op<&DrawAttract>("DrawAttract"),
    Op<&DrawPlayFrame>("DrawPlayFrame"),
    Op<&DrawNameEntry>("DrawNameEntry"),
    Op<&DrawHighScores>("DrawHighScores"),
    Op<&DrawLogo>("DrawLogo"),
};
// Computed from the table, so a new row is counted without further change.
const int kGameOperationCount =
    static_cast<int>(sizeof kGameOperations / sizeof kGameOperations[0]);

// An exact, case-sensitive search that returns null for an unknown name. The row is static and not
// the caller's to free.
const GameOperation* FindGameOperation(const char* name) {
  for (const GameOperation& operation : kGameOperations) {
    if (strcmp(operation.name, name) == 0) return &operation;
  }
  return nullptr;
}
