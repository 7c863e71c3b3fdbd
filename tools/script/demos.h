#pragma once
// vorplen --playdemo and --timedemo: a recorded game (a vorplen-script script) played
// back in the real game, from the demos inside the game by name or from a file.

#include "tools/script/script_commands.h"

// A demo that cannot be read or played.
constexpr int kDemoExitFailed = 1;

// Shows the demo at its own pace (ScriptUse::ShownDemo) or runs it as fast as the frames
// draw and prints the timedemo's line (ScriptUse::TimedDemo). `demo` names one of the
// game's own demos ("calm", "busy") or is the path of a file. Returns the exit code:
// 0 once the demo has played, kDemoExitFailed with the reason on stderr when it cannot
// be read or a line of it cannot be done, or start-up's own code.
int RunDemo(const char* demo, ScriptUse use);
