#pragma once
// The commands of a script and the running game they act on.

#include "tools/script/script_text.h"

// The driver's exit codes.
constexpr int kScriptExitDone = 0;
constexpr int kScriptExitNoWindow = 1;  // no display, or the game's window cannot be made
constexpr int kScriptExitBadLine = 2;
constexpr int kScriptExitCheckFailed = 3;

enum class ScriptOutcome {
  Continue,     // go on with the next line
  BadLine,      // the line cannot be read or done: stop with exit code 2
  CheckFailed,  // `check` found a broken invariant: exit code 3
  GameEnded,    // the game ended (Esc or a closed window): exit code 0
  NoWindow,     // the game's window could not be made: exit code 1
};

// What a script is run for.
enum class ScriptUse {
  Script,     // vorplen-script: a test, a scenario, a bug to see again
  ShownDemo,  // vorplen --playdemo: at the pace of its own clock
  TimedDemo,  // vorplen --timedemo: as fast as the frames draw
};
// A demo neither prints reports nor keeps, records or pictures anything: `dump` and
// `sounds` are quiet in it, and `keep`, `record` and `screenshot` are lines it cannot do.

// vorplen-script --no-pixels, before the game starts: the game draws as ever but GL
// makes no pixels, the shatter reads none (so no sparks) and `screenshot` is refused
// (tools/script/no_pixels.h).
void RunWithoutPixels();
// Starts the game as vorplen does, with the script's clock, no question asked and no
// message box ever shown. False when the program must end with *exitCode.
bool StartScriptedGame(ScriptUse use, int* exitCode);
// Whether a script has a command of this name.
bool IsScriptCommand(const char* name);
// Does one line.
ScriptOutcome RunScriptLine(const ScriptLine& line, ScriptError& error);
// Closes the window if one is open and shuts the game down; a recording is finished
// (false when it could not all be written: the reason is on stderr).
bool EndScriptedGame();
