#include "app/shell.h"

#include <cstdio>

#include "app/kept_files.h"
#include "app/real_imports.h"
#include "app/start_question.h"
#include "assets/sound_bank.h"
#include "assets/textures.h"
#include "game/game.h"
#include "game/high_scores.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/video.h"
#include "platform/window.h"
#include "render/graphics.h"

namespace {

constexpr int kColourBits = 32;
constexpr int kExitNormal = 0;
constexpr int32_t kNoWindowYet = -1;
constexpr int kFatalTextSize = 320;

GlWindow glWindow;
bool startQuestionPending = false;

const char* const kTitle = "Vorplen";

// Joins the sound and image decoders. Before an error box too: SDL may show the box
// from a forked copy of the process, which must not inherit a decoder's locks.
void StopDecoders() {
  FinishLoadingSounds();
  DiscardDecodedTextures();
}

}  // namespace

// The process ends right after: what the system takes down with it is left to it (the
// window and its GL context, the sound device and the mixer, the video system and the
// display connection). The window's place is kept; the saves of the Hall of Gromble and
// the settings handed over are waited for, a little; the decoder threads are joined,
// should the first frame never have come.
void LeaveProgram() {
  KeepWindowPlace(&glWindow);
  FinishKeptFiles();
  StopDecoders();
}

StartAnswer ChooseStart(StartAnswer commandLine, int32_t startIn) {
  if (commandLine != StartAnswer::Ask) return commandLine;
  if (startIn == kStartInFullScreen) return StartAnswer::Fullscreen;
  if (startIn == kStartInWindow) return StartAnswer::Windowed;
  return StartAnswer::Ask;
}

void ReportFatal(const char* text) {
  fprintf(stderr, "vorplen: %s\n", text);
  StopDecoders();
  ShowErrorBox(text, kTitle);
}

bool StartUp(StartAnswer answer, int* exitCode) {
  if (!DisplayReachable()) {
    fprintf(stderr, "%s\n", kNoDisplay);
    *exitCode = kExitNoDisplay;
    return false;
  }
  glWindow = GlWindow{};
  theGlWindow = &glWindow;

  glWindow.game = new Game();
  theGame = glWindow.game;
  glWindow.game->imports = &RealImports();
  SetTextureMessageSink(ShowOnStatusLine);
  LoadKeptSettings(glWindow.game->settings);
  glWindow.game->screen.debugKeys =
      debugKeysRequest || glWindow.game->settings.debugKeys == kDebugKeysOn;
  glWindow.title = kTitle;
  glWindow.bits = kColourBits;
  glWindow.windowDisplay = kNoWindowYet;
  StartAnswer start = ChooseStart(answer, glWindow.game->settings.startIn);
  startQuestionPending = start == StartAnswer::Ask;
  glWindow.fullscreen = start == StartAnswer::Fullscreen;

  InitOnce(*glWindow.game);
  LoadKeptScores(glWindow.game->hall.rows);
  if (!StartVideo()) {
    char text[kFatalTextSize];
    snprintf(text, sizeof text, "cannot start the video system: %s", LastPlatformError());
    ReportFatal(text);
    *exitCode = kExitNoVideo;
    return false;
  }
  running = true;
  fullscreenRequest = glWindow.fullscreen;
  *exitCode = kExitNormal;
  return true;
}

// The images decode on a worker thread while the window and its GL context are made.
bool OpenBareWindow() {
  glWindow.fullscreen = fullscreenRequest;
  StartDecodingTextures();
  char failure[kWindowFailureSize];
  if (!CreateGlWindow(&glWindow, failure)) {
    ReportFatal(failure);
    running = false;
    return false;
  }
  return true;
}

bool OpenWindow() {
  if (!OpenBareWindow()) return false;
  if (!OpenGraphics(*glWindow.game)) RequestQuit();
  return true;
}

PumpStep PumpOneEvent() {
  PlatformEvent event;
  if (!PollWindowEvent(glWindow.windowHandle, &event)) return PumpStep::Idle;
  if (event.kind == PlatformEventKind::Quit) return PumpStep::Ended;
  HandleEvent(&glWindow, event);
  return PumpStep::Dispatched;
}

PumpStep PumpTurn(bool mayWait) {
  PumpStep step = PumpOneEvent();
  if (step != PumpStep::Idle) return step;
  if (glWindow.active) {
    RunFrame();
  } else if (mayWait) {
    WaitForEvent();
  }
  return PumpStep::Idle;
}

void CloseWindow() {
  KeepWindowPlace(&glWindow);
  ReleaseGraphics();
  DestroyGlWindow(&glWindow);
}

int ShutDown() {
  CloseSounds();
  StopVideo();
  ShutDownPlatform();
  return kExitNormal;
}

// The start-up question, where it is asked, comes before `started`: a recording begins
// with the answer the game used. A window answer leaves its window to the game.
int RunProgram(StartAnswer answer, void (*started)()) {
  int exitCode = kExitNormal;
  if (!StartUp(answer, &exitCode)) return exitCode;
  if (startQuestionPending) {
    QuestionAnswer reply = AskStartQuestion();
    if (reply == QuestionAnswer::NoWindow || reply == QuestionAnswer::Quit) {
      LeaveProgram();
      return reply == QuestionAnswer::NoWindow ? kExitNoWindow : kExitNormal;
    }
  }
  if (started != nullptr) started();
  while (running) {
    if (glWindow.windowHandle == nullptr && !OpenWindow()) {
      exitCode = kExitNoWindow;
      break;
    }
    while (PumpTurn(true) != PumpStep::Ended) {
      if (afterPumpTurn != nullptr) afterPumpTurn();
    }
    if (running) CloseWindow();  // rebuilt in the other mode
  }
  LeaveProgram();
  return exitCode;
}
