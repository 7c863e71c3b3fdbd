#include "app/command_line.h"

#include <getopt.h>

#include <cstring>
#include <iterator>

#include "vorplen/version.h"

namespace {

// getopt_long hands back each option as this number plus its row; the offset keeps
// every row's number clear of getopt's own '?' and ':' answers.
constexpr int kRowCodeBase = 256;
// The usage puts this many spaces between the longest option and its help text.
constexpr int kHelpColumnGap = 2;
constexpr int kOptionIndent = 2;

void AskFor(CommandLine& line, CommandLineVerdict verdict) {
  if (line.verdict == CommandLineVerdict::Play) line.verdict = verdict;
}

void StartFullscreen(CommandLine& line, const char*) {
  line.startAnswer = StartAnswer::Fullscreen;
}
void StartWindowed(CommandLine& line, const char*) {
  line.startAnswer = StartAnswer::Windowed;
}
void PlaySilent(CommandLine& line, const char*) {
  line.soundDevice = false;
}
void TurnOnDebugKeys(CommandLine& line, const char*) {
  line.debugKeys = true;
}
void AskForHelp(CommandLine& line, const char*) {
  AskFor(line, CommandLineVerdict::ShowHelp);
}
void AskForVersion(CommandLine& line, const char*) {
  AskFor(line, CommandLineVerdict::ShowVersion);
}
void AskForScores(CommandLine& line, const char*) {
  AskFor(line, CommandLineVerdict::ShowScores);
}
void AskForReset(CommandLine& line, const char*) {
  AskFor(line, CommandLineVerdict::ResetScores);
}
void RecordInto(CommandLine& line, const char* path) {
  line.recordPath = path;
}
void AskForDemo(CommandLine& line, CommandLineVerdict verdict, const char* demo) {
  if (line.verdict != CommandLineVerdict::Play) return;
  line.verdict = verdict;
  line.demo = demo;
}
void ShowDemo(CommandLine& line, const char* demo) {
  AskForDemo(line, CommandLineVerdict::PlayDemo, demo);
}
void TimeDemo(CommandLine& line, const char* demo) {
  AskForDemo(line, CommandLineVerdict::TimeDemo, demo);
}

// One option of the command line. An option that takes an argument names it in
// `argument` (shown in the usage as "--name ARGUMENT"); null means it takes none.
struct OptionRow {
  const char* name;      // without the leading "--"
  const char* argument;  // the argument's name in the usage, or null
  const char* help;      // one line of the usage
  void (*apply)(CommandLine& line, const char* argument);
};

// clang-format off
constexpr OptionRow kOptionRows[] = {
  // name          argument  help                                          apply
  {"fullscreen",   nullptr,  "start full screen, without asking",          StartFullscreen},
  {"windowed",     nullptr,  "start in a window, without asking",          StartWindowed},
  {"no-sound",     nullptr,  "play in silence: no sound device is opened", PlaySilent},
  {"debug",        nullptr,  "turn on the debug keys (below)",             TurnOnDebugKeys},
  {"help",         nullptr,  "show this help and exit",                    AskForHelp},
  {"version",      nullptr,  "show the version and exit",                  AskForVersion},
  {"scores",       nullptr,  "print the Hall of Gromble and exit",         AskForScores},
  {"reset-scores", nullptr,  "set the Hall of Gromble aside and exit",     AskForReset},
  {"record",       "FILE",   "play, and record the game in FILE",          RecordInto},
  {"playdemo",     "DEMO",   "show a demo (calm, busy or a FILE) and exit", ShowDemo},
  {"timedemo",     "DEMO",   "run a demo flat out, print its speed, exit", TimeDemo},
};
// clang-format on
constexpr int kOptionCount = static_cast<int>(std::size(kOptionRows));

// The keys the usage lists, as a first start has them: the player's, then the debug
// keys of --debug.
struct KeyHelpRow {
  const char* keys;
  const char* help;
};
// clang-format off
constexpr KeyHelpRow kPlayerKeys[] = {
  {"P",            "start a game; in play, pause and resume"},
  {"N, O",         "the next attract page, the options page"},
  {"Left, Right",  "turn"},
  {"Shift",        "thrust"},
  {"Space",        "fire"},
  {"Ctrl or Up",   "the shield"},
  {"Down",         "stop dead"},
  {"Q",            "end the game (it asks first)"},
  {"0 to 7",       "the volume"},
  {"F1",           "full screen or a window"},
  {"Esc",          "quit (in play it asks first); on the options page, back"},
};
constexpr KeyHelpRow kDebugKeys[] = {
  {"F, E, B",      "the debug overlay, a test message, a new starfield"},
  {"J, R",         "bring in a face, a random enemy"},
  {"[, ]",         "roll the view"},
  {"keypad + -",   "zoom in and out"},
  {"Q",            "end the game at once"},
};
// clang-format on

template <size_t N>
void WriteKeys(FILE* out, const KeyHelpRow (&rows)[N]) {
  int column = 0;
  for (const KeyHelpRow& row : kPlayerKeys) {
    if (static_cast<int>(strlen(row.keys)) > column) column = static_cast<int>(strlen(row.keys));
  }
  column += kHelpColumnGap;
  for (const KeyHelpRow& row : rows) {
    fprintf(out, "%*s%-*s%s\n", kOptionIndent, "", column, row.keys, row.help);
  }
}

CommandLine DefaultCommandLine() {
  CommandLine line = {};
  line.verdict = CommandLineVerdict::Play;
  line.startAnswer = StartAnswer::Ask;
  line.soundDevice = true;
  return line;
}

void Complain(CommandLine& line, const char* format, const char* word) {
  line.verdict = CommandLineVerdict::Misuse;
  snprintf(line.complaint, sizeof line.complaint, format, word);
}

// The row of a code that getopt_long returned, or null for one of its own answers.
const OptionRow* RowOfCode(int code) {
  int row = code - kRowCodeBase;
  return row >= 0 && row < kOptionCount ? &kOptionRows[row] : nullptr;
}

// What getopt_long found wrong: with a row's code in optopt, that option's argument;
// with a letter, a short option (there are none); with 0, the long option in word.
void ComplainAbout(CommandLine& line, int answer, const char* word) {
  const OptionRow* row = RowOfCode(optopt);
  if (row != nullptr && answer == ':') {
    Complain(line, "option '--%s' needs an argument", row->name);
  } else if (row != nullptr) {
    Complain(line, "option '--%s' takes no argument", row->name);
  } else if (optopt > 0 && optopt < kRowCodeBase) {
    const char letter[] = {'-', static_cast<char>(optopt), '\0'};
    Complain(line, "unknown option '%s'", letter);
  } else {
    Complain(line, "unknown option '%s'", word);
  }
}

// The width of an option as the usage shows it: "--name" or "--name ARGUMENT".
int ShownWidth(const OptionRow& row) {
  int width = static_cast<int>(strlen("--") + strlen(row.name));
  if (row.argument != nullptr) width += static_cast<int>(strlen(" ") + strlen(row.argument));
  return width;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line = DefaultCommandLine();
  option longOptions[kOptionCount + 1] = {};
  for (int i = 0; i < kOptionCount; ++i) {
    const OptionRow& row = kOptionRows[i];
    longOptions[i] = {row.name, row.argument != nullptr ? required_argument : no_argument, nullptr,
                      kRowCodeBase + i};
  }
  // "+" stops at the first word that is not an option (it is then a stray argument);
  // ":" tells a missing argument apart from an unknown option. optind = 0 starts
  // getopt_long afresh, as a second reading (in the tests) needs.
  optind = 0;
  opterr = 0;
  int code = 0;
  while ((code = getopt_long(argc, argv, "+:", longOptions, nullptr)) != -1) {
    const OptionRow* row = RowOfCode(code);
    if (row == nullptr) {
      ComplainAbout(line, code, argv[optind - 1]);
      return line;
    }
    row->apply(line, optarg);
  }
  if (optind < argc) {
    Complain(line, "unexpected argument '%s'", argv[optind]);
  } else if (line.recordPath != nullptr && line.demo != nullptr) {
    Complain(line, "option '%s' records a game of its own, not a demo", "--record");
  }
  return line;
}

void WriteUsage(FILE* out) {
  int column = 0;
  for (const OptionRow& row : kOptionRows) {
    if (ShownWidth(row) > column) column = ShownWidth(row);
  }
  column += kHelpColumnGap;
  fprintf(out,
          "Usage: vorplen [OPTION]...\n"
          "Fly a teapot through a wrapping world and shatter whatever the kitchen sends.\n\n");
  for (const OptionRow& row : kOptionRows) {
    fprintf(out, "%*s--%s", kOptionIndent, "", row.name);
    if (row.argument != nullptr) fprintf(out, " %s", row.argument);
    fprintf(out, "%*s%s\n", column - ShownWidth(row), "", row.help);
  }
  fprintf(out,
          "\nWith neither --fullscreen nor --windowed the \"start in\" setting decides;\n"
          "on a first start the game asks once, and keeps the answer there.\n"
          "A recording is a vorplen-script script: --playdemo and --timedemo play it\n"
          "back, as they play the game's own demos, calm and busy.\n"
          "\nKeys (the flight keys and pause as the options page has them at first):\n");
  WriteKeys(out, kPlayerKeys);
  fprintf(out,
          "In name entry letters, digits and Space type, Backspace deletes and Enter\n"
          "engraves; Esc or closing the window engraves the name typed, then quits.\n"
          "\nWith --debug:\n");
  WriteKeys(out, kDebugKeys);
}

void WriteVersion(FILE* out) {
  fprintf(out, "vorplen %s\n", kVorplenVersion);
}
