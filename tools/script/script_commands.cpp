#include "tools/script/script_commands.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "app/shell.h"
#include "game/game.h"
#include "platform/gamepad.h"
#include "platform/window.h"
#include "render/layout_log.h"
#include "replay/recorded_lines.h"
#include "replay/recorder.h"
#include "replay/scratch_files.h"
#include "tools/script/game_fields.h"
#include "tools/script/game_operations.h"
#include "tools/script/layout_report.h"
#include "tools/script/no_pixels.h"
#include "tools/script/observable_report.h"
#include "tools/script/screenshot.h"
#include "tools/script/state_report.h"
#include "tools/script/value_kinds.h"

namespace {

// The largest window edge `resize` takes: what a window system may hand the game (which
// shapes its view as one of at most kLargestPlayEdge pixels).
constexpr int64_t kLargestWindowEdge = 32767;
constexpr int64_t kTickStepMs = 51;  // `ticks`: just past the tick interval
constexpr int64_t kMostRepeats = 1000000;
constexpr double kLowestRefreshHz = 1.0;
constexpr double kHighestRefreshHz = 1000.0;

struct Session {
  bool noPixels = false;  // --no-pixels: GL makes no pixels, the shatter reads none
  int reports = 0;        // `report`s written so far
};
Session session;

ScriptOutcome Result(bool ok) {
  return ok ? ScriptOutcome::Continue : ScriptOutcome::BadLine;
}

bool ReadRepeats(const ScriptLine& line, int word, int64_t* count, ScriptError& error) {
  *count = 1;
  if (line.wordCount <= word) return true;
  return ParseInteger(line.words[word], 0, kMostRepeats, count, error);
}

ScriptOutcome PressKey(const char* name, ScriptError& error) {
  ScriptOutcome outcome = SendScriptKey(name, true, error);
  if (outcome != ScriptOutcome::Continue) return outcome;
  return SendScriptKey(name, false, error);
}

// ---- Commands

ScriptOutcome DoFullscreen(const ScriptLine& line, ScriptError& error) {
  bool fullscreen = false;
  if (!ParseFlag(line.words[1], &fullscreen, error)) return ScriptOutcome::BadLine;
  return AnswerStartQuestion(fullscreen, error);
}

// `keep environment`: the kept files are the player's, where vorplen keeps them.
ScriptOutcome DoKeep(const ScriptLine& line, ScriptError& error) {
  if (strcmp(line.words[1], "environment") != 0) {
    Fail(error, "'%s' is not a place to keep files in (environment)", Shown(line.words[1]).text);
    return ScriptOutcome::BadLine;
  }
  if (ScriptFramesRun()) {
    Fail(error, "the kept files are chosen before the first frame");
    return ScriptOutcome::BadLine;
  }
  KeepFilesFromEnvironment(*theGame);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoFrame(const ScriptLine& line, ScriptError& error) {
  int64_t count = 0;
  if (!ReadRepeats(line, 1, &count, error)) return ScriptOutcome::BadLine;
  return RunScriptFrames(count, 0, error);
}

ScriptOutcome DoAdvance(const ScriptLine& line, ScriptError& error) {
  int64_t stepMs = 0;
  int64_t count = 0;
  if (!ParseMilliseconds(line.words[1], &stepMs, error)) return ScriptOutcome::BadLine;
  if (!ReadRepeats(line, 2, &count, error)) return ScriptOutcome::BadLine;
  return RunScriptFrames(count, stepMs, error);
}

ScriptOutcome DoTicks(const ScriptLine& line, ScriptError& error) {
  int64_t count = 0;
  if (!ParseInteger(line.words[1], 0, kMostRepeats, &count, error)) return ScriptOutcome::BadLine;
  return RunScriptFrames(count, kTickStepMs, error);
}

// Frames one refresh of a display apart: frame k of the run at k refreshes after its
// start, on the whole milliseconds a real clock would read.
ScriptOutcome DoRefresh(const ScriptLine& line, ScriptError& error) {
  double hz = 0.0;
  int64_t count = 0;
  if (!ParseNumber(line.words[1], &hz, error)) return ScriptOutcome::BadLine;
  if (hz < kLowestRefreshHz || hz > kHighestRefreshHz) {
    Fail(error, "%s Hz is outside %.0f..%.0f", Shown(line.words[1]).text, kLowestRefreshHz,
         kHighestRefreshHz);
    return ScriptOutcome::BadLine;
  }
  if (!ReadRepeats(line, 2, &count, error)) return ScriptOutcome::BadLine;
  int64_t startMs = ScriptClock();
  for (int64_t k = 1; k <= count; ++k) {
    int64_t at =
        startMs + static_cast<int64_t>(static_cast<double>(k) * kMillisecondsPerSecond / hz);
    if (!SetScriptClock(at, error)) return ScriptOutcome::BadLine;
    ScriptOutcome outcome = RunScriptFrame();
    if (outcome != ScriptOutcome::Continue) return outcome;
  }
  return ScriptOutcome::Continue;
}

ScriptOutcome DoKey(const ScriptLine& line, ScriptError& error) {
  const char* action = line.words[2];
  if (strcmp(action, "press") == 0) return PressKey(line.words[1], error);
  bool down = strcmp(action, "down") == 0;
  if (!down && strcmp(action, "up") != 0) {
    Fail(error, "'%s' is not down, up or press", Shown(action).text);
    return ScriptOutcome::BadLine;
  }
  return SendScriptKey(line.words[1], down, error);
}

ScriptOutcome DoType(const ScriptLine& line, ScriptError& error) {
  for (const char* c = line.afterFirstWord; *c != '\0'; ++c) {
    char name[2] = {*c, '\0'};
    const char* keyName = name;
    if (*c == ' ') keyName = "SPACE";
    if (*c == '[') keyName = "LBRACKET";
    if (*c == ']') keyName = "RBRACKET";
    if (keyName == name && !isalnum(static_cast<unsigned char>(*c))) {
      Fail(error, "no key types '%s'", Shown(name).text);
      return ScriptOutcome::BadLine;
    }
    ScriptOutcome outcome = PressKey(keyName, error);
    if (outcome != ScriptOutcome::Continue) return outcome;
  }
  return ScriptOutcome::Continue;
}

// `resize W H`: the game's window as the game takes it, W x H pixels (kept within
// 1..kLargestPlayEdge, as the shell keeps a real window's); the window's own pixels
// stay as they are.
ScriptOutcome DoResize(const ScriptLine& line, ScriptError& error) {
  int64_t width = 0;
  int64_t height = 0;
  if (!ParseInteger(line.words[1], 0, kLargestWindowEdge, &width, error) ||
      !ParseInteger(line.words[2], 0, kLargestWindowEdge, &height, error)) {
    return ScriptOutcome::BadLine;
  }
  return ShapeScriptView(static_cast<int>(width), static_cast<int>(height));
}

// `pad plug`, `pad unplug`: a virtual gamepad comes and goes; `pad plug unknown` plugs
// in a joystick the platform knows no layout of, which plays on the default mapping.
// Each gamepad plugged in gets the next number from 1; `pad N unplug` unplugs number N
// (`pad unplug` number 1). `pad [N] BUTTON down|up` presses and lets go of a button,
// `pad [N] AXIS VALUE` moves an axis (-1 to 1), of gamepad N (else number 1), each named
// as the platform names them ("a", "start", "dpdown", "leftx", "righttrigger") or by
// number ("b0", "a1", "h0.4": hat 0's down).
ScriptOutcome DoPad(const ScriptLine& line, ScriptError& error) {
  int first = 1;
  int64_t number = 1;
  if (line.wordCount > 2 && line.words[1][0] >= '0' && line.words[1][0] <= '9') {
    if (!ParseInteger(line.words[1], 1, kVirtualPadCount, &number, error)) {
      return ScriptOutcome::BadLine;
    }
    first = 2;
  }
  const char* what = line.words[first];
  int pad = static_cast<int>(number);
  if (strcmp(what, "plug") == 0 && first == 1) {
    bool known = line.wordCount == 2;
    if (!known && strcmp(line.words[2], "unknown") != 0) {
      Fail(error, "'%s' is not a kind of gamepad to plug in (unknown)", Shown(line.words[2]).text);
      return ScriptOutcome::BadLine;
    }
    return PlugScriptPad(known, error);
  }
  if (strcmp(what, "unplug") == 0 && line.wordCount == first + 1) {
    return UnplugScriptPad(pad, error);
  }
  if (line.wordCount != first + 2) {
    Fail(error, "'%s' is neither plug, unplug, a button and down or up, nor an axis and a value",
         Shown(what).text);
    return ScriptOutcome::BadLine;
  }
  const char* value = line.words[first + 1];
  if (strcmp(value, "down") == 0 || strcmp(value, "up") == 0) {
    return PressScriptPad(pad, what, strcmp(value, "down") == 0, error);
  }
  float position = 0.0f;
  if (!ParseFloat(value, &position, error)) return ScriptOutcome::BadLine;
  return MoveScriptPadAxis(pad, what, position, error);
}

// `focus lost`, `focus gained`: the window loses or gets back the keyboard.
ScriptOutcome DoFocus(const ScriptLine& line, ScriptError& error) {
  bool lost = strcmp(line.words[1], "lost") == 0;
  if (!lost && strcmp(line.words[1], "gained") != 0) {
    Fail(error, "'%s' is neither lost nor gained", Shown(line.words[1]).text);
    return ScriptOutcome::BadLine;
  }
  return SetScriptFocus(!lost);
}

ScriptOutcome DoDump(const ScriptLine&, ScriptError&) {
  DumpState(stdout, *theGame,
            {theGlWindow->fullscreen, theGlWindow->pixelWidth, theGlWindow->pixelHeight});
  return ScriptOutcome::Continue;
}

ScriptOutcome DoSounds(const ScriptLine&, ScriptError&) {
  DumpSounds(stdout, *theGame);
  return ScriptOutcome::Continue;
}

// `layout`: the boxes the last frame drew, as it drew them (tools/script/layout_report.h).
ScriptOutcome DoLayout(const ScriptLine&, ScriptError&) {
  WriteLayout(stdout);
  return ScriptOutcome::Continue;
}

// `report`: what a player can observe, a few lines of text (tools/script/observable_report.h).
ScriptOutcome DoReport(const ScriptLine&, ScriptError&) {
  session.reports += 1;
  WriteObservableReport(stdout, *theGame, session.reports);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoScreenshot(const ScriptLine& line, ScriptError& error) {
  if (session.noPixels) {
    Fail(error, "a run without pixels (--no-pixels) has no picture to write");
    return ScriptOutcome::BadLine;
  }
  WindowGeometry geometry = QueryWindowGeometry(theGlWindow->windowHandle);
  return Result(WriteScreenshot(TextAfterWords(line, 0), geometry.drawableWidth,
                                geometry.drawableHeight, error));
}

ScriptOutcome DoSet(const ScriptLine& line, ScriptError& error) {
  const GameField* field = FindGameField(line.words[1]);
  if (field == nullptr) {
    Fail(error, "the game has no field '%s'", Shown(line.words[1]).text);
    return ScriptOutcome::BadLine;
  }
  return Result(field->set(*theGame, TextAfterWords(line, 1), error));
}

ScriptOutcome DoSpawn(const ScriptLine& line, ScriptError& error) {
  constexpr ValueKind kPlaceAndSpeed[] = {ValueKind::PositionX, ValueKind::PositionY,
                                          ValueKind::SpeedX, ValueKind::SpeedY};
  int32_t classId = 0;
  double position[4] = {};
  if (!ParseClass(line.words[1], &classId, error)) return ScriptOutcome::BadLine;
  for (int i = 0; i < 4; ++i) {
    if (!ReadRealValue(*theGame, line.words[2 + i], kPlaceAndSpeed[i], &position[i], error)) {
      return ScriptOutcome::BadLine;
    }
  }
  int32_t frameCount = spriteClasses[classId].frameCount;
  int64_t frame = 0;
  if (line.wordCount > 6 &&
      !ParseInteger(line.words[6], 0, frameCount > 0 ? frameCount - 1 : 0, &frame, error)) {
    return ScriptOutcome::BadLine;
  }
  Sprite* sprite = SpawnSprite(*theGame, classId, static_cast<float>(position[0]),
                               static_cast<float>(position[1]), static_cast<float>(position[2]),
                               static_cast<float>(position[3]), static_cast<int32_t>(frame));
  printf("%d\n", SlotOf(*theGame, sprite));
  fflush(stdout);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoSprite(const ScriptLine& line, ScriptError& error) {
  int32_t slot = 0;
  if (!ParseSlot(line.words[1], &slot, error)) return ScriptOutcome::BadLine;
  const SpriteField* field = FindSpriteField(line.words[2]);
  if (field == nullptr) {
    Fail(error, "a sprite has no field '%s'", Shown(line.words[2]).text);
    return ScriptOutcome::BadLine;
  }
  return Result(field->set(*theGame, theGame->pool.sprites[slot], TextAfterWords(line, 2), error));
}

ScriptOutcome DoCall(const ScriptLine& line, ScriptError& error) {
  const GameOperation* operation = FindGameOperation(line.words[1]);
  if (operation == nullptr) {
    Fail(error, "the game has no operation '%s' to call", Shown(line.words[1]).text);
    return ScriptOutcome::BadLine;
  }
  int given = line.wordCount - 2;
  if (given != operation->argumentCount) {
    Fail(error, "%s takes %d arguments, not %d", operation->name, operation->argumentCount, given);
    return ScriptOutcome::BadLine;
  }
  ScriptOutcome outcome = Result(operation->run(*theGame, &line.words[2], operation->kinds, error));
  fflush(stdout);
  return outcome;
}

// `record FILE`: from here on the game is recorded into FILE as a script that replays
// it; what the script itself does to the game (set, call, spawn, ...) is carried over
// as it is, and its dumps and sound lists are asked for again at the same places.
ScriptOutcome DoRecord(const ScriptLine& line, ScriptError& error) {
  if (ScriptWindowOpen() || ScriptFramesRun() || Recording()) {
    Fail(error, "a recording starts once, before the game's window is made");
    return ScriptOutcome::BadLine;
  }
  char complaint[kRecordingComplaintSize];
  if (!OpenRecording(TextAfterWords(line, 0), complaint)) {
    Fail(error, "%s", complaint);
    return ScriptOutcome::BadLine;
  }
  BeginRecording(*theGame, fullscreenRequest);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoCheck(const ScriptLine&, ScriptError& error) {
  return CheckInvariants(*theGame, error) ? ScriptOutcome::Continue : ScriptOutcome::CheckFailed;
}

// A line as a recording holds it, done as a demo does it.
ScriptOutcome AsRecorded(const ScriptLine& line, ScriptError& error) {
  return RunRecordedLine(line, error);
}

struct Command {
  const char* name;
  int leastArguments;
  int mostArguments;  // -1: any number (the text commands)
  bool needsWindow;   // the game's window is opened first
  bool copied;        // a recording carries the line as it is; the others reach it
                      // through the events and frames they make, or not at all
  ScriptOutcome (*run)(const ScriptLine& line, ScriptError& error);
};

constexpr int kAnyNumber = -1;

constexpr Command kCommands[] = {
    {"recorded-by", 3, 3, false, false, AsRecorded},
    {"seed", 1, 1, false, true, AsRecorded},
    {"carry", 2, 2, false, true, AsRecorded},
    {"fullscreen", 1, 1, false, true, DoFullscreen},
    {"keep", 1, 1, false, false, DoKeep},
    {"now", 1, 1, false, false, AsRecorded},
    {"frame", 0, 1, true, false, DoFrame},
    {"advance", 1, 2, true, false, DoAdvance},
    {"ticks", 1, 1, true, false, DoTicks},
    {"refresh", 1, 2, true, false, DoRefresh},
    {"key", 2, 2, true, false, DoKey},
    {"type", 1, kAnyNumber, true, false, DoType},
    {"resize", 2, 2, true, false, DoResize},
    {"minimise", 0, 0, true, false, AsRecorded},
    {"restore", 0, 0, true, false, AsRecorded},
    {"close", 0, 0, true, false, AsRecorded},
    {"pad", 1, 3, true, false, DoPad},
    {"focus", 1, 1, true, false, DoFocus},
    {"dump", 0, 0, true, true, DoDump},
    {"sounds", 0, 0, true, true, DoSounds},
    {"report", 0, 0, true, true, DoReport},
    {"layout", 0, 0, true, true, DoLayout},
    {"screenshot", 1, kAnyNumber, true, false, DoScreenshot},
    {"set", 1, kAnyNumber, true, true, DoSet},
    {"spawn", 5, 6, true, true, DoSpawn},
    {"sprite", 3, 3, true, true, DoSprite},
    {"call", 1, kScriptMaxWords - 1, true, true, DoCall},
    {"check", 0, 0, true, true, DoCheck},
    {"record", 1, kAnyNumber, false, false, DoRecord},
};

// Each window of a run without pixels is set to discard them.
bool DiscardEachWindowsPixels() {
  return DiscardPixels();
}

}  // namespace

void RunWithoutPixels() {
  session.noPixels = true;
  StartNoRasterizerThreads();
  CheckEachScriptWindow(DiscardEachWindowsPixels);
}

bool StartScript(int* exitCode) {
  // A script may ask where the frames put their boxes; a demo never does.
  KeepLayoutLog(true);
  if (!StartScriptedGame(ScriptUse::Script, exitCode)) return false;
  if (session.noPixels) ReadNoPixels(*theGame);
  return true;
}

bool IsScriptCommand(const char* name) {
  for (const Command& command : kCommands) {
    if (strcmp(command.name, name) == 0) return true;
  }
  return false;
}

ScriptOutcome RunScriptLine(const ScriptLine& line, ScriptError& error) {
  if (line.wordCount == 0) return ScriptOutcome::Continue;
  const char* name = line.words[0];
  for (const Command& command : kCommands) {
    if (strcmp(command.name, name) != 0) continue;
    int given = line.wordCount - 1;
    if (given < command.leastArguments ||
        (command.mostArguments != kAnyNumber && given > command.mostArguments)) {
      Fail(error, "%s takes %d to %d arguments, not %d", name, command.leastArguments,
           command.mostArguments == kAnyNumber ? kScriptMaxWords - 1 : command.mostArguments,
           given);
      return ScriptOutcome::BadLine;
    }
    // A setting a recording holds is taken before the window opens, as a replay of the
    // recording takes it, so that what a script records replays in the same order.
    bool recordedSetting = command.run == DoSet && IsRecordedSetting(line.words[1]);
    if (command.needsWindow && !recordedSetting) {
      ScriptOutcome outcome = EnsureScriptWindow();
      if (outcome != ScriptOutcome::Continue) return outcome;
    }
    ScriptOutcome outcome = command.run(line, error);
    if (outcome == ScriptOutcome::Continue && command.copied) RecordScriptLine(line.text);
    return outcome;
  }
  Fail(error, "unknown command '%s'", Shown(name).text);
  return ScriptOutcome::BadLine;
}
