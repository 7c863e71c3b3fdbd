#pragma once
// Recording a game as a vorplen-script script: the random state, the start-up answer
// and the settings, then every key and window event the window procedure is given and
// every frame's clock, in their order. Replayed, the script is the same game: a demo, a
// bug report or a test.
//
// Lines gather in a fixed buffer and go to the file in bounded writes: when the buffer
// fills, every second or so of frames, and when the recording is finished. Nothing on
// the way allocates.

#include <cstddef>

class Game;

constexpr size_t kRecordingBufferBytes = 64 * 1024;
constexpr int kRecordingComplaintSize = 320;

// Creates (or empties) the file of a recording. False, with the reason in complaint,
// when it cannot be made.
bool OpenRecording(const char* path, char (&complaint)[kRecordingComplaintSize]);
// Writes the start of the recording (the random state, the start-up answer, the
// settings that are not a first start's) and from then on records what the shell does.
// Called once start-up is done and before the first window.
void BeginRecording(const Game& game, bool fullscreen);
// A script line that the recording carries as it is (a script's own commands).
void RecordScriptLine(const char* text);
// Whether a recording is open.
bool Recording();
// Writes what is left, flushes the file to the disk and closes it. False, with the
// reason, when any of the recording could not be written.
bool FinishRecording(char (&complaint)[kRecordingComplaintSize]);
