#include "tools/script/script_commands.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "app/kept_files.h"
#include "app/shell.h"
#include "game/game.h"
#include "game/keys.h"
#include "game/random.h"
#include "game/sounds.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/gamepad.h"
#include "platform/window.h"
#include "render/layout_log.h"
#include "tools/script/game_fields.h"
#include "tools/script/game_operations.h"
#include "tools/script/layout_report.h"
#include "tools/script/no_pixels.h"
#include "tools/script/observable_report.h"
#include "tools/script/recorder.h"
#include "tools/script/scratch_files.h"
#include "tools/script/screenshot.h"
#include "tools/script/script_keys.h"
#include "tools/script/state_report.h"

namespace {

constexpr int64_t kClockFrequency = 1000;  // the script's clock counts milliseconds
constexpr int64_t kTickStepMs = 51;        // `ticks`: just past the tick interval
constexpr int64_t kMostRepeats = 1000000;
constexpr int64_t kLargestWindowEdge = 16384;
constexpr int64_t kSeedHighest = 0xffffffffLL;
constexpr double kLowestRefreshHz = 1.0;
constexpr double kHighestRefreshHz = 1000.0;
// How long a script's frame waits for a save at the disk before it goes on without it.
constexpr int kScriptSaveWaitMilliseconds = 10000;

struct Session {
  bool windowOpen = false;
  bool framesRun = false;
  int64_t clockMs = 0;
  ScriptUse use = ScriptUse::Script;
  bool pacing = false;    // a shown demo: frames wait for the real clock
  int64_t realStart = 0;  //   which read this at the script clock's 0
  bool noPixels = false;  // --no-pixels: GL makes no pixels, the shatter reads none
  int reports = 0;        // `report`s written so far
};
Session session;

// Every window the script opens, first or rebuilt, and, without pixels, its context
// set to discard them.
bool OpenScriptWindow() {
  if (!OpenWindow()) return false;
  return !session.noPixels || DiscardPixels();
}

void SetClock(int64_t milliseconds) {
  session.clockMs = milliseconds;
  SetManualClock(session.clockMs, kClockFrequency);
}

// The pump as vorplen runs it, until no event is waiting. The toggle's quit rebuilds
// the window in the other mode; any other quit ends the game.
ScriptOutcome DrainEvents() {
  for (;;) {
    PumpStep step = PumpOneEvent();
    if (step == PumpStep::Idle) return ScriptOutcome::Continue;
    if (step == PumpStep::Dispatched) continue;
    CloseWindow();
    session.windowOpen = false;
    if (!running) return ScriptOutcome::GameEnded;
    if (!OpenScriptWindow()) return ScriptOutcome::NoWindow;
    session.windowOpen = true;
  }
}

ScriptOutcome EnsureWindow() {
  if (session.windowOpen) return ScriptOutcome::Continue;
  if (!OpenScriptWindow()) return ScriptOutcome::NoWindow;
  session.windowOpen = true;
  return DrainEvents();
}

// A shown demo keeps its own pace: each frame waits until as much real time has gone
// since the demo began as its clock says.
void WaitForScriptClock() {
  int64_t frequency = ReadRealClockFrequency();
  if (!session.pacing || frequency <= 0) return;
  int64_t due = session.realStart + session.clockMs * frequency / kClockFrequency;
  while (ReadRealClockCounter() < due) WaitForRealClockCounter(due);
}

// A frame runs, as in vorplen, once no event is waiting and only while the window is
// active. In a script (not a demo) the saves handed over are waited for first, so the
// frame after a save was handed over always has its outcome: the same script plays the
// same game, however slow the disk.
ScriptOutcome Frame() {
  ScriptOutcome outcome = DrainEvents();
  if (outcome != ScriptOutcome::Continue) return outcome;
  if (session.use == ScriptUse::Script) SettleKeptFiles(kScriptSaveWaitMilliseconds);
  WaitForScriptClock();
  if (theGlWindow->active) RunFrame();
  session.framesRun = true;
  return ScriptOutcome::Continue;
}

ScriptOutcome Frames(int64_t count, int64_t stepMs) {
  for (int64_t i = 0; i < count; ++i) {
    if (stepMs > 0) SetClock(session.clockMs + stepMs);
    ScriptOutcome outcome = Frame();
    if (outcome != ScriptOutcome::Continue) return outcome;
  }
  return ScriptOutcome::Continue;
}

ScriptOutcome Result(bool ok) {
  return ok ? ScriptOutcome::Continue : ScriptOutcome::BadLine;
}

bool ReadRepeats(const ScriptLine& line, int word, int64_t* count, ScriptError& error) {
  *count = 1;
  if (line.wordCount <= word) return true;
  return ParseInteger(line.words[word], 0, kMostRepeats, count, error);
}

// ---- Keys

// Named keys come through the platform's key map; a code goes in as it is.
bool SendKey(const char* name, bool down, ScriptError& error) {
  char single[2];
  const char* platformName = nullptr;
  if (PlatformKeyName(name, single, &platformName)) {
    if (!InjectKeyEvent(theGlWindow->windowHandle, platformName, down)) {
      return Fail(error, "the platform does not know the key %s", name);
    }
    return true;
  }
  int64_t code = 0;
  if (!ParseInteger(name, INT32_MIN, INT32_MAX, &code, error)) {
    return Fail(error, "'%s' is neither a key name nor a key code", name);
  }
  InjectVirtualKeyEvent(theGlWindow->windowHandle, static_cast<int>(code), down);
  return true;
}

ScriptOutcome PressKey(const char* name, ScriptError& error) {
  if (!SendKey(name, true, error)) return ScriptOutcome::BadLine;
  ScriptOutcome outcome = DrainEvents();
  if (outcome != ScriptOutcome::Continue) return outcome;
  if (!SendKey(name, false, error)) return ScriptOutcome::BadLine;
  return DrainEvents();
}

// ---- Commands

ScriptOutcome DoSeed(const ScriptLine& line, ScriptError& error) {
  int64_t seed = 0;
  if (!ParseInteger(line.words[1], 0, kSeedHighest, &seed, error)) return ScriptOutcome::BadLine;
  theGame->random.Seed(static_cast<uint32_t>(seed));
  return ScriptOutcome::Continue;
}

ScriptOutcome DoFullscreen(const ScriptLine& line, ScriptError& error) {
  bool fullscreen = false;
  if (!ParseFlag(line.words[1], &fullscreen, error)) return ScriptOutcome::BadLine;
  if (session.framesRun) {
    Fail(error, "the start-up question is answered before the first frame");
    return ScriptOutcome::BadLine;
  }
  fullscreenRequest = fullscreen;
  if (!session.windowOpen || theGlWindow->fullscreen == fullscreenRequest) {
    return ScriptOutcome::Continue;
  }
  // A window made before the answer is made again in the answered mode.
  CloseWindow();
  session.windowOpen = false;
  return EnsureWindow();
}

// `keep environment`: the kept files are the player's, where vorplen keeps them.
ScriptOutcome DoKeep(const ScriptLine& line, ScriptError& error) {
  if (strcmp(line.words[1], "environment") != 0) {
    Fail(error, "'%s' is not a place to keep files in (environment)", line.words[1]);
    return ScriptOutcome::BadLine;
  }
  if (session.framesRun) {
    Fail(error, "the kept files are chosen before the first frame");
    return ScriptOutcome::BadLine;
  }
  if (session.use != ScriptUse::Script) {
    Fail(error, "a demo keeps no files of the player's");
    return ScriptOutcome::BadLine;
  }
  KeepFilesFromEnvironment(*theGame);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoNow(const ScriptLine& line, ScriptError& error) {
  int64_t milliseconds = 0;
  if (!ParseMilliseconds(line.words[1], &milliseconds, error)) return ScriptOutcome::BadLine;
  SetClock(milliseconds);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoFrame(const ScriptLine& line, ScriptError& error) {
  int64_t count = 0;
  if (!ReadRepeats(line, 1, &count, error)) return ScriptOutcome::BadLine;
  return Frames(count, 0);
}

ScriptOutcome DoAdvance(const ScriptLine& line, ScriptError& error) {
  int64_t stepMs = 0;
  int64_t count = 0;
  if (!ParseMilliseconds(line.words[1], &stepMs, error)) return ScriptOutcome::BadLine;
  if (!ReadRepeats(line, 2, &count, error)) return ScriptOutcome::BadLine;
  return Frames(count, stepMs);
}

ScriptOutcome DoTicks(const ScriptLine& line, ScriptError& error) {
  int64_t count = 0;
  if (!ParseInteger(line.words[1], 0, kMostRepeats, &count, error)) return ScriptOutcome::BadLine;
  return Frames(count, kTickStepMs);
}

// Frames one refresh of a display apart: frame k of the run at k refreshes after its
// start, on the whole milliseconds a real clock would read.
ScriptOutcome DoRefresh(const ScriptLine& line, ScriptError& error) {
  double hz = 0.0;
  int64_t count = 0;
  if (!ParseNumber(line.words[1], &hz, error)) return ScriptOutcome::BadLine;
  if (hz < kLowestRefreshHz || hz > kHighestRefreshHz) {
    Fail(error, "%s Hz is outside %.0f..%.0f", line.words[1], kLowestRefreshHz, kHighestRefreshHz);
    return ScriptOutcome::BadLine;
  }
  if (!ReadRepeats(line, 2, &count, error)) return ScriptOutcome::BadLine;
  int64_t startMs = session.clockMs;
  for (int64_t k = 1; k <= count; ++k) {
    SetClock(startMs + static_cast<int64_t>(static_cast<double>(k) * kMillisecondsPerSecond / hz));
    ScriptOutcome outcome = Frame();
    if (outcome != ScriptOutcome::Continue) return outcome;
  }
  return ScriptOutcome::Continue;
}

ScriptOutcome DoKey(const ScriptLine& line, ScriptError& error) {
  const char* action = line.words[2];
  if (strcmp(action, "press") == 0) return PressKey(line.words[1], error);
  bool down = strcmp(action, "down") == 0;
  if (!down && strcmp(action, "up") != 0) {
    Fail(error, "'%s' is not down, up or press", action);
    return ScriptOutcome::BadLine;
  }
  if (!SendKey(line.words[1], down, error)) return ScriptOutcome::BadLine;
  return DrainEvents();
}

ScriptOutcome DoType(const ScriptLine& line, ScriptError& error) {
  for (const char* c = line.afterFirstWord; *c != '\0'; ++c) {
    char name[2] = {*c, '\0'};
    const char* keyName = name;
    if (*c == ' ') keyName = "SPACE";
    if (*c == '[') keyName = "LBRACKET";
    if (*c == ']') keyName = "RBRACKET";
    if (keyName == name && !isalnum(static_cast<unsigned char>(*c))) {
      Fail(error, "no key types '%c'", *c);
      return ScriptOutcome::BadLine;
    }
    ScriptOutcome outcome = PressKey(keyName, error);
    if (outcome != ScriptOutcome::Continue) return outcome;
  }
  return ScriptOutcome::Continue;
}

ScriptOutcome DoResize(const ScriptLine& line, ScriptError& error) {
  int64_t width = 0;
  int64_t height = 0;
  if (!ParseInteger(line.words[1], 0, kLargestWindowEdge, &width, error) ||
      !ParseInteger(line.words[2], 0, kLargestWindowEdge, &height, error)) {
    return ScriptOutcome::BadLine;
  }
  InjectWindowEvent(theGlWindow->windowHandle, PlatformEventKind::Resized, static_cast<int>(width),
                    static_cast<int>(height));
  return DrainEvents();
}

ScriptOutcome DoMinimise(const ScriptLine&, ScriptError&) {
  InjectWindowEvent(theGlWindow->windowHandle, PlatformEventKind::Minimised, 0, 0);
  return DrainEvents();
}

ScriptOutcome DoRestore(const ScriptLine&, ScriptError&) {
  InjectWindowEvent(theGlWindow->windowHandle, PlatformEventKind::Restored, 0, 0);
  return DrainEvents();
}

// `pad plug`, `pad unplug`: a virtual gamepad comes and goes; `pad plug unknown` plugs
// in a joystick the platform knows no layout of, which plays on the default mapping.
// Each gamepad plugged in gets the next number from 1; `pad N unplug` unplugs number N
// (`pad unplug` number 1). `pad [N] BUTTON down|up` presses and lets go of a button,
// `pad [N] AXIS VALUE` moves an axis (-1 to 1), of gamepad N (else number 1), each named
// as the platform names them ("a", "start", "dpdown", "leftx", "righttrigger") or by
// number ("b0", "a1", "h0.4": hat 0's down).
ScriptOutcome DoPad(const ScriptLine& line, ScriptError& error) {
  int first = 1;
  int64_t number = 1;
  if (line.wordCount > 2 && line.words[1][0] >= '0' && line.words[1][0] <= '9') {
    if (!ParseInteger(line.words[1], 1, kVirtualPadCount, &number, error)) {
      return ScriptOutcome::BadLine;
    }
    first = 2;
  }
  const char* what = line.words[first];
  int pad = static_cast<int>(number);
  if (strcmp(what, "plug") == 0 && first == 1) {
    bool known = line.wordCount == 2;
    if (!known && strcmp(line.words[2], "unknown") != 0) {
      Fail(error, "'%s' is not a kind of gamepad to plug in (unknown)", line.words[2]);
      return ScriptOutcome::BadLine;
    }
    if (PlugVirtualGamepad(known) == 0) {
      Fail(error, "no more gamepads can be plugged in");
      return ScriptOutcome::BadLine;
    }
    return DrainEvents();
  }
  if (strcmp(what, "unplug") == 0 && line.wordCount == first + 1) {
    if (!UnplugVirtualGamepad(pad)) {
      Fail(error, "gamepad %d could not be unplugged", pad);
      return ScriptOutcome::BadLine;
    }
    return DrainEvents();
  }
  if (line.wordCount != first + 2) {
    Fail(error, "'%s' is neither plug, unplug, a button and down or up, nor an axis and a value",
         what);
    return ScriptOutcome::BadLine;
  }
  const char* value = line.words[first + 1];
  bool done = false;
  if (strcmp(value, "down") == 0 || strcmp(value, "up") == 0) {
    done = SetVirtualPadButton(pad, what, strcmp(value, "down") == 0);
  } else {
    float position = 0.0f;
    if (!ParseFloat(value, &position, error)) return ScriptOutcome::BadLine;
    done = SetVirtualPadAxis(pad, what, position);
  }
  if (!done) {
    Fail(error, "gamepad %d is not plugged in, or it has no button or axis '%s'", pad, what);
    return ScriptOutcome::BadLine;
  }
  return DrainEvents();
}

// `focus lost`, `focus gained`: the window loses or gets back the keyboard.
ScriptOutcome DoFocus(const ScriptLine& line, ScriptError& error) {
  PlatformEventKind kind = PlatformEventKind::Other;
  if (strcmp(line.words[1], "lost") == 0) kind = PlatformEventKind::FocusLost;
  if (strcmp(line.words[1], "gained") == 0) kind = PlatformEventKind::FocusGained;
  if (kind == PlatformEventKind::Other) {
    Fail(error, "'%s' is neither lost nor gained", line.words[1]);
    return ScriptOutcome::BadLine;
  }
  InjectWindowEvent(theGlWindow->windowHandle, kind, 0, 0);
  return DrainEvents();
}

// A demo shows or times the game; what it would print goes nowhere.
bool PrintsReports() {
  return session.use == ScriptUse::Script;
}

ScriptOutcome DoDump(const ScriptLine&, ScriptError&) {
  if (!PrintsReports()) return ScriptOutcome::Continue;
  DumpState(stdout, *theGame, theGlWindow->fullscreen);
  return ScriptOutcome::Continue;
}

// The sounds noted so far go unheard (a demo prints no reports), so that what comes
// next is all a later list holds.
void ForgetSounds() {
  int32_t ids[1];
  while (theGame->sounds.Take(ids, 1) > 0) {}
}

ScriptOutcome DoSounds(const ScriptLine&, ScriptError&) {
  if (!PrintsReports()) {
    ForgetSounds();
    return ScriptOutcome::Continue;
  }
  DumpSounds(stdout, *theGame);
  return ScriptOutcome::Continue;
}

// `report`: what a player can observe, a few lines of text (tools/script/observable_report.h).
ScriptOutcome DoReport(const ScriptLine&, ScriptError&) {
  if (!PrintsReports()) {
    ForgetSounds();
    return ScriptOutcome::Continue;
  }
  session.reports += 1;
  WriteObservableReport(stdout, *theGame, session.reports);
  return ScriptOutcome::Continue;
}

// `layout`: the boxes the last frame drew, as it drew them (tools/script/layout_report.h).
ScriptOutcome DoLayout(const ScriptLine&, ScriptError&) {
  if (PrintsReports()) WriteLayout(stdout);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoScreenshot(const ScriptLine& line, ScriptError& error) {
  if (session.use != ScriptUse::Script) {
    Fail(error, "a demo writes no pictures");
    return ScriptOutcome::BadLine;
  }
  if (session.noPixels) {
    Fail(error, "a run without pixels (--no-pixels) has no picture to write");
    return ScriptOutcome::BadLine;
  }
  WindowGeometry geometry = QueryWindowGeometry(theGlWindow->windowHandle);
  return Result(WriteScreenshot(TextAfterWords(line, 0), geometry.drawableWidth,
                                geometry.drawableHeight, error));
}

ScriptOutcome DoSet(const ScriptLine& line, ScriptError& error) {
  const GameField* field = FindGameField(line.words[1]);
  if (field == nullptr) {
    Fail(error, "the game has no field '%s'", line.words[1]);
    return ScriptOutcome::BadLine;
  }
  return Result(field->set(*theGame, TextAfterWords(line, 1), error));
}

ScriptOutcome DoSpawn(const ScriptLine& line, ScriptError& error) {
  int32_t classId = 0;
  double position[4] = {};
  if (!ParseClass(line.words[1], &classId, error)) return ScriptOutcome::BadLine;
  for (int i = 0; i < 4; ++i) {
    if (!ParseNumber(line.words[2 + i], &position[i], error)) return ScriptOutcome::BadLine;
  }
  int32_t frameCount = spriteClasses[classId].frameCount;
  int64_t frame = 0;
  if (line.wordCount > 6 &&
      !ParseInteger(line.words[6], 0, frameCount > 0 ? frameCount - 1 : 0, &frame, error)) {
    return ScriptOutcome::BadLine;
  }
  Sprite* sprite = SpawnSprite(*theGame, classId, static_cast<float>(position[0]),
                               static_cast<float>(position[1]), static_cast<float>(position[2]),
                               static_cast<float>(position[3]), static_cast<int32_t>(frame));
  printf("%d\n", SlotOf(*theGame, sprite));
  fflush(stdout);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoSprite(const ScriptLine& line, ScriptError& error) {
  int32_t slot = 0;
  if (!ParseSlot(line.words[1], &slot, error)) return ScriptOutcome::BadLine;
  const SpriteField* field = FindSpriteField(line.words[2]);
  if (field == nullptr) {
    Fail(error, "a sprite has no field '%s'", line.words[2]);
    return ScriptOutcome::BadLine;
  }
  return Result(field->set(theGame->pool.sprites[slot], TextAfterWords(line, 2), error));
}

ScriptOutcome DoCall(const ScriptLine& line, ScriptError& error) {
  const GameOperation* operation = FindGameOperation(line.words[1]);
  if (operation == nullptr) {
    Fail(error, "the game has no operation '%s' to call", line.words[1]);
    return ScriptOutcome::BadLine;
  }
  int given = line.wordCount - 2;
  if (given != operation->argumentCount) {
    Fail(error, "%s takes %d arguments, not %d", operation->name, operation->argumentCount, given);
    return ScriptOutcome::BadLine;
  }
  ScriptOutcome outcome = Result(operation->run(*theGame, &line.words[2], error));
  fflush(stdout);
  return outcome;
}

// `record FILE`: from here on the game is recorded into FILE as a script that replays
// it; what the script itself does to the game (set, call, spawn, ...) is carried over
// as it is, and its dumps and sound lists are asked for again at the same places.
ScriptOutcome DoRecord(const ScriptLine& line, ScriptError& error) {
  if (session.use != ScriptUse::Script) {
    Fail(error, "a demo records nothing");
    return ScriptOutcome::BadLine;
  }
  if (session.windowOpen || session.framesRun || Recording()) {
    Fail(error, "a recording starts once, before the game's window is made");
    return ScriptOutcome::BadLine;
  }
  char complaint[kRecordingComplaintSize];
  if (!OpenRecording(TextAfterWords(line, 0), complaint)) {
    Fail(error, "%s", complaint);
    return ScriptOutcome::BadLine;
  }
  BeginRecording(*theGame, fullscreenRequest);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoCheck(const ScriptLine&, ScriptError& error) {
  return CheckInvariants(*theGame, error) ? ScriptOutcome::Continue : ScriptOutcome::CheckFailed;
}

struct Command {
  const char* name;
  int leastArguments;
  int mostArguments;  // -1: any number (the text commands)
  bool needsWindow;   // the game's window is opened first
  bool copied;        // a recording carries the line as it is; the others reach it
                      // through the events and frames they make, or not at all
  ScriptOutcome (*run)(const ScriptLine& line, ScriptError& error);
};

constexpr int kAnyNumber = -1;

constexpr Command kCommands[] = {
    {"seed", 1, 1, false, true, DoSeed},
    {"fullscreen", 1, 1, false, true, DoFullscreen},
    {"keep", 1, 1, false, false, DoKeep},
    {"now", 1, 1, false, false, DoNow},
    {"frame", 0, 1, true, false, DoFrame},
    {"advance", 1, 2, true, false, DoAdvance},
    {"ticks", 1, 1, true, false, DoTicks},
    {"refresh", 1, 2, true, false, DoRefresh},
    {"key", 2, 2, true, false, DoKey},
    {"type", 1, kAnyNumber, true, false, DoType},
    {"resize", 2, 2, true, false, DoResize},
    {"minimise", 0, 0, true, false, DoMinimise},
    {"restore", 0, 0, true, false, DoRestore},
    {"pad", 1, 3, true, true, DoPad},
    {"focus", 1, 1, true, false, DoFocus},
    {"dump", 0, 0, true, true, DoDump},
    {"sounds", 0, 0, true, true, DoSounds},
    {"report", 0, 0, true, true, DoReport},
    {"layout", 0, 0, true, true, DoLayout},
    {"screenshot", 1, kAnyNumber, true, false, DoScreenshot},
    {"set", 1, kAnyNumber, true, true, DoSet},
    {"spawn", 5, 6, true, true, DoSpawn},
    {"sprite", 3, 3, true, true, DoSprite},
    {"call", 1, kScriptMaxWords - 1, true, true, DoCall},
    {"check", 0, 0, true, true, DoCheck},
    {"record", 1, kAnyNumber, false, false, DoRecord},
};

}  // namespace

void RunWithoutPixels() {
  session.noPixels = true;
  StartNoRasterizerThreads();
}

// The script is the game's only input: the display's own focus changes are not heard,
// `focus lost` and `focus gained` stand for them.
bool StartScriptedGame(ScriptUse use, int* exitCode) {
  session.use = use;
  SetClock(0);
  HearSystemFocus(false);
  AllowMessageBoxes(false);
  // A demo is shown as it was played: the keyboard's own keys (but Esc, which ends the
  // demo) do not reach it, nor, timed, does the display's refresh hold it back.
  HearSystemKeys(use == ScriptUse::Script);
  if (use == ScriptUse::TimedDemo) vsyncRequest = false;
  if (use == ScriptUse::ShownDemo) {
    session.pacing = true;
    session.realStart = ReadRealClockCounter();
  }
  KeepFilesInScratch();
  // A script may ask where the frames put their boxes; a demo never does.
  KeepLayoutLog(use == ScriptUse::Script);
  // Scripts play with every key of the game: the debug keys too, unless one turns them off
  // (`set debugKeys false`, as a recording of a player's game does).
  debugKeysRequest = true;
  if (StartUp(StartAnswer::Windowed, exitCode)) {
    if (session.noPixels) ReadNoPixels(*theGame);
    theGame->screen.demo = use != ScriptUse::Script;
    return true;
  }
  if (*exitCode == kExitNoDisplay) *exitCode = kScriptExitNoWindow;
  RemoveScratchFiles();
  return false;
}

bool IsScriptCommand(const char* name) {
  for (const Command& command : kCommands) {
    if (strcmp(command.name, name) == 0) return true;
  }
  return false;
}

ScriptOutcome RunScriptLine(const ScriptLine& line, ScriptError& error) {
  if (line.wordCount == 0) return ScriptOutcome::Continue;
  const char* name = line.words[0];
  for (const Command& command : kCommands) {
    if (strcmp(command.name, name) != 0) continue;
    int given = line.wordCount - 1;
    if (given < command.leastArguments ||
        (command.mostArguments != kAnyNumber && given > command.mostArguments)) {
      Fail(error, "%s takes %d to %d arguments, not %d", name, command.leastArguments,
           command.mostArguments == kAnyNumber ? kScriptMaxWords - 1 : command.mostArguments,
           given);
      return ScriptOutcome::BadLine;
    }
    if (command.needsWindow) {
      ScriptOutcome outcome = EnsureWindow();
      if (outcome != ScriptOutcome::Continue) return outcome;
    }
    ScriptOutcome outcome = command.run(line, error);
    if (outcome == ScriptOutcome::Continue && command.copied) RecordScriptLine(line.text);
    return outcome;
  }
  Fail(error, "unknown command '%s'", name);
  return ScriptOutcome::BadLine;
}

bool EndScriptedGame() {
  if (session.windowOpen) CloseWindow();
  session.windowOpen = false;
  ShutDown();
  FinishKeptFiles();
  RemoveScratchFiles();
  char complaint[kRecordingComplaintSize];
  if (FinishRecording(complaint)) return true;
  fprintf(stderr, "vorplen-script: %s\n", complaint);
  return false;
}
