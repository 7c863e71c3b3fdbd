#pragma once
// Recording a game as a script that replays it: the game's version and the fingerprint
// of its simulation, the random state, the start-up answer and the settings, then
// everything the game used from the outside world in its order: every key, gamepad,
// focus and close event the shell hands over, every shape the game's view takes (what
// the shell gave it, clamped as the game took it), every minimising and restoring of
// the window, and every frame's clock. Replayed (replay/demos.h, vorplen-script), the
// script is the same game, whatever the window, the display or the machine: a demo, a
// bug report or a test.
//
// Lines gather in a fixed buffer and go to their place in bounded steps: to a file when
// the buffer fills, every second or so of frames and when the recording is finished; or
// into a bounded buffer in memory. Nothing on the way allocates; a recording that
// outgrows its memory stops, and says so, with the game going on.

#include <cstddef>
#include <cstdint>

class Game;
struct ShellWatch;

constexpr size_t kRecordingBufferBytes = 64 * 1024;
constexpr int kRecordingComplaintSize = 320;

// Creates (or empties) the file of a recording. False, with the reason in complaint,
// when it cannot be made.
bool OpenRecording(const char* path, char (&complaint)[kRecordingComplaintSize]);
// Records into memory, into the capacity bytes at `memory` (the caller's, which must
// outlive the recording). A recording that does not fit stops after the last whole
// lines that did, and MemoryRecordingOverflowed() says so.
void OpenMemoryRecording(char* memory, size_t capacity);
// Writes the start of the recording (the game's version and fingerprint, the random
// state, the start-up answer, the settings that are not a first start's) and from then
// on records what the shell does. Called once start-up is done and before the first
// window.
void BeginRecording(const Game& game, bool fullscreen);
// Where a recording of one game begins, taken as the key or button that started it came
// in: the random state then, and where the attract screen's ticks stood.
struct GameStart {
  uint32_t randomState;
  int64_t lastTickMs;     // the game clock's last tick, in whole milliseconds
  uint32_t attractTicks;  // the attract page's ticks
};
// The clock of the first of the frames that bring a fresh game to where a game began:
// they tick on the tick schedule, one a tick, so that their last is the game's last.
// A recording can begin only where this is later than a fresh game's first tick.
int64_t GamePrologueFirstTickMs(const GameStart& start);
// Writes the start of a recording of one game, begun in the middle of a run of the game:
// the game's version and fingerprint, the settings, the view's shape and the gamepads
// connected, then the frames that bring a game fresh from start-up to where this one's
// clock and attract screen stood, the random state and what the game inherited from the
// one before it (replay/carried_state.h). From then on the caller hands
// over what the shell does through RecorderWatch() (the game's start first).
void BeginGameRecording(const Game& game, const GameStart& start);
// What the recorder notes of the shell, for a caller that watches the shell itself.
const ShellWatch& RecorderWatch();
// A script line that the recording carries as it is (a script's own commands).
void RecordScriptLine(const char* text);
// Whether a recording is open.
bool Recording();
// What a memory recording holds so far (the bytes written into its memory), and
// whether it outgrew its capacity.
size_t MemoryRecordingSize();
bool MemoryRecordingOverflowed();
// Writes what is left, flushes a file to the disk and closes it. False, with the
// reason, when any of the recording could not be written.
bool FinishRecording(char (&complaint)[kRecordingComplaintSize]);
