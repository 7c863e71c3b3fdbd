// vorplen-script: runs the real game from a script, for tests and for reproducing a
// bug. The script's clock and its answer to the start-up question stand in for the
// real ones; everything else is the game as it ships.
//
//   vorplen-script [SCRIPT]     (standard input when no file is named)
//
// One command per line, '#' begins a comment. Exit codes: 0 at the end of the script
// or when the game ends (Esc), 2 for a line that cannot be read or done (its number
// and the reason go to stderr), 3 when `check` fails, 1 when there is no display or
// the window cannot be made, 255 when the video system cannot start. It never shows a
// message box: nobody is there to answer one.

#include <cstdio>
#include <cstring>

#include "tools/script/script_commands.h"
#include "tools/script/script_text.h"

namespace {

// Reads one line into buffer; false at the end of the input. A line too long for the
// buffer is reported as such (and the rest of it skipped).
bool ReadLine(FILE* in, char (&buffer)[kScriptLineCapacity], bool* tooLong) {
  *tooLong = false;
  if (fgets(buffer, sizeof buffer, in) == nullptr) return false;
  size_t length = strlen(buffer);
  if (length == sizeof buffer - 1 && buffer[length - 1] != '\n') {
    *tooLong = true;
    int c;
    while ((c = fgetc(in)) != EOF && c != '\n') {
    }
  }
  return true;
}

int ExitCodeFor(ScriptOutcome outcome) {
  switch (outcome) {
    case ScriptOutcome::BadLine: return kScriptExitBadLine;
    case ScriptOutcome::CheckFailed: return kScriptExitCheckFailed;
    case ScriptOutcome::NoWindow: return kScriptExitNoWindow;
    case ScriptOutcome::Continue:
    case ScriptOutcome::GameEnded: break;
  }
  return kScriptExitDone;
}

int RunScript(FILE* in, const char* scriptName) {
  char buffer[kScriptLineCapacity];
  static ScriptLine line;
  ScriptError error = {};
  int lineNumber = 0;
  bool tooLong = false;
  while (ReadLine(in, buffer, &tooLong)) {
    ++lineNumber;
    ScriptOutcome outcome = ScriptOutcome::Continue;
    if (tooLong) {
      Fail(error, "the line is longer than %d characters", kScriptLineCapacity - 2);
      outcome = ScriptOutcome::BadLine;
    } else if (!SplitLine(buffer, line, error)) {
      outcome = ScriptOutcome::BadLine;
    } else {
      outcome = RunScriptLine(line, error);
    }
    if (outcome == ScriptOutcome::Continue) continue;
    if (outcome == ScriptOutcome::BadLine || outcome == ScriptOutcome::CheckFailed) {
      fprintf(stderr, "%s:%d: %s\n", scriptName, lineNumber, error.reason);
    }
    if (outcome == ScriptOutcome::NoWindow) {
      fprintf(stderr, "%s:%d: the game's window could not be made\n", scriptName, lineNumber);
    }
    return ExitCodeFor(outcome);
  }
  return kScriptExitDone;
}

}  // namespace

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
  if (!StartScriptedGame(&exitCode)) return exitCode;
  exitCode = RunScript(in, scriptName);
  EndScriptedGame();
  if (in != stdin) fclose(in);
  return exitCode;
}
