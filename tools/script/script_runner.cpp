/*
 * Feeds a script to the game one line at a time: ReadLine fetches it, SplitLine cuts it into words
 * and RunScriptLine acts on it. Any outcome but Continue ends the run and becomes the process's
 * exit code through ExitCodeFor.
 */
#include "tools/script/script_runner.h"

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
  // fgets stores at most 1023 characters, so a full buffer without a newline means the line did
  // not fit. The rest is drained so that the next read starts on a fresh line and the line count
  // stays right.
  if (length == sizeof buffer - 1 && buffer[length - 1] != '\n') {
    *tooLong = true;
    int c;
    while ((c = fgetc(in)) != EOF && c != '\n') {}
  }
  return true;
}

int ExitCodeFor(ScriptOutcome outcome) {
  switch (outcome) {
    case ScriptOutcome::BadLine: return kScriptExitBadLine;
    case ScriptOutcome::CheckFailed: return kScriptExitCheckFailed;
    case ScriptOutcome::NoWindow: return kScriptExitNoWindow;
    // A script that ends the game finishes as successfully as one that runs out of lines.
    case ScriptOutcome::Continue:
    case ScriptOutcome::GameEnded: break;
  }
  return kScriptExitDone;
}

}  // namespace

int RunScript(FILE* in, const char* scriptName) {
  char buffer[kScriptLineCapacity];
  // Static, so one ScriptLine serves every call: a nested run would overwrite the words of the
  // line still being done.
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
