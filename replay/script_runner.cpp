#include "replay/script_runner.h"

#include <cerrno>
#include <cstring>

namespace {

// The next character of the input, or EOF at its end. A signal that interrupts the wait
// for input (SIGTERM, SIGINT: the game hears it on its next frame) does not end it.
int NextCharacter(FILE* in) {
  for (;;) {
    int c = getc(in);
    if (c != EOF || !ferror(in) || errno != EINTR) return c;
    clearerr(in);
  }
}

// Reads one line into buffer; false at the end of the input. A line too long for the
// buffer is reported as such (and the rest of it skipped).
bool ReadLine(FILE* in, char (&buffer)[kScriptLineCapacity], bool* tooLong) {
  *tooLong = false;
  size_t length = 0;
  for (int c = NextCharacter(in); c != EOF; c = NextCharacter(in)) {
    if (length < sizeof buffer - 1) {
      buffer[length++] = static_cast<char>(c);
    } else {
      *tooLong = true;
    }
    if (c == '\n') break;
  }
  buffer[length] = '\0';
  return length > 0;
}

}  // namespace

int ScriptExitCode(ScriptOutcome outcome) {
  switch (outcome) {
    case ScriptOutcome::BadLine: return kScriptExitBadLine;
    case ScriptOutcome::CheckFailed: return kScriptExitCheckFailed;
    case ScriptOutcome::NoWindow: return kScriptExitNoWindow;
    case ScriptOutcome::Continue:
    case ScriptOutcome::GameEnded: break;
  }
  return kScriptExitDone;
}

void ComplainAboutLine(const char* scriptName, int lineNumber, const char* reason) {
  char name[kScriptReasonSize];
  char shown[kScriptReasonSize * kEscapedByteWidth];
  EscapeBytes(scriptName, sizeof name / kEscapedByteWidth, name, sizeof name);
  EscapeBytes(reason, kScriptReasonSize, shown, sizeof shown);
  fprintf(stderr, "%s:%d: %s\n", name, lineNumber, shown);
}

int RunScript(FILE* in, const char* scriptName, ScriptLineRunner runLine) {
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
      outcome = runLine(line, error);
    }
    if (outcome == ScriptOutcome::Continue) continue;
    if (outcome == ScriptOutcome::BadLine || outcome == ScriptOutcome::CheckFailed) {
      ComplainAboutLine(scriptName, lineNumber, error.reason);
    }
    if (outcome == ScriptOutcome::NoWindow) {
      ComplainAboutLine(scriptName, lineNumber, "the game's window could not be made");
    }
    return ScriptExitCode(outcome);
  }
  return kScriptExitDone;
}
