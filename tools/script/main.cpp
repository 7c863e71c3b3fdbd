// vorplen-script: runs the real game from a script, for tests and for reproducing a
// bug. The script's clock and its answer to the start-up question stand in for the
// real ones; everything else is the game as it ships.
//
//   vorplen-script [--no-pixels] [SCRIPT]     (standard input when no file is named)
//
// --no-pixels runs the same game with GL making no pixels and the shatter reading
// none, so no sparks and no screenshots, several times faster (tools/script/no_pixels.h).
//
// One command per line, '#' begins a comment. Exit codes: 0 at the end of the script
// or when the game ends (Esc), 2 for a line that cannot be read or done (its number
// and the reason go to stderr), 3 when `check` fails, 1 when there is no display, the
// window cannot be made or a recording (`record`) could not all be written, 255 when
// the video system cannot start. It never shows a message box: nobody is there to
// answer one.

#include <cstdio>
#include <cstring>

#include "tools/script/script_commands.h"
#include "tools/script/script_runner.h"

int main(int argc, char** argv) {
  int first = 1;
  if (argc > first && strcmp(argv[first], "--no-pixels") == 0) {
    RunWithoutPixels();
    ++first;
  }
  if (argc > first + 1) {
    fprintf(stderr, "usage: %s [--no-pixels] [SCRIPT]\n", argv[0]);
    return kScriptExitBadLine;
  }
  const char* path = argc > first ? argv[first] : nullptr;
  const char* scriptName = path != nullptr ? path : "<stdin>";
  FILE* in = path != nullptr ? fopen(path, "r") : stdin;
  if (in == nullptr) {
    fprintf(stderr, "%s: cannot open %s\n", argv[0], path);
    return kScriptExitBadLine;
  }
  int exitCode = kScriptExitDone;
  if (!StartScriptedGame(ScriptUse::Script, &exitCode)) return exitCode;
  exitCode = RunScript(in, scriptName);
  if (!EndScriptedGame() && exitCode == kScriptExitDone) exitCode = kScriptExitNoWindow;
  if (in != stdin) fclose(in);
  return exitCode;
}
