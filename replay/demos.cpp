#include "replay/demos.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/real_imports.h"
#include "app/shell.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "replay/demo_timing.h"
#include "replay/hall_replays.h"
#include "replay/recorded_lines.h"
#include "replay/script_runner.h"
#include "replay/script_text.h"

namespace {

// A demo larger than this is no demo of ours: an hour of play is about 4 MB.
constexpr size_t kLargestDemoBytes = 64u * 1024u * 1024u;
constexpr int kResourceNameCapacity = 64;
constexpr double kMicrosecondsPerSecond = 1e6;
constexpr const char* kDemoResourcePrefix = "DEMO_";

// ---- Reading the demo whole, before the game starts

// A demo's name as its messages show it.
ShownText NameOf(const char* demo) {
  return Shown(demo);
}

struct DemoText {
  const char* bytes;
  size_t size;
  char* owned;  // the copy read from a file, or null for a demo inside the game
};

// A name without a slash may be one of the game's own demos.
bool FindOwnDemo(const char* demo, DemoText* text) {
  if (strchr(demo, '/') != nullptr) return false;
  char resource[kResourceNameCapacity];
  int length = snprintf(resource, sizeof resource, "%s%s", kDemoResourcePrefix, demo);
  if (length < 0 || static_cast<size_t>(length) >= sizeof resource) return false;
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!FindRawResource(resource, &data, &size)) return false;
  *text = {reinterpret_cast<const char*>(data), size, nullptr};
  return true;
}

bool ReadDemoFile(const char* path, DemoText* text) {
  FILE* in = fopen(path, "rb");
  if (in == nullptr) {
    fprintf(stderr, "vorplen: cannot open the demo %s: %s\n", NameOf(path).text, strerror(errno));
    return false;
  }
  char* bytes = new char[kLargestDemoBytes + 1];
  size_t size = fread(bytes, 1, kLargestDemoBytes + 1, in);
  bool unreadable = ferror(in) != 0;
  int reason = errno;
  fclose(in);
  if (unreadable || size > kLargestDemoBytes) {
    fprintf(stderr, "vorplen: cannot read the demo %s: %s\n", NameOf(path).text,
            unreadable ? strerror(reason) : "it is larger than 64 MB");
    delete[] bytes;
    return false;
  }
  *text = {bytes, size, bytes};
  return true;
}

bool Refuse(const char* demo, const char* reason) {
  char shown[kScriptReasonSize * kEscapedByteWidth];
  EscapeBytes(reason, kScriptReasonSize, shown, sizeof shown);
  fprintf(stderr, "vorplen: %s is not a demo: %s\n", NameOf(demo).text, shown);
  return false;
}

// Where a check of a demo's lines stands.
struct DemoCheck {
  bool ownDemo;      // one of the game's own, built with it and played as it is
  bool commandSeen;  // a line with a command came
  bool framesSeen;   // a frame came
  ScriptError error;
};

// One line of the demo, after those before it: a line a recording holds, a file's first
// naming the game that made it, the start-up answer before the frames.
bool CheckDemoLine(const ScriptLine& line, DemoCheck& check) {
  RecordedStep step = RecordedStep::Anything;
  if (!CheckRecordedLine(line, &step, check.error)) return false;
  if (line.wordCount == 0) return true;
  bool first = !check.commandSeen;
  check.commandSeen = true;
  if (first && !check.ownDemo && step != RecordedStep::Maker) {
    return Fail(check.error, "a recording starts by naming the game that made it (%s)",
                kRecordedByCommand);
  }
  if (!first && step == RecordedStep::Maker) {
    return Fail(check.error, "the game that made a recording is named on its first line");
  }
  if (check.framesSeen && step == RecordedStep::Answer) {
    return Fail(check.error, "the start-up question is answered before the first frame");
  }
  if (step == RecordedStep::Frames) check.framesSeen = true;
  return true;
}

// Every line must be one a recording holds: text without NUL bytes, within a line's
// length, each a command the recorder writes with arguments it could have written; and
// the demo must have frames. Nothing of it runs before all of it is read.
bool IsRecording(const char* demo, const DemoText& text, bool ownDemo) {
  if (text.size == 0) return Refuse(demo, "it is empty");
  if (memchr(text.bytes, '\0', text.size) != nullptr) return Refuse(demo, "it holds NUL bytes");
  static char copy[kScriptLineCapacity];
  static ScriptLine line;
  static DemoCheck check;
  check = DemoCheck{};
  check.ownDemo = ownDemo;
  BeginRecordedCheck();
  int lineNumber = 0;
  char reason[kScriptReasonSize + kScriptReasonSize / 4];
  for (size_t start = 0; start < text.size;) {
    const char* end = static_cast<const char*>(memchr(text.bytes + start, '\n', text.size - start));
    size_t length =
        end != nullptr ? static_cast<size_t>(end - (text.bytes + start)) : text.size - start;
    ++lineNumber;
    bool ok = length < sizeof copy - 1;
    if (!ok) {
      Fail(check.error, "the line is longer than %d characters", kScriptLineCapacity - 2);
    } else {
      memcpy(copy, text.bytes + start, length);
      copy[length] = '\0';
      ok = SplitLine(copy, line, check.error) && CheckDemoLine(line, check);
    }
    if (!ok) {
      snprintf(reason, sizeof reason, "line %d: %s", lineNumber, check.error.reason);
      return Refuse(demo, reason);
    }
    start += length + 1;
  }
  if (!check.framesSeen) return Refuse(demo, "it has no frames");
  return true;
}

// ---- Timing the frames and ticks

DemoTiming timing;

struct FrameClock {
  int64_t frequency;
  int64_t frameStart;    // real counts: when the frame's game work began
  int64_t lastFrameEnd;  // real counts: when the frame before it was presented
  bool timing;           // lastFrameEnd holds a frame's end
  double tickMark;       // the game's last tick as the frame began
  GameImports imports;   // the game's own, with the drawing timed
};
FrameClock frameClock;

double MicrosecondsBetween(int64_t from, int64_t to) {
  return static_cast<double>(to - from) * kMicrosecondsPerSecond /
         static_cast<double>(frameClock.frequency);
}

void TimeFrameBegan(const Game& game) {
  frameClock.frameStart = ReadRealClockCounter();
  if (!frameClock.timing) frameClock.lastFrameEnd = frameClock.frameStart;
  frameClock.timing = true;
  frameClock.tickMark = game.clock.lastTickTime;
}

void TimeFrameEnded(const Game&) {
  int64_t end = ReadRealClockCounter();
  NoteFrameTime(timing, MicrosecondsBetween(frameClock.lastFrameEnd, end));
  frameClock.lastFrameEnd = end;
}

// A frame that ran a tick moved the tick schedule; everything it did before the
// background moves for the drawing is the tick's time.
void TimeTickBeforeDrawing(const Game& game) {
  if (game.clock.lastTickTime != frameClock.tickMark) {
    NoteTickTime(timing, MicrosecondsBetween(frameClock.frameStart, ReadRealClockCounter()));
  }
  RealImports().moveBackground(game);
}

const ShellWatch kTimingWatch = {
    .eventArrived = nullptr,
    .playShapeSet = nullptr,
    .shownChanged = nullptr,
    .frameBegan = TimeFrameBegan,
    .frameEnded = TimeFrameEnded,
};

void StartTiming(Game& game) {
  ResetDemoTiming(timing);
  frameClock.frequency = ReadRealClockFrequency();
  if (frameClock.frequency <= 0) frameClock.frequency = 1;
  frameClock.timing = false;
  frameClock.imports = *game.imports;
  frameClock.imports.moveBackground = TimeTickBeforeDrawing;
  game.imports = &frameClock.imports;
  shellWatch = &kTimingWatch;
}

void StopTiming(Game& game) {
  shellWatch = nullptr;
  game.imports = &RealImports();
}

// ---- Playing it

int PlayDemoText(const char* demo, const DemoText& text, ScriptUse use) {
  int exitCode = kScriptExitDone;
  if (!StartScriptedGame(use, &exitCode)) return exitCode;
  bool timed = use == ScriptUse::TimedDemo;
  if (timed) StartTiming(*theGame);
  exitCode = RunDemoLines(demo, text.bytes, text.size);
  if (timed) StopTiming(*theGame);
  EndScriptedGame();
  if (exitCode != kScriptExitDone) return kDemoExitFailed;
  if (timed) WriteTimedemoLine(stdout, NameOf(demo).text, SummariseDemoTiming(timing));
  return kScriptExitDone;
}

}  // namespace

bool FindGameDemo(const char* name, const char** bytes, size_t* size) {
  DemoText text = {};
  if (!FindOwnDemo(name, &text)) return false;
  *bytes = text.bytes;
  *size = text.size;
  return true;
}

bool CheckDemoText(const char* demo, const char* bytes, size_t size, bool ownDemo) {
  return IsRecording(demo, DemoText{bytes, size, nullptr}, ownDemo);
}

int RunDemoLines(const char* demo, const char* bytes, size_t size) {
  FILE* in = fmemopen(const_cast<char*>(bytes), size, "r");
  if (in == nullptr) {
    fprintf(stderr, "vorplen: cannot read the demo %s: %s\n", NameOf(demo).text, strerror(errno));
    return kDemoExitFailed;
  }
  int exitCode = RunScript(in, NameOf(demo).text, RunRecordedLine);
  fclose(in);
  return exitCode;
}

int RunDemo(const char* demo, ScriptUse use) {
  DemoText text = {};
  PathText hallPath{};
  HallDemoLookup hall = FindHallDemo(demo, hallPath);
  if (hall == HallDemoLookup::Refused) return kDemoExitFailed;
  bool ownDemo = hall == HallDemoLookup::NotHall && FindOwnDemo(demo, &text);
  const char* file = hall == HallDemoLookup::Found ? hallPath.text : demo;
  if (hall == HallDemoLookup::Found) QuickenDemoOpening();
  if (!ownDemo && !ReadDemoFile(file, &text)) return kDemoExitFailed;
  int exitCode = kDemoExitFailed;
  if (IsRecording(demo, text, ownDemo)) exitCode = PlayDemoText(demo, text, use);
  delete[] text.owned;
  return exitCode;
}
