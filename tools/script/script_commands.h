#pragma once
// The commands of a vorplen-script script and the running game they act on: the lines
// a recording holds (replay/recorded_lines.h) and the driver's own, for tests and
// scripts, that reach the game's insides (set, sprite, call, spawn), print what it shows
// (dump, sounds, report, screenshot) or check it.

#include "replay/script_text.h"
#include "replay/scripted_game.h"

// vorplen-script --no-pixels, before the game starts: the game draws as ever but GL
// makes no pixels, the shatter reads none (so no sparks) and `screenshot` is refused
// (tools/script/no_pixels.h).
void RunWithoutPixels();
// Starts the game for a script (replay/scripted_game.h), with --no-pixels' imports.
bool StartScript(int* exitCode);
// Whether a script has a command of this name.
bool IsScriptCommand(const char* name);
// Does one line.
ScriptOutcome RunScriptLine(const ScriptLine& line, ScriptError& error);
