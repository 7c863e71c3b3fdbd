// vorplen-script: runs the real game from a script, for tests and for reproducing a
// bug. The script's clock and its answer to the start-up question stand in for the
// real ones; everything else is the game as it ships.
//
//   vorplen-script [--no-pixels] [--paced] [SCRIPT]  (standard input when no file is named)
//
// --no-pixels runs the same game with GL making no pixels and the shatter reading
// none, so no sparks and no screenshots, several times faster (tools/script/no_pixels.h).
// --paced keeps the script's own pace, as vorplen --playdemo keeps a demo's, long gaps
// in its clock passed at once.
//
// One command per line, '#' begins a comment. Exit codes: 0 at the end of the script
// or when the game ends (Esc), 2 for a line that cannot be read or done (its number
// and the reason go to stderr), 3 when `check` fails, 1 when there is no display, the
// window cannot be made or a recording (`record`) could not all be written, 255 when
// the video system cannot start. It never shows a message box: nobody is there to
// answer one.

#include <cstdio>
#include <cstring>

#include "replay/script_runner.h"
#include "tools/script/script_commands.h"

int main(int argc, char** argv) {
  int first = 1;
  for (; argc > first && argv[first][0] == '-' && argv[first][1] == '-'; ++first) {
    if (strcmp(argv[first], "--no-pixels") == 0) {
      RunWithoutPixels();
    } else if (strcmp(argv[first], "--paced") == 0) {
      PaceScriptedGame();
    } else {
      break;
    }
  }
  if (argc > first + 1) {
    fprintf(stderr, "usage: %s [--no-pixels] [--paced] [SCRIPT]\n", argv[0]);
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
  if (!StartScript(&exitCode)) return exitCode;
  exitCode = RunScript(in, scriptName, RunScriptLine);
  if (!EndScriptedGame() && exitCode == kScriptExitDone) exitCode = kScriptExitNoWindow;
  if (in != stdin) fclose(in);
  return exitCode;
}
