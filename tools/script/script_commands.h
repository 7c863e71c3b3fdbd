#pragma once
// The commands of a script and the running game they act on.

#include "tools/script/script_text.h"

enum class ScriptOutcome {
  Continue,     // go on with the next line
  BadLine,      // the line cannot be read or done: stop with exit code 2
  CheckFailed,  // `check` found a broken invariant: exit code 3
  GameEnded,    // the game ended (Esc or a closed window): exit code 0
  NoWindow,     // the game's window could not be made: exit code 1
};

// Starts the game as vorplen does, with the script's clock and no question asked.
// False when the program must end with *exitCode.
bool StartScriptedGame(int* exitCode);
// Does one line.
ScriptOutcome RunScriptLine(const ScriptLine& line, ScriptError& error);
// Closes the window if one is open and shuts the game down.
void EndScriptedGame();
