#pragma once
// Running a whole script, line by line, on the game StartScriptedGame started.

#include <cstdio>

#include "replay/script_text.h"
#include "replay/scripted_game.h"

// Does one line of a script: a vorplen-script line, or a line as a recording holds it.
using ScriptLineRunner = ScriptOutcome (*)(const ScriptLine& line, ScriptError& error);

// Runs every line of `in` with runLine until its end or the game's; a line that cannot
// be read or done, a failed check or a window that cannot be made stops it, with
// "NAME:LINE: reason" on stderr (the name and the reason escaped). Returns the exit
// code.
int RunScript(FILE* in, const char* scriptName, ScriptLineRunner runLine);
// The exit code a scripted game ends with on this outcome.
int ScriptExitCode(ScriptOutcome outcome);
// "NAME:LINE: reason" and a line feed on stderr, escaped.
void ComplainAboutLine(const char* scriptName, int lineNumber, const char* reason);
