#pragma once
// vorplen --playdemo and --timedemo: a recorded game played back in the real game, from
// the demos inside the game by name or from a file. A demo holds only the lines a
// recording holds (replay/recorded_lines.h), every one of them checked before the game
// starts; a file names the game that recorded it on its first line, and one recorded
// by another game is not played. The game's own demos, built with it and checked by
// its replays, are played as they are.

#include <cstddef>

#include "replay/scripted_game.h"

// A demo that cannot be read or played.
constexpr int kDemoExitFailed = 1;

// Shows the demo at its own pace (ScriptUse::ShownDemo) or runs it as fast as the frames
// draw and prints the timedemo's line, and nothing else (ScriptUse::TimedDemo). `demo`
// names one of the game's own demos ("calm", "busy"), a row of the Hall of Gromble
// ("hall:N": its replay, replay/hall_replays.h) or is the path of a file. Returns
// the exit code: 0 once the demo has played (or the watcher ended it: Esc, the window's
// close, SIGTERM, SIGINT or SIGHUP), kDemoExitFailed with the reason on stderr when it
// cannot be read, is no recording (its line named), has no frames, was recorded by
// another game or a line of it cannot be done, or start-up's own code.
int RunDemo(const char* demo, ScriptUse use);

// ---- For a watch in the running game's window (replay/watched_replays.h)

// The bytes of one of the game's own demos by its name; false when there is none.
bool FindGameDemo(const char* name, const char** bytes, size_t* size);
// Whether the text holds only the lines a recording holds, with frames (a file's first
// line naming this game); the reason on stderr when not. `ownDemo`: one of the game's
// own, played as it is.
bool CheckDemoText(const char* demo, const char* bytes, size_t size, bool ownDemo);
// Runs a checked demo's lines on the game being watched; the exit code.
int RunDemoLines(const char* demo, const char* bytes, size_t size);
