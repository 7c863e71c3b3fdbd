// vorplen-script: runs the real game from a script, for tests and for reproducing a
// bug. The script's clock and its answer to the start-up question stand in for the
// real ones; everything else is the game as it ships.
//
//   vorplen-script [SCRIPT]     (standard input when no file is named)
//
// One command per line, '#' begins a comment. Exit codes: 0 at the end of the script
// or when the game ends (Esc), 2 for a line that cannot be read or done (its number
// and the reason go to stderr), 3 when `check` fails, 1 when there is no display, the
// window cannot be made or a recording (`record`) could not all be written, 255 when
// the video system cannot start. It never shows a message box: nobody is there to
// answer one.

#include <cstdio>

#include "tools/script/script_commands.h"
#include "tools/script/script_runner.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    fprintf(stderr, "usage: %s [SCRIPT]\n", argv[0]);
    return kScriptExitBadLine;
  }
  const char* scriptName = argc == 2 ? argv[1] : "<stdin>";
  FILE* in = argc == 2 ? fopen(argv[1], "r") : stdin;
  if (in == nullptr) {
    fprintf(stderr, "%s: cannot open %s\n", argv[0], argv[1]);
    return kScriptExitBadLine;
  }
  int exitCode = kScriptExitDone;
  if (!StartScriptedGame(ScriptUse::Script, &exitCode)) return exitCode;
  exitCode = RunScript(in, scriptName);
  if (!EndScriptedGame() && exitCode == kScriptExitDone) exitCode = kScriptExitNoWindow;
  if (in != stdin) fclose(in);
  return exitCode;
}
