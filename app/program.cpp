#include "app/shell.h"

#include <cstdio>

#include "app/kept_files.h"
#include "app/real_imports.h"
#include "assets/sound_bank.h"
#include "assets/textures.h"
#include "game/game.h"
#include "game/high_scores.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/video.h"
#include "render/graphics.h"

namespace {

constexpr int kColourBits = 32;
constexpr int kExitNormal = 0;

GlWindow glWindow;

const char* const kTitle = "Vorplen";

// A command-line answer comes first, then the player's "start in" setting; only when
// neither decides is the question asked.
bool ChooseFullscreen(StartAnswer answer, int32_t startIn) {
  switch (answer) {
    case StartAnswer::Windowed: return false;
    case StartAnswer::Fullscreen: return true;
    case StartAnswer::Ask: break;
  }
  if (startIn == kStartInFullScreen) return true;
  if (startIn == kStartInWindow) return false;
  return FullscreenForAnswer(
      AskYesNo("Would You Like To Run In Fullscreen Mode?", "Start FullScreen?"));
}

// Joins the sound and image decoders. Before an error box too: SDL may show the box
// from a forked copy of the process, which must not inherit a decoder's locks.
void StopDecoders() {
  FinishLoadingSounds();
  DiscardDecodedTextures();
}

}  // namespace

// The process ends right after: what the system takes down with it is left to it (the
// window and its GL context, the sound device and the mixer, the video system and the
// display connection). The saves of the Hall of Gromble and the settings handed over
// are waited for, a little; the decoder threads are joined, should the first frame
// never have come.
void LeaveProgram() {
  FinishKeptFiles();
  StopDecoders();
}

bool FullscreenForAnswer(YesNoAnswer reply) {
  return reply != YesNoAnswer::No;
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
  DesktopSize desktop = ReadDesktopSize();
  glWindow.width = desktop.width;
  glWindow.height = desktop.height;
  glWindow.bits = kColourBits;
  glWindow.fullscreen = ChooseFullscreen(answer, glWindow.game->settings.startIn);

  InitOnce(*glWindow.game);
  LoadKeptScores(glWindow.game->hall.rows);
  if (!StartVideo()) {
    ShowErrorBox("Error Registering Window Class!", "Error");
    *exitCode = kExitNoVideo;
    return false;
  }
  running = true;
  fullscreenRequest = glWindow.fullscreen;
  *exitCode = kExitNormal;
  return true;
}

// The images decode on a worker thread while the window and its GL context are made.
bool OpenWindow() {
  glWindow.fullscreen = fullscreenRequest;
  StartDecodingTextures();
  if (!CreateGlWindow(&glWindow)) {
    StopDecoders();
    ShowErrorBox("Error Creating OpenGL Window", "Error");
    running = false;
    return false;
  }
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
  ReleaseGraphics();
  DestroyGlWindow(&glWindow);
}

int ShutDown() {
  CloseSounds();
  StopVideo();
  ShutDownPlatform();
  return kExitNormal;
}

int RunProgram(StartAnswer answer, void (*started)()) {
  int exitCode = kExitNormal;
  if (!StartUp(answer, &exitCode)) return exitCode;
  if (started != nullptr) started();
  while (running) {
    if (!OpenWindow()) {
      exitCode = kExitNoWindow;
      break;
    }
    while (PumpTurn(true) != PumpStep::Ended) {}
    if (running) CloseWindow();  // rebuilt in the other mode
  }
  LeaveProgram();
  return exitCode;
}
