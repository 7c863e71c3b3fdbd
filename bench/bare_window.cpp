// The least a program like ours does to show a frame: the video system started, a
// window the game's size with a GL context of the game's pixel format, cleared and
// presented, twice. bench/startup.sh measures the game's start-up against it. With
// --wait it says on standard error when its first frame is presented and stays until
// it is closed (SIGTERM closes it too): bench/startup_exit.sh times its start-up and
// its exit against the game's.

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "platform/events.h"

#include "platform/video.h"
#include "platform/window.h"

namespace {

constexpr int kColourBits = 32;
constexpr int kDepthBits = 16;
// The game's window: the desktop less these, centred, as it makes a window when not full
// screen and no place is kept.
constexpr int kWindowedWidthMargin = 8;
constexpr int kWindowedHeightMargin = 64;
constexpr int kFrames = 2;

}  // namespace

// Until the window is closed.
void WaitForClose(void* window) {
  for (;;) {
    WaitForEvent();
    PlatformEvent event;
    while (PollWindowEvent(window, &event)) {
      if (event.kind == PlatformEventKind::CloseRequested) return;
    }
  }
}

int main(int argc, char** argv) {
  bool wait = argc > 1 && std::strcmp(argv[1], "--wait") == 0;
  if (!StartPlatformVideo()) return 1;
  DesktopSize desktop = ReadDesktopSize();
  RequestGlPixelFormat(kColourBits, kDepthBits);
  ScreenArea area = {kWindowedWidthMargin / 2, kWindowedHeightMargin / 2,
                     desktop.width - kWindowedWidthMargin, desktop.height - kWindowedHeightMargin};
  void* window = CreatePlatformWindow({"bare window", area, false});
  if (window == nullptr) return 1;
  void* context = CreateGlContext(window);
  if (context == nullptr || !MakeGlContextCurrent(window, context)) return 1;
  ShowPlatformWindow(window);
  for (int frame = 0; frame < kFrames; ++frame) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SwapWindowBuffers(window);
    if (wait && frame == 0) std::fputs("bare window: first frame presented\n", stderr);
  }
  if (wait) WaitForClose(window);
  DeleteGlContext(context);
  DestroyPlatformWindow(window);
  StopPlatformVideo();
  ShutDownPlatform();
  return 0;
}
