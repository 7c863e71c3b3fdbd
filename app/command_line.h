#pragma once
// The command line of vorplen: the options a player can give, read with getopt_long
// from one table of rows, and the usage text written from the same rows.

#include <cstdio>

#include "app/shell.h"

// What the command line asks the program to do.
enum class CommandLineVerdict {
  Play,         // start the game
  ShowHelp,     // print the usage on standard output and exit
  ShowVersion,  // print the version line on standard output and exit
  ShowScores,   // print the Hall of Gromble on standard output and exit
  ResetScores,  // move the Hall of Gromble's file aside and exit
  PlayDemo,     // show a demo at its own pace and exit
  TimeDemo,     // run a demo as fast as it draws, print its timing and exit
  Misuse,       // print the complaint and the usage on standard error and exit
};

// Exit codes of the command line's own answers.
constexpr int kExitAnswered = 0;   // the help or the version was printed
constexpr int kExitUnwritten = 1;  // the help or the version could not be written out
constexpr int kExitMisuse = 2;     // an unknown option, a bad argument or a stray word

constexpr int kComplaintSize = 160;

// Everything the options set, starting from the game's defaults.
struct CommandLine {
  CommandLineVerdict verdict;      // the first of --help, --version, --scores,
                                   // --reset-scores, --playdemo and --timedemo wins;
                                   // misuse beats them all
  StartAnswer startAnswer;         // Ask, or the last of --fullscreen and --windowed
  bool soundDevice;                // false with --no-sound: no sound device is opened
  bool debugKeys;                  // --debug: the debug keys act
  const char* recordPath;          // --record FILE (the last given): the game is recorded
                                   // there; null for none
  const char* demo;                // with PlayDemo and TimeDemo: the demo's name or path
  char complaint[kComplaintSize];  // with Misuse: what was wrong, one line; else empty
};

// Reads the options of argv[1..argc-1]. argv's pointers may be reordered (getopt_long
// does so); the strings are not changed.
CommandLine ReadCommandLine(int argc, char** argv);

// The usage text: the synopsis, one line per option of the table, and what happens
// without options.
void WriteUsage(FILE* out);

// "vorplen 1.0.0", the project's version.
void WriteVersion(FILE* out);
