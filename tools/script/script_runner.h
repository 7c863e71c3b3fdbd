#pragma once
// Running a whole script, line by line, on the game StartScriptedGame started.

#include <cstdio>

#include "tools/script/script_commands.h"  // the exit codes

// Runs every line of `in` until its end or the game's; a line that cannot be read or
// done, a failed check or a window that cannot be made stops it, with "NAME:LINE:
// reason" on stderr.
int RunScript(FILE* in, const char* scriptName);
