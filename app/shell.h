#pragma once
// The application shell: program entry, the outer loop with its window rebuilds, the
// message pump, the clock and the frame-rate measurement.

#include <cstdint>

#include "app/window_place.h"
#include "platform/events.h"

class Game;

// The game's window: SDL's window, which is its own drawing surface, and its GL context.
struct GlWindow {
  Game* game;
  void* windowHandle;               // non-null while a window exists
  void* glContext;                  // non-null while a GL context exists
  const char* title;                // "Vorplen"
  int32_t bits;                     // 32
  bool fullscreen;                  // the current window is a full-screen one
  bool active;                      // frames run only while it is shown
  bool glReady;                     // the window has a current GL context, shaped and ready
  int32_t refreshHz;                // the display's refresh rate, which frames are paced to
  int32_t pixelWidth, pixelHeight;  // the window's drawable, drawn into
  bool viewShaped;                  // a window has given the game's view its shape
  int32_t windowDisplay;            // the display the window mode last stood on; -1 none yet
  int32_t fullscreenDisplay;        // the display the full-screen window covers
  int32_t vsyncApplied;             // the "vsync" setting the context's swap was given
  ScreenArea openedArea;            // where the window was made: its frame corner and client size
  bool placeMoved;                  // the window mode has stood elsewhere since it was made
  bool placeUnkept;                 // the window mode's place changed since it was kept
};

// The largest edge, in pixels, the game's view is shaped to: a window larger than this
// (or of no size) shapes the view as one at the limit (or of one pixel).
constexpr int32_t kLargestPlayEdge = 16384;

// The one Game, made by StartUp: the shell hands it to the simulation (and the script
// driver to its commands).
extern Game* theGame;
extern GlWindow* theGlWindow;
extern bool running;
extern bool fullscreenRequest;
// The play shape, the window size the game's view takes its extents from, and the
// window's pixels, which the drawing fits the view into, are kept apart. True (in
// play): the play shape follows the window whenever it is made, resized or restored,
// and minimising it stops the frames. False (a scripted game: a script, a demo, a
// recording): only a new window gives the view its shape, and the script sets it and
// the window's showing from then on (SetPlayShape, ShowGameWindow); the window's own
// resizes and restores, and the windows F1 makes, change only the pixels the view is
// fitted into, and its own minimising stops nothing, so the game played is the script's
// wherever it is watched.
extern bool playShapeFollowsWindow;
// True (the default): windows ask the buffer swap to wait for the display; false: they
// ask it not to, and frames come as fast as they draw (a timedemo).
extern bool vsyncRequest;
// True (vorplen --debug, and every script): the debug keys act, whatever the settings say.
extern bool debugKeysRequest;

// ---- Watching the shell: a recording notes every event, every change of the play
// shape and of the window's showing and every frame; a timedemo times the frames. Any
// call may be null.
struct ShellWatch {
  // Every event HandleEvent is given, before it acts on it.
  void (*eventArrived)(const PlatformEvent& event);
  // The game's view took its shape (game.view's viewportWidth x viewportHeight), set
  // by a new window, a resize or a script.
  void (*playShapeSet)(const Game& game);
  // The game's window was hidden (minimised: no frames run) or shown again.
  void (*shownChanged)(bool shown);
  // A frame begins (its clock has been read) and ends (its picture is presented).
  void (*frameBegan)(const Game& game);
  void (*frameEnded)(const Game& game);
};
// The watch of the shell, or null (the default) for none. It must outlive its use.
extern const ShellWatch* shellWatch;

// Posts the quit message to the current window and ends the outer loop.
void RequestQuit();
// Posts the private full-screen toggle message to the current window.
void RequestFullscreenToggle();
// One frame while the game's GL is ready: clock, game frame, swap, and the wait that
// paces frames to the display.
void RunFrame();
// A frame that no one sees: the clock and the game's frame, without the swap or the
// wait for the display (a watched replay's opening).
void RunUnseenFrame();
// Called after every turn of the program's pump, when set: the replay's watcher, which
// shows there a replay the game asked for.
extern void (*afterPumpTurn)();
// Fixes the clock origin once; later calls change nothing.
void InitClock();
// Refreshes the game's now (whole milliseconds) and the frame-rate measurement: the
// shell tells the game the time and the frame rate before each frame.
void UpdateClock(Game& game);

// The clock state: the origin is fixed once, by the first InitClock().
extern bool clockStarted;
extern int64_t clockFrequency;
extern int64_t clockOrigin;

// ---- Frame pacing. Where the buffer swap does not wait for the display (the driver
// ignores vsync), frames would come as fast as they can be drawn; each then waits out
// the rest of its refresh. Where the swap does wait, frames arrive a refresh apart and
// nothing waits.
constexpr int32_t kAssumedRefreshHz = 60;  // where the platform reports no rate
struct FramePacer {
  bool started;
  int64_t lastFrame;  // clock counts: where the last frame stands in the pacing
};
// The clock reading a frame ending at `now` waits for (now itself when it need not
// wait), frames being `frameCounts` apart; notes where the frame stands.
int64_t PacedFrameEnd(FramePacer& pacer, int64_t now, int64_t frameCounts);

// ---- The window and its GL context
// Starts SDL's video system and the gamepads with it; false when it cannot start.
bool StartVideo();
// Stops the gamepads and the video system; the windows must be gone.
void StopVideo();
// A window in the mode of window->fullscreen with a current GL context, shown, active,
// reshaped and glReady: full screen on the display FullscreenDisplay() chooses, the
// window mode at its kept place (app/window_place.h). False (everything made so far
// released) when any step fails, with what failed in `failure`.
constexpr int kWindowFailureSize = 256;
bool CreateGlWindow(GlWindow* window, char (&failure)[kWindowFailureSize]);
// Releases the context and the window, and shows the cursor again after full screen.
bool DestroyGlWindow(GlWindow* window);
// The window mode's place on the desktop, noted in the settings once it moves or
// resizes from where it was made (a full-screen, maximised or minimised window notes
// nothing), and the display it stands on.
void NoteWindowPlace(GlWindow* window);
// Keeps the settings when the noted place changed since it was last kept: when a window
// closes, and at the end. Moves and resizes alone write nothing to the disk.
void KeepWindowPlace(GlWindow* window);
// The displays, as the platform lists them now (at most kMostDisplays).
DesktopLayout ReadDesktopLayout();
// Tells the game what the options page shows of the desktop: the displays by name and
// the one the window is on.
void TellGameOfDesktop(GlWindow* window);
// Once a frame, what the options page changed: vsync is given to the swap at once, and
// a full screen whose display is no longer the chosen one is made again on it.
void FollowDisplaySettings(GlWindow* window);
// What the image decoder has to say, on the status line of theGame.
void ShowOnStatusLine(const char* message);
// The game's side of a new GL context: the direction table, the view's extents and the
// graphics (textures, text printer, background).
bool OpenGraphics(Game& game);
// The window's drawable is now width x height pixels and the game's view takes that
// shape: the view's extents, then the window's projection and a reseeded background.
void ReshapeGame(Game& game, int width, int height);
// The game's view is shaped as a window of width x height pixels (each edge kept within
// 1..kLargestPlayEdge), whatever the window's own pixels; the drawing fits that shape
// into them.
void SetPlayShape(Game& game, int width, int height);
// The window's drawable is now width x height pixels; in play the view takes that
// shape too.
void SetWindowPixels(GlWindow* window, int width, int height);
// The game's window is shown (frames run) or hidden (minimised: none run).
void ShowGameWindow(GlWindow* window, bool shown);
// Key B's fresh background.
void RebuildBackground(Game& game);
// Puts the game's icon (the compiled-in PNG_ICON) on a new window; a window whose icon
// cannot be read keeps the desktop's default.
void ShowGameIcon(void* windowHandle);

// Acts on one event of the window (the quit event is the pump's).
void HandleEvent(GlWindow* window, const PlatformEvent& event);
// Told of every key HandleEvent hands to OnKey, after the game has
// had it; none by default. For tests that watch the routing.
using KeyListener = void (*)(int key, bool down);
void SetKeyListener(KeyListener listener);

// ---- The steps of the program entry, shared by vorplen and vorplen-script
enum class StartAnswer {
  Ask,         // ask the start-up question
  Windowed,    // a window (--windowed, or the answer Esc)
  Fullscreen,  // full screen (--fullscreen, or the answer Enter)
};
// How the first window opens: as the command line says, else as the "start in" setting
// says; Ask when neither decides, and the start-up question asks.
StartAnswer ChooseStart(StartAnswer commandLine, int32_t startIn);
// The exit codes of a game that could not run.
constexpr int kExitNoDisplay = 3;  // no display a person can see (kNoDisplay printed)
constexpr int kExitNoWindow = 4;   // the window or its GL context could not be made
constexpr int kExitNoVideo = -1;   // the video system could not start (255)
constexpr const char* kNoDisplay = "no display: set DISPLAY or WAYLAND_DISPLAY";

// A failure that ends the program: said on stderr ("vorplen: TEXT") and, where a person
// can see one, in a message box.
void ReportFatal(const char* text);

// Refuses a machine with no display at once (kNoDisplay on stderr); then creates the
// Game, reads the settings, settles how the first window opens, runs InitOnce and
// starts the video system. False when the program must end with *exitCode.
bool StartUp(StartAnswer answer, int* exitCode);
// One pass of the outer loop up to the pump: the window in the mode of
// fullscreenRequest and the game's graphics. False when no window could be made
// ("cannot open a window: ..." reported, running false).
bool OpenWindow();
// The window and its GL context, without the game's graphics; false (reported, running
// false) when they cannot be made. OpenWindow's first half.
bool OpenBareWindow();
// Waits out the rest of the frame where the buffer swap did not (frame pacing).
void PaceFrame(const GlWindow& window);
enum class PumpStep {
  Dispatched,  // an event went to HandleEvent
  Idle,        // no event was waiting
  Ended,       // the quit event was taken: the pump is over
};
// Takes one waiting event without blocking.
PumpStep PumpOneEvent();
// One turn of the pump: a waiting event; or, with none waiting, a frame while the
// window is active, else (if mayWait) a wait until an event arrives.
PumpStep PumpTurn(bool mayWait);
// Releases the game's graphics and destroys the window.
void CloseWindow();
// Closes the sound library and the platform; returns the exit code.
int ShutDown();
// The program is about to end: the saves handed over are waited for (a little) and the
// decoders joined; the window, the sound device and the video system are left for the
// system to take down with the process, which is quicker than closing each.
void LeaveProgram();
// The whole program: start-up (the question settled by answer), then `started` (when
// not null), windows with their pumps, and the exit, which leaves the last window, the
// sound device and the video system to the system to take down with the process.
// Returns kExitNoWindow when a window (the first or a rebuilt one) could not be made.
int RunProgram(StartAnswer answer, void (*started)() = nullptr);
