// The command line as the player types it: each option's effect, the order rules,
// and every kind of misuse with the line that explains it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// Reads the words as vorplen's argv (program name first) would hold them.
CommandLine Read(std::vector<std::string> words) {
  // The name goes in before any pointer is taken: inserting afterwards would move the strings and
  // leave argv pointing at the wrong text.
  words.insert(words.begin(), "vorplen");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  // A real argv ends in a null pointer that argc does not count. One word such as "--windowed"
  // gives argc 2 and three entries here.
  argv.push_back(nullptr);
  // The argv entries point into `words`, which dies on return, so callers must not follow
  // recordPath or demo in the result. The demo test builds its own argv for that reason.
  return ReadCommandLine(static_cast<int>(words.size()), argv.data());
}

struct Case {
  std::vector<std::string> words;
  CommandLineVerdict verdict;
  // Checked with Misuse too: options read before the fault keep their effect, so "--windowed
  // extra" is refused with the answer Windowed.
  StartAnswer startAnswer;
  bool soundDevice;
  const char* complaint;  // the whole complaint with Misuse, else ""
};

using V = CommandLineVerdict;
using A = StartAnswer;

// The rows fix which word wins. Of --fullscreen and --windowed the last one counts; of --help,
// --version, --scores and --reset-scores the first one does. Misuse beats an earlier verdict:
// "--help --bogus" is Misuse, not ShowHelp. A refused option changes nothing, so "--no-sound=1"
// leaves soundDevice true. "--sc" is enough for --scores because no other option begins that way.
// Short options are read letter by letter, so "-xy" complains of '-x' alone.
const Case kCases[] = {
    {{}, V::Play, A::Ask, true, ""},
    {{"--fullscreen"}, V::Play, A::Fullscreen, true, ""},
    {{"--windowed"}, V::Play, A::Windowed, true, ""},
    {{"--fullscreen", "--windowed"}, V::Play, A::Windowed, true, ""},
    {{"--windowed", "--fullscreen"}, V::Play, A::Fullscreen, true, ""},
    {{"--no-sound"}, V::Play, A::Ask, false, ""},
    {{"--no-sound", "--windowed"}, V::Play, A::Windowed, false, ""},
    {{"--win"}, V::Play, A::Windowed, true, ""},  // any prefix that names one option
    {{"--"}, V::Play, A::Ask, true, ""},
    {{"--help"}, V::ShowHelp, A::Ask, true, ""},
    {{"--version"}, V::ShowVersion, A::Ask, true, ""},
    {{"--help", "--version"}, V::ShowHelp, A::Ask, true, ""},
    {{"--version", "--help"}, V::ShowVersion, A::Ask, true, ""},
    {{"--scores"}, V::ShowScores, A::Ask, true, ""},
    {{"--reset-scores"}, V::ResetScores, A::Ask, true, ""},
    {{"--reset-scores", "--scores"}, V::ResetScores, A::Ask, true, ""},
    {{"--sc"}, V::ShowScores, A::Ask, true, ""},
    {{"--scores", "extra"}, V::Misuse, A::Ask, true, "unexpected argument 'extra'"},
    {{"--bogus"}, V::Misuse, A::Ask, true, "unknown option '--bogus'"},
    {{"--bogus=3"}, V::Misuse, A::Ask, true, "unknown option '--bogus=3'"},
    {{"-x"}, V::Misuse, A::Ask, true, "unknown option '-x'"},
    {{"-xy"}, V::Misuse, A::Ask, true, "unknown option '-x'"},
    {{"--help", "--bogus"}, V::Misuse, A::Ask, true, "unknown option '--bogus'"},
    {{"--help=yes"}, V::Misuse, A::Ask, true, "option '--help' takes no argument"},
    {{"--no-sound=1"}, V::Misuse, A::Ask, true, "option '--no-sound' takes no argument"},
    {{"level2"}, V::Misuse, A::Ask, true, "unexpected argument 'level2'"},
    {{"-"}, V::Misuse, A::Ask, true, "unexpected argument '-'"},
    {{"--windowed", "extra"}, V::Misuse, A::Windowed, true, "unexpected argument 'extra'"},
    // Options end at the first word that is not one: what follows is stray too.
    {{"extra", "--windowed"}, V::Misuse, A::Ask, true, "unexpected argument 'extra'"},
    {{"--", "--windowed"}, V::Misuse, A::Ask, true, "unexpected argument '--windowed'"},
};

// For failure traces only: words are joined without quotes, so an argument holding a space looks
// like two.
std::string Describe(const std::vector<std::string>& words) {
  std::string text = "vorplen";
  for (const std::string& word : words) text += " " + word;
  return text;
}

TEST(CommandLine, EachLineSetsWhatItsOptionsSay) {
  for (const Case& c : kCases) {
    // The checks below do not stop at a failure, so the trace is what ties each mismatch to its
    // row.
    SCOPED_TRACE(Describe(c.words));
    const CommandLine line = Read(c.words);
    EXPECT_EQ(line.verdict, c.verdict);
    EXPECT_EQ(line.startAnswer, c.startAnswer);
    EXPECT_EQ(line.soundDevice, c.soundDevice);
    EXPECT_STREQ(line.complaint, c.complaint);
  }
}

// The recording and the demos: what each option takes, which answer wins, and what
// does not go together.
struct DemoCase {
  std::vector<std::string> words;
  CommandLineVerdict verdict;
  const char* recordPath;  // null for none
  const char* demo;        // null for none
  const char* complaint;
};

// A repeated --record keeps the last path, but the first verdict stands, and a demo's name is kept
// only with the verdict it came with: "--help --timedemo busy" leaves demo null. Each option takes
// exactly one word, so in "--playdemo calm busy" the word busy is stray. In the last row both
// options are well formed and both values are kept; only the pair is refused.
const DemoCase kDemoCases[] = {
    {{"--record", "game.vps"}, V::Play, "game.vps", nullptr, ""},
    {{"--windowed", "--record=game.vps", "--no-sound"}, V::Play, "game.vps", nullptr, ""},
    {{"--record", "a.vps", "--record", "b.vps"}, V::Play, "b.vps", nullptr, ""},
    {{"--playdemo", "calm"}, V::PlayDemo, nullptr, "calm", ""},
    {{"--timedemo", "busy"}, V::TimeDemo, nullptr, "busy", ""},
    {{"--timedemo", "/tmp/my game.vps"}, V::TimeDemo, nullptr, "/tmp/my game.vps", ""},
    {{"--timedemo", "busy", "--playdemo", "calm"}, V::TimeDemo, nullptr, "busy", ""},
    {{"--playdemo", "calm", "--help"}, V::PlayDemo, nullptr, "calm", ""},
    {{"--help", "--timedemo", "busy"}, V::ShowHelp, nullptr, nullptr, ""},
    {{"--record"}, V::Misuse, nullptr, nullptr, "option '--record' needs an argument"},
    {{"--timedemo"}, V::Misuse, nullptr, nullptr, "option '--timedemo' needs an argument"},
    {{"--playdemo", "calm", "busy"}, V::Misuse, nullptr, "calm", "unexpected argument 'busy'"},
    {{"--record", "x.vps", "--timedemo", "busy"},
     V::Misuse,
     "x.vps",
     "busy",
     "option '--record' records a game of its own, not a demo"},
};

TEST(CommandLine, RecordingAndDemosTakeTheirArguments) {
  for (const DemoCase& c : kDemoCases) {
    SCOPED_TRACE(Describe(c.words));
    // The line points into argv's words: they must outlive it.
    std::vector<std::string> words = c.words;
    // As in Read, the insertion must come before the pointers are taken.
    words.insert(words.begin(), "vorplen");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const CommandLine line = ReadCommandLine(static_cast<int>(words.size()), argv.data());
    EXPECT_EQ(line.verdict, c.verdict);
    // Null becomes "(none)" on both sides, a text no row uses, so an absent value matches only an
    // absent one.
    EXPECT_STREQ(line.recordPath != nullptr ? line.recordPath : "(none)",
                 c.recordPath != nullptr ? c.recordPath : "(none)");
    EXPECT_STREQ(line.demo != nullptr ? line.demo : "(none)",
                 c.demo != nullptr ? c.demo : "(none)");
    EXPECT_STREQ(line.complaint, c.complaint);
  }
}

// Reading twice in one process starts afresh each time (getopt_long keeps state).
TEST(CommandLine, ASecondReadingStartsAfresh) {
  // This reading leaves getopt's index at 2, on the stray word. The next argv has only two words,
  // so without a reset --fullscreen would go unseen: the verdict would still be Play, and only the
  // startAnswer check would fail.
  EXPECT_EQ(Read({"--windowed", "stray"}).verdict, CommandLineVerdict::Misuse);
  const CommandLine line = Read({"--fullscreen"});
  EXPECT_EQ(line.verdict, CommandLineVerdict::Play);
  EXPECT_EQ(line.startAnswer, StartAnswer::Fullscreen);
}

// A word far longer than the complaint's room is cut short, never written past it.
TEST(CommandLine, AComplaintAboutAHugeWordStaysInItsRoom) {
  const std::string huge = "--" + std::string(4 * kComplaintSize, 'z');
  const CommandLine line = Read({huge});
  EXPECT_EQ(line.verdict, CommandLineVerdict::Misuse);
  // The complaint fills its room exactly, with the last byte kept for the terminator.
  EXPECT_EQ(std::strlen(line.complaint), static_cast<size_t>(kComplaintSize - 1));
  // rfind from position 0 can match only at the start, so this is a prefix test. The end of the
  // text, closing quote included, is lost to the cut.
  EXPECT_EQ(std::string(line.complaint).rfind("unknown option '--zzz", 0), 0u);
}

std::string Written(void (*write)(FILE*)) {
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  write(out);
  // The stream sets `text` and `size` when it is flushed or closed, so the copy must wait for
  // this. The buffer is then the caller's to free.
  fclose(out);
  std::string result(text, size);
  free(text);
  return result;
}

// The usage names every option, each help text starting in the same column.
TEST(CommandLine, TheUsageListsEveryOptionInOneColumn) {
  const std::string usage = Written(WriteUsage);
  EXPECT_EQ(usage.rfind("Usage: vorplen [OPTION]...\n", 0), 0u);
  // npos means no column is known yet; the first option sets it and the others are held to it.
  size_t helpColumn = std::string::npos;
  for (const char* option :
       {"--fullscreen", "--windowed", "--no-sound", "--debug", "--help", "--version", "--scores",
        "--reset-scores", "--record FILE", "--playdemo DEMO", "--timedemo DEMO"}) {
    SCOPED_TRACE(option);
    // The newline and indent keep "--scores" from matching inside "--reset-scores", and the
    // trailing space keeps out longer names.
    const size_t at = usage.find(std::string("\n  ") + option + " ");
    // Must stop the test here: npos + 1 would wrap to 0 and measure the wrong line.
    ASSERT_NE(at, std::string::npos);
    const size_t lineStart = at + 1;
    // Skips the two-space indent and the option itself, then the padding, to land on the help
    // text.
    const size_t help = usage.find_first_not_of(' ', lineStart + 2 + std::strlen(option));
    if (helpColumn == std::string::npos) helpColumn = help - lineStart;
    EXPECT_EQ(help - lineStart, helpColumn);
  }
}

// --debug turns the debug keys on, and only it; the usage lists the player's keys, then
// the debug keys under --debug.
TEST(CommandLine, DebugTurnsOnTheDebugKeysAndTheUsageListsTheKeys) {
  EXPECT_FALSE(Read({}).debugKeys);
  EXPECT_FALSE(Read({"--windowed"}).debugKeys);
  CommandLine debug = Read({"--debug", "--windowed"});
  EXPECT_EQ(debug.verdict, V::Play);
  EXPECT_TRUE(debug.debugKeys);
  EXPECT_EQ(debug.startAnswer, A::Windowed);
  EXPECT_STREQ(Read({"--debug=1"}).complaint, "option '--debug' takes no argument");
  const std::string usage = Written(WriteUsage);
  const size_t keys = usage.find("\nKeys");
  const size_t debugKeys = usage.find("\nWith --debug:\n");
  // Both headings must exist, since their positions bound the searches below.
  ASSERT_NE(keys, std::string::npos);
  ASSERT_NE(debugKeys, std::string::npos);
  for (const char* line : {"  Esc ", "  Q ", "  P ", "  F1 ", "  0 to 7 "}) {
    // The first match after the keys heading must lie before the debug heading, so a key listed
    // only under --debug fails.
    const size_t at = usage.find(std::string("\n") + line, keys);
    EXPECT_TRUE(at != std::string::npos && at < debugKeys) << line << " is not a player's key";
  }
  for (const char* line : {"  F, E, B ", "  J, R ", "  [, ] ", "  keypad + - "}) {
    EXPECT_NE(usage.find(std::string("\n") + line, debugKeys), std::string::npos) << line;
    // Equal positions mean that no earlier match exists. Two misses would be equal as well, which
    // is why the check above is needed.
    EXPECT_EQ(usage.find(std::string("\n") + line), usage.find(std::string("\n") + line, debugKeys))
        << line << " is listed among the player's keys";
  }
}

}  // namespace
