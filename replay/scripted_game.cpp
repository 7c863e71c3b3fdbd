#include "replay/scripted_game.h"

#include <algorithm>
#include <cstdio>

#include "app/kept_files.h"
#include "app/shell.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/gamepad.h"
#include "platform/stop_signals.h"
#include "replay/recorder.h"
#include "replay/scratch_files.h"
#include "replay/script_keys.h"

namespace {

constexpr int64_t kClockFrequency = 1000;  // the script's clock counts milliseconds
// How long a script's frame waits for a save at the disk before it goes on without it.
constexpr int kScriptSaveWaitMilliseconds = 10000;

struct Session {
  ScriptUse use = ScriptUse::Script;
  bool windowOpen = false;
  bool framesRun = false;
  int64_t clockMs = 0;
  int64_t lastFrameMs = 0;  // the script's clock at the last frame
  bool pacing = false;      // frames wait for the real clock
  int64_t realStart = 0;    //   which read this at the script clock's 0 (moved on by
                            //   every gap passed at once)
  bool (*checkWindow)() = nullptr;
  // A watch in the running game's window:
  bool inWindow = false;         // the window is the running game's: no answer remakes it
  bool quickOpening = false;     // frames on the attract screen run at once, unseen
  int64_t realDeadline = 0;      // real clock counts: the watch ends here (0: never)
  bool closedByWatcher = false;  // the window's close ended it
};
Session session;

// What a watch in the window set aside, to give back when it ends.
struct SetAside {
  Game* game = nullptr;
  bool fullscreenRequest = false;
  int64_t clockOrigin = 0;
  int64_t clockFrequency = 1;
  const ShellWatch* watch = nullptr;
};
SetAside setAside;

// Real clock counts for milliseconds, without overflowing for any script clock.
int64_t CountsFor(int64_t milliseconds, int64_t frequency) {
  return milliseconds / kClockFrequency * frequency +
         milliseconds % kClockFrequency * frequency / kClockFrequency;
}

// Every window the script opens, first or rebuilt.
bool OpenScriptWindow() {
  if (!OpenWindow()) return false;
  return session.checkWindow == nullptr || session.checkWindow();
}

// A frame of a watch's opening, before its game starts: no one waits for it or sees it.
bool QuickFrame() {
  return session.quickOpening && theGame->screen.mode == GameMode::Attract;
}

// A gap in a shown demo's clock longer than a few seconds (a recording stopped in a
// debugger, a laptop suspended) is not waited out: the frame after it comes at once, and
// the status line says how long the gap was. The game's clock is the recording's all
// the same, and a gap is one tick to the game, so nothing of the game changes.
void PassLongGap(int64_t frequency) {
  int64_t gapMs = session.clockMs - session.lastFrameMs;
  if (gapMs <= kLongestShownGapSeconds * kClockFrequency) return;
  session.realStart = ReadRealClockCounter() - CountsFor(session.clockMs, frequency);
  long long seconds = (gapMs + kClockFrequency / 2) / kClockFrequency;
  theGame->messages.SetStatus("skipped %lld s", seconds);
}

// A shown demo keeps its own pace: each frame waits until as much real time has gone
// since the demo began as its clock says, reading the window's events all the while.
ScriptOutcome KeepPace() {
  int64_t frequency = ReadRealClockFrequency();
  if (!session.pacing || frequency <= 0) return ScriptOutcome::Continue;
  if (QuickFrame()) {
    session.realStart = ReadRealClockCounter() - CountsFor(session.clockMs, frequency);
    return ScriptOutcome::Continue;
  }
  PassLongGap(frequency);
  int64_t due = session.realStart + CountsFor(session.clockMs, frequency);
  int64_t slice = CountsFor(kEventReadMilliseconds, frequency);
  for (int64_t now = ReadRealClockCounter(); now < due; now = ReadRealClockCounter()) {
    WaitForRealClockCounter(std::min(due, now + slice));
    ScriptOutcome outcome = DrainScriptEvents();
    if (outcome != ScriptOutcome::Continue) return outcome;
  }
  return ScriptOutcome::Continue;
}

}  // namespace

// The script is the game's only input: the display's own focus changes and gamepads are
// not heard (`focus` and `pad` stand for them), nor in a demo are its keys, and the
// window's own resizes change only its pixels.
bool StartScriptedGame(ScriptUse use, int* exitCode) {
  session.use = use;
  session.windowOpen = false;
  session.framesRun = false;
  session.clockMs = 0;
  session.lastFrameMs = 0;
  SetManualClock(0, kClockFrequency);
  HearSystemFocus(false);
  HearSystemGamepads(false);
  AllowMessageBoxes(false);
  // A demo is shown as it was played: the keyboard's own keys do not reach it (Esc
  // ends it), nor, timed, does the display's refresh hold it back.
  HearSystemKeys(use == ScriptUse::Script);
  playShapeFollowsWindow = false;
  if (use == ScriptUse::TimedDemo) vsyncRequest = false;
  if (use == ScriptUse::ShownDemo) session.pacing = true;
  session.realStart = ReadRealClockCounter();
  KeepFilesInScratch();
  // Scripts and demos play with every key of the game: the debug keys too, unless one
  // turns them off (`set debugKeys false`, as a recording of a player's game does).
  debugKeysRequest = true;
  if (StartUp(StartAnswer::Windowed, exitCode)) {
    theGame->screen.demo = use != ScriptUse::Script;
    // Caught once the video system has set its own handlers (and the hang-up's), so a
    // stop always ends a demo here.
    if (use != ScriptUse::Script) CatchStopSignals();
    return true;
  }
  if (*exitCode == kExitNoDisplay) *exitCode = kScriptExitNoWindow;
  RemoveScratchFiles();
  return false;
}

ScriptUse ScriptedGameUse() {
  return session.use;
}

void PaceScriptedGame() {
  session.pacing = true;
}

void QuickenDemoOpening() {
  session.quickOpening = true;
}

void CheckEachScriptWindow(bool (*check)()) {
  session.checkWindow = check;
}

bool ScriptWindowOpen() {
  return session.windowOpen;
}

bool ScriptFramesRun() {
  return session.framesRun;
}

// The pump as vorplen runs it, until no event is waiting. The watcher's Esc or close
// ends a demo here, whatever the game itself would make of Esc.
ScriptOutcome DrainScriptEvents() {
  for (;;) {
    if (StopSignalCaught()) return ScriptOutcome::GameEnded;
    if (!session.windowOpen) return ScriptOutcome::Continue;
    PlatformEvent event;
    if (!PollWindowEvent(theGlWindow->windowHandle, &event)) return ScriptOutcome::Continue;
    if (event.kind == PlatformEventKind::WatcherQuit) {
      session.closedByWatcher = event.key == kWatcherClosedWindow;
      return ScriptOutcome::GameEnded;
    }
    if (event.kind != PlatformEventKind::Quit) {
      HandleEvent(theGlWindow, event);
      continue;
    }
    // In the running game's window the replay neither remakes the window (its F1) nor
    // ends the program (its quit, its close): its own end only ends the watch.
    if (session.inWindow) {
      if (running) continue;
      return ScriptOutcome::GameEnded;
    }
    CloseWindow();
    session.windowOpen = false;
    if (!running) return ScriptOutcome::GameEnded;
    if (!OpenScriptWindow()) return ScriptOutcome::NoWindow;
    session.windowOpen = true;
  }
}

ScriptOutcome EnsureScriptWindow() {
  if (session.windowOpen) return ScriptOutcome::Continue;
  if (!OpenScriptWindow()) return ScriptOutcome::NoWindow;
  session.windowOpen = true;
  return DrainScriptEvents();
}

int64_t ScriptClock() {
  return session.clockMs;
}

bool SetScriptClock(int64_t milliseconds, ScriptError& error) {
  if (milliseconds < 0 || milliseconds > kLatestScriptClockMs) {
    return Fail(error, "the script's clock would stand at %lld ms, outside 0..%lld",
                static_cast<long long>(milliseconds), static_cast<long long>(kLatestScriptClockMs));
  }
  session.clockMs = milliseconds;
  SetManualClock(session.clockMs, kClockFrequency);
  return true;
}

ScriptOutcome RunScriptFrame() {
  ScriptOutcome outcome = DrainScriptEvents();
  if (outcome != ScriptOutcome::Continue) return outcome;
  if (session.use == ScriptUse::Script) SettleKeptFiles(kScriptSaveWaitMilliseconds);
  if (session.realDeadline != 0 && ReadRealClockCounter() >= session.realDeadline) {
    return ScriptOutcome::GameEnded;
  }
  outcome = KeepPace();
  if (outcome != ScriptOutcome::Continue) return outcome;
  if (theGlWindow->active && QuickFrame()) {
    RunUnseenFrame();
  } else if (theGlWindow->active) {
    RunFrame();
  }
  session.framesRun = true;
  session.lastFrameMs = session.clockMs;
  return ScriptOutcome::Continue;
}

ScriptOutcome RunScriptFrames(int64_t count, int64_t stepMs, ScriptError& error) {
  for (int64_t i = 0; i < count; ++i) {
    if (stepMs > 0 && stepMs > kLatestScriptClockMs - session.clockMs) {
      SetScriptClock(kLatestScriptClockMs + 1, error);
      return ScriptOutcome::BadLine;
    }
    if (stepMs > 0) SetScriptClock(session.clockMs + stepMs, error);
    ScriptOutcome outcome = RunScriptFrame();
    if (outcome != ScriptOutcome::Continue) return outcome;
  }
  return ScriptOutcome::Continue;
}

// Named keys come through the platform's key map; a code goes in as it is.
ScriptOutcome SendScriptKey(const char* name, bool down, ScriptError& error) {
  char single[2];
  const char* platformName = nullptr;
  if (PlatformKeyName(name, single, &platformName)) {
    if (!InjectKeyEvent(theGlWindow->windowHandle, platformName, down)) {
      Fail(error, "the platform does not know the key %s", Shown(name).text);
      return ScriptOutcome::BadLine;
    }
    return DrainScriptEvents();
  }
  int64_t code = 0;
  if (!ParseInteger(name, INT32_MIN, INT32_MAX, &code, error)) {
    Fail(error, "'%s' is neither a key name nor a key code", Shown(name).text);
    return ScriptOutcome::BadLine;
  }
  InjectVirtualKeyEvent(theGlWindow->windowHandle, static_cast<int>(code), down);
  return DrainScriptEvents();
}

ScriptOutcome PlugScriptPad(bool known, ScriptError& error) {
  if (PlugVirtualGamepad(known) != 0) return DrainScriptEvents();
  Fail(error, "no more gamepads can be plugged in");
  return ScriptOutcome::BadLine;
}

ScriptOutcome UnplugScriptPad(int number, ScriptError& error) {
  if (UnplugVirtualGamepad(number)) return DrainScriptEvents();
  Fail(error, "gamepad %d could not be unplugged", number);
  return ScriptOutcome::BadLine;
}

ScriptOutcome PressScriptPad(int number, const char* button, bool down, ScriptError& error) {
  if (SetVirtualPadButton(number, button, down)) return DrainScriptEvents();
  Fail(error, "gamepad %d is not plugged in, or it has no button '%s'", number, Shown(button).text);
  return ScriptOutcome::BadLine;
}

ScriptOutcome MoveScriptPadAxis(int number, const char* axis, float value, ScriptError& error) {
  if (SetVirtualPadAxis(number, axis, value)) return DrainScriptEvents();
  Fail(error, "gamepad %d is not plugged in, or it has no axis '%s'", number, Shown(axis).text);
  return ScriptOutcome::BadLine;
}

ScriptOutcome AnswerStartQuestion(bool fullscreen, ScriptError& error) {
  if (session.framesRun) {
    Fail(error, "the start-up question is answered before the first frame");
    return ScriptOutcome::BadLine;
  }
  if (session.inWindow) return ScriptOutcome::Continue;
  fullscreenRequest = fullscreen;
  if (!session.windowOpen || theGlWindow->fullscreen == fullscreenRequest) {
    return ScriptOutcome::Continue;
  }
  // A window made before the answer is made again in the answered mode.
  CloseWindow();
  session.windowOpen = false;
  return EnsureScriptWindow();
}

ScriptOutcome ShapeScriptView(int width, int height) {
  SetPlayShape(*theGame, width, height);
  return ScriptOutcome::Continue;
}

ScriptOutcome ShowScriptWindow(bool shown) {
  ShowGameWindow(theGlWindow, shown);
  return ScriptOutcome::Continue;
}

ScriptOutcome SetScriptFocus(bool gained) {
  InjectWindowEvent(theGlWindow->windowHandle,
                    gained ? PlatformEventKind::FocusGained : PlatformEventKind::FocusLost, 0, 0);
  return DrainScriptEvents();
}

ScriptOutcome CloseScriptWindow() {
  InjectWindowEvent(theGlWindow->windowHandle, PlatformEventKind::CloseRequested, 0, 0);
  return DrainScriptEvents();
}

namespace {

// A quit the replay posted (its quit, its close, its F1) and nothing read before the
// watch ended is the replay's, not the running game's: it goes, with any other event
// still waiting for the replay.
void DropWaitingQuits() {
  PlatformEvent event;
  while (PollWindowEvent(theGlWindow->windowHandle, &event)) {}
}

}  // namespace

void BeginWatchInWindow(Game& game, bool anyKeyEnds, int64_t limitMs) {
  setAside =
      SetAside{theGlWindow->game, fullscreenRequest, clockOrigin, clockFrequency, shellWatch};
  session = Session{};
  session.use = ScriptUse::ShownDemo;
  session.windowOpen = true;
  session.pacing = true;
  session.inWindow = true;
  session.quickOpening = true;
  session.realStart = ReadRealClockCounter();
  if (limitMs > 0) {
    session.realDeadline = session.realStart + CountsFor(limitMs, ReadRealClockFrequency());
  }
  SetManualClock(0, kClockFrequency);
  clockOrigin = 0;
  clockFrequency = kClockFrequency;
  HearSystemFocus(false);
  HearSystemGamepads(false);
  HearSystemKeys(false);
  AnyKeyEndsWatch(anyKeyEnds);
  playShapeFollowsWindow = false;
  shellWatch = nullptr;
  theGlWindow->game = &game;
  theGame = &game;
}

bool EndWatchInWindow() {
  bool closed = session.closedByWatcher;
  running = true;
  fullscreenRequest = setAside.fullscreenRequest;
  DropWaitingQuits();
  theGlWindow->game = setAside.game;
  theGame = setAside.game;
  shellWatch = setAside.watch;
  UseRealClock();
  clockOrigin = setAside.clockOrigin;
  clockFrequency = setAside.clockFrequency;
  HearSystemKeys(true);
  AnyKeyEndsWatch(false);
  HearSystemFocus(true);
  HearSystemGamepads(true);
  playShapeFollowsWindow = true;
  theGlWindow->active = true;
  SetWindowPixels(theGlWindow, theGlWindow->pixelWidth, theGlWindow->pixelHeight);
  session = Session{};
  return closed;
}

// A demo ends as vorplen's play does, leaving the window and the devices to the end of
// the process (it ends at once when asked to); a script closes them all, as a test of
// the whole path.
bool EndScriptedGame() {
  if (session.use == ScriptUse::Script) {
    if (session.windowOpen) CloseWindow();
    ShutDown();
    FinishKeptFiles();
  } else {
    LeaveProgram();
  }
  session.windowOpen = false;
  RemoveScratchFiles();
  ReleaseStopSignals();
  char complaint[kRecordingComplaintSize];
  if (FinishRecording(complaint)) return true;
  fprintf(stderr, "vorplen-script: %s\n", complaint);
  return false;
}
