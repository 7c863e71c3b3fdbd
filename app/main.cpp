#include <cstdio>

#include "app/command_line.h"
#include "app/shell.h"
#include "assets/sound_bank.h"
#include "game/high_scores.h"
#include "storage/score_commands.h"
#include "storage/score_keeper.h"

namespace {

// The help or the version went out whole: a full disk or a closed pipe is a failure.
int AnsweredExitCode() {
  return fflush(stdout) == 0 && ferror(stdout) == 0 ? kExitAnswered : kExitUnwritten;
}

// The scores commands answer like the help: a code of their own, or 1 when what they
// printed could not be written out.
int ScoresExitCode(int code) { return code != kExitAnswered ? code : AnsweredExitCode(); }

}  // namespace

int main(int argc, char** argv) {
  CommandLine line = ReadCommandLine(argc, argv);
  switch (line.verdict) {
    case CommandLineVerdict::ShowHelp:
      WriteUsage(stdout);
      return AnsweredExitCode();
    case CommandLineVerdict::ShowVersion:
      WriteVersion(stdout);
      return AnsweredExitCode();
    case CommandLineVerdict::ShowScores:
      ResetHighScores();
      return ScoresExitCode(PrintHallOfGromble(ScoresPlace(), highScores, stdout, stderr));
    case CommandLineVerdict::ResetScores:
      return ScoresExitCode(ResetHallOfGromble(ScoresPlace(), stdout, stderr));
    case CommandLineVerdict::Misuse:
      fprintf(stderr, "vorplen: %s\n", line.complaint);
      WriteUsage(stderr);
      return kExitMisuse;
    case CommandLineVerdict::Play:
      break;
  }
  AllowSoundDevice(line.soundDevice);
  return RunProgram(line.startAnswer);
}
