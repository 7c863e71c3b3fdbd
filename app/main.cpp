#include <cstdio>

#include "app/command_line.h"
#include "app/shell.h"
#include "assets/sound_bank.h"
#include "game/game.h"
#include "game/high_scores.h"
#include "replay/demos.h"
#include "replay/hall_recording.h"
#include "replay/recorder.h"
#include "replay/watched_replays.h"
#include "storage/score_commands.h"
#include "storage/score_keeper.h"

namespace {

// The help or the version went out whole: a full disk or a closed pipe is a failure.
int AnsweredExitCode() {
  return fflush(stdout) == 0 && ferror(stdout) == 0 ? kExitAnswered : kExitUnwritten;
}

// The scores commands answer like the help: a code of their own, or 1 when what they
// printed could not be written out.
int ScoresExitCode(int code) {
  return code != kExitAnswered ? code : AnsweredExitCode();
}

// The recording begins once start-up has settled the seed, the answer and the settings.
void BeginTheRecording() {
  BeginRecording(*theGlWindow->game, fullscreenRequest);
}

// A game played as usual and recorded: the file is made before the game starts (a path
// that cannot be written ends the program at once) and finished when it ends.
int PlayRecorded(const CommandLine& line) {
  char complaint[kRecordingComplaintSize];
  if (!OpenRecording(line.recordPath, complaint)) {
    fprintf(stderr, "vorplen: %s\n", complaint);
    return kExitUnwritten;
  }
  int exitCode = RunProgram(line.startAnswer, BeginTheRecording);
  if (FinishRecording(complaint)) return exitCode;
  fprintf(stderr, "vorplen: %s\n", complaint);
  return exitCode == 0 ? kExitUnwritten : exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line = ReadCommandLine(argc, argv);
  switch (line.verdict) {
    case CommandLineVerdict::ShowHelp: WriteUsage(stdout); return AnsweredExitCode();
    case CommandLineVerdict::ShowVersion: WriteVersion(stdout); return AnsweredExitCode();
    case CommandLineVerdict::ShowScores: {
      HallOfGromble defaults;
      return ScoresExitCode(PrintHallOfGromble(ScoresPlace(), defaults.rows, stdout, stderr));
    }
    case CommandLineVerdict::ResetScores:
      return ScoresExitCode(ResetHallOfGromble(ScoresPlace(), stdout, stderr));
    case CommandLineVerdict::PlayDemo:
    case CommandLineVerdict::TimeDemo:
      AllowSoundDevice(line.soundDevice);
      return RunDemo(line.demo, line.verdict == CommandLineVerdict::TimeDemo
                                    ? ScriptUse::TimedDemo
                                    : ScriptUse::ShownDemo);
    case CommandLineVerdict::Misuse:
      fprintf(stderr, "vorplen: %s\n", line.complaint);
      WriteUsage(stderr);
      return kExitMisuse;
    case CommandLineVerdict::Play: break;
  }
  AllowSoundDevice(line.soundDevice);
  debugKeysRequest = line.debugKeys;
  if (line.recordPath != nullptr) return PlayRecorded(line);
  RecordHallGames();
  WatchReplaysInWindow();
  return RunProgram(line.startAnswer);
}
