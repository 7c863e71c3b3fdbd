#include "replay/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/shell.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/key_names.h"
#include "game/keys.h"
#include "game/pad_names.h"
#include "game/random.h"
#include "platform/events.h"
#include "platform/gamepad.h"
#include "replay/carried_state.h"
#include "replay/fingerprint.h"
#include "replay/script_keys.h"
#include "vorplen/version.h"

namespace {

// The buffer goes to its place once it holds this much, or after this many frames.
constexpr size_t kFlushAtBytes = kRecordingBufferBytes * 3 / 4;
constexpr int kFlushEveryFrames = 64;
// The longest line the recording writes itself (a copied script line is cut to fit).
constexpr size_t kLongestLine = 1100;
constexpr int64_t kWholeMilliseconds = 1000;
constexpr mode_t kRecordingMode = 0644;

enum class Place { None, File, Memory };

struct Recorder {
  Place place = Place::None;
  int file = -1;
  char* memory = nullptr;  // a memory recording's bytes, and how many it may hold
  size_t memoryCapacity = 0;
  size_t memoryUsed = 0;
  bool overflowed = false;  // a memory recording outgrew its capacity: the rest is not kept
  bool begun = false;
  bool failed = false;  // a write failed: the rest is not written
  char failure[kRecordingComplaintSize] = {};
  char path[kRecordingComplaintSize] = {};
  char buffer[kRecordingBufferBytes] = {};
  size_t used = 0;
  int framesSinceFlush = 0;
  int64_t clockMs = 0;                  // the script clock at the last frame written
  int64_t runStepMs = -1;               // frames waiting to be written: their step, or -1 for none
  int64_t runLength = 0;                //   and how many
  bool padUnknown[kPadSlotCount] = {};  // each slot's gamepad plays on the default mapping
  int32_t shapeWidth = 0;               // the play shape written last (0 x 0: none yet)
  int32_t shapeHeight = 0;
  char keyNames[kKeyCodeLimit][kScriptKeyNameCapacity] = {};
};
Recorder recorder;

void NoteFailure(const char* what) {
  if (recorder.failed) return;
  recorder.failed = true;
  int length = snprintf(recorder.failure, sizeof recorder.failure, "%s %s: %s", what, recorder.path,
                        strerror(errno));
  if (length < 0) snprintf(recorder.failure, sizeof recorder.failure, "%s", what);
}

void WriteToFile() {
  size_t done = 0;
  while (done < recorder.used && !recorder.failed) {
    ssize_t wrote = write(recorder.file, recorder.buffer + done, recorder.used - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      NoteFailure("could not write the recording");
      break;
    }
    done += static_cast<size_t>(wrote);
  }
}

// A memory recording keeps whole flushes only: one that does not fit ends it there, so
// what it holds always ends with a whole line.
void WriteToMemory() {
  if (recorder.overflowed) return;
  if (recorder.used > recorder.memoryCapacity - recorder.memoryUsed) {
    recorder.overflowed = true;
    return;
  }
  memcpy(recorder.memory + recorder.memoryUsed, recorder.buffer, recorder.used);
  recorder.memoryUsed += recorder.used;
}

// One bounded step of the buffer to its place (more only when the system takes part of
// a write).
void Flush() {
  if (recorder.place == Place::File) WriteToFile();
  if (recorder.place == Place::Memory) WriteToMemory();
  recorder.used = 0;
  recorder.framesSinceFlush = 0;
}

void Append(const char* text, size_t length) {
  if (recorder.place == Place::None) return;
  if (length > kLongestLine) length = kLongestLine;
  if (recorder.used + length + 1 > sizeof recorder.buffer) Flush();
  memcpy(recorder.buffer + recorder.used, text, length);
  recorder.used += length;
  recorder.buffer[recorder.used++] = '\n';
  if (recorder.used >= kFlushAtBytes) Flush();
}

void AppendFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
void AppendFormatted(const char* format, ...) {
  char line[kLongestLine + 1];
  va_list args;
  va_start(args, format);
  int length = vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (length < 0) return;
  Append(line, strlen(line));
}

// The frames of a run of equal steps go out as one `advance`, once the run ends.
void WriteWaitingFrames() {
  if (recorder.runStepMs < 0) return;
  long long step = recorder.runStepMs;
  if (recorder.runLength == 1) {
    AppendFormatted("advance %lld.%03lld", step / kWholeMilliseconds, step % kWholeMilliseconds);
  } else {
    AppendFormatted("advance %lld.%03lld %lld", step / kWholeMilliseconds,
                    step % kWholeMilliseconds, static_cast<long long>(recorder.runLength));
  }
  recorder.runStepMs = -1;
  recorder.runLength = 0;
}

void RecordKey(int key, bool down) {
  const char* state = down ? "down" : "up";
  if (key >= 0 && key < kKeyCodeLimit) {
    AppendFormatted("key %s %s", recorder.keyNames[key], state);
  } else {
    AppendFormatted("key %d %s", key, state);
  }
}

// A gamepad's slot is the number of the virtual gamepad that takes it in a replay: the
// replay plugs and unplugs them as the gamepads came and went, and both take the first
// one free.
int PadNumber(int pad) {
  return pad + 1;
}

void RecordPadInput(int pad, int input, bool down) {
  if (pad < 0 || pad >= kPadSlotCount || input < 0 || input >= kPadInputCount) return;
  const PadInputLine& line =
      recorder.padUnknown[pad] ? kUnknownPadLines[input] : kKnownPadLines[input];
  AppendFormatted("pad %d %s %s", PadNumber(pad), line.name, down ? line.pressed : line.released);
}

// A gamepad of no known layout is plugged in as one again.
void RecordPadPlugged(int pad) {
  if (pad < 0 || pad >= kPadSlotCount) return;
  recorder.padUnknown[pad] = GamepadHasDefaultButtons(pad);
  AppendFormatted("pad plug%s", recorder.padUnknown[pad] ? " unknown" : "");
}

// What the game takes from the shell's events, as the script command that gives it
// again. The full-screen toggle is not written: the F1 that posts it is. The window's
// own shape and showing are written as the shell hands them to the game
// (RecordPlayShape, RecordShown), and a watcher's quit never reaches a recording, nor
// does where the window stands or which displays the desktop has: the game plays alike
// on any of them.
void RecordEvent(const PlatformEvent& event) {
  switch (event.kind) {
    case PlatformEventKind::KeyDown:
    case PlatformEventKind::KeyUp:
      WriteWaitingFrames();
      RecordKey(event.key, event.kind == PlatformEventKind::KeyDown);
      break;
    case PlatformEventKind::FocusLost:
    case PlatformEventKind::FocusGained:
      WriteWaitingFrames();
      AppendFormatted("focus %s", event.kind == PlatformEventKind::FocusLost ? "lost" : "gained");
      break;
    case PlatformEventKind::PadDown:
    case PlatformEventKind::PadUp:
      WriteWaitingFrames();
      RecordPadInput(event.pad, event.key, event.kind == PlatformEventKind::PadDown);
      break;
    case PlatformEventKind::PadPlugged:
      WriteWaitingFrames();
      RecordPadPlugged(event.pad);
      break;
    case PlatformEventKind::PadUnplugged:
      WriteWaitingFrames();
      AppendFormatted("pad %d unplug", PadNumber(event.pad));
      break;
    case PlatformEventKind::CloseRequested:
      WriteWaitingFrames();
      AppendFormatted("close");
      break;
    case PlatformEventKind::Other:
    case PlatformEventKind::Quit:
    case PlatformEventKind::FullscreenToggle:
    case PlatformEventKind::Minimised:
    case PlatformEventKind::Restored:
    case PlatformEventKind::Resized:
    case PlatformEventKind::Moved:
    case PlatformEventKind::DisplaysChanged:
    case PlatformEventKind::WatcherQuit: break;
  }
}

// The shape the game's view took, as the game holds it, when it is a new one: a window
// made again in the other mode, or a resize to the same size, changes nothing.
void RecordPlayShape(const Game& game) {
  auto width = static_cast<int32_t>(game.view.viewportWidth);
  auto height = static_cast<int32_t>(game.view.viewportHeight);
  if (width == recorder.shapeWidth && height == recorder.shapeHeight) return;
  WriteWaitingFrames();
  AppendFormatted("resize %d %d", width, height);
  recorder.shapeWidth = width;
  recorder.shapeHeight = height;
}

void RecordShown(bool shown) {
  WriteWaitingFrames();
  AppendFormatted("%s", shown ? "restore" : "minimise");
}

// A frame at the game clock's reading: a step forward joins the run of its length; a
// clock set back (only a script does that) is written as it reads.
void RecordFrame(const Game& game) {
  int64_t clockMs = std::llround(game.clock.now * kMillisecondsPerSecond);
  int64_t step = clockMs - recorder.clockMs;
  if (step < 0) {
    WriteWaitingFrames();
    long long ms = clockMs;
    AppendFormatted("now %lld.%03lld", ms / kWholeMilliseconds, ms % kWholeMilliseconds);
    AppendFormatted("frame");
  } else if (step == recorder.runStepMs) {
    recorder.runLength += 1;
  } else {
    WriteWaitingFrames();
    recorder.runStepMs = step;
    recorder.runLength = 1;
  }
  recorder.clockMs = clockMs;
  recorder.framesSinceFlush += 1;
  if (recorder.framesSinceFlush >= kFlushEveryFrames) Flush();
}

const ShellWatch kRecorderWatch = {
    .eventArrived = RecordEvent,
    .playShapeSet = RecordPlayShape,
    .shownChanged = RecordShown,
    .frameBegan = RecordFrame,
    .frameEnded = nullptr,
};

// A control's keys as the settings file writes them: "Ctrl or Up".
void WriteBinding(int32_t action, const KeyBinding& binding) {
  char keys[kLongestLine] = {};
  size_t used = 0;
  for (int32_t key : binding.keys) {
    if (key == kNoKey) continue;
    const char* name = KeyName(key);
    if (name == nullptr) return;
    int wrote = snprintf(keys + used, sizeof keys - used, "%s%s", used > 0 ? " or " : "", name);
    if (wrote < 0) return;
    used += static_cast<size_t>(wrote);
  }
  if (used > 0) AppendFormatted("set bindings %s = %s", kControlRows[action].name, keys);
}

bool SameBinding(const KeyBinding& a, const KeyBinding& b) {
  for (int i = 0; i < kKeysPerAction; ++i) {
    if (a.keys[i] != b.keys[i]) return false;
  }
  return true;
}

// A control's gamepad inputs as the settings file names them: "B or right trigger".
void WritePadBinding(int32_t action, const PadBinding& binding) {
  char inputs[kLongestLine] = {};
  size_t used = 0;
  for (int32_t input : binding.inputs) {
    const char* name = PadInputName(input);
    if (name == nullptr) continue;
    int wrote = snprintf(inputs + used, sizeof inputs - used, "%s%s", used > 0 ? " or " : "", name);
    if (wrote < 0) return;
    used += static_cast<size_t>(wrote);
  }
  if (used > 0) AppendFormatted("set padBindings %s = %s", kControlRows[action].name, inputs);
}

bool SamePadBinding(const PadBinding& a, const PadBinding& b) {
  return memcmp(&a, &b, sizeof a) == 0;
}

// The settings that change the game, its look or its sound, where they are not a first
// start's; the debug keys, which a script has unless told otherwise; and an Esc that
// quits at once, as the game's oldest recordings had it.
void WriteSettings(const Game& game) {
  const Settings& settings = game.settings;
  Settings first = DefaultSettings();
  if (!game.screen.debugKeys) AppendFormatted("set debugKeys false");
  if (game.screen.escapeQuits) AppendFormatted("set escapeQuits true");
  if (settings.volume != first.volume) AppendFormatted("set volume %d", settings.volume);
  if (settings.smoothMotion != first.smoothMotion) {
    AppendFormatted("set smoothMotion %s",
                    settings.smoothMotion == kSmoothMotionOn ? "true" : "false");
  }
  if (settings.stereo != first.stereo) {
    AppendFormatted("set stereo %s", settings.stereo == kStereoOn ? "true" : "false");
  }
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    if (!SameBinding(settings.bindings[action], first.bindings[action])) {
      WriteBinding(action, settings.bindings[action]);
    }
    if (!SamePadBinding(settings.padBindings[action], first.padBindings[action])) {
      WritePadBinding(action, settings.padBindings[action]);
    }
  }
}

void StartAfresh(Place place) {
  recorder.place = place;
  recorder.failed = false;
  recorder.overflowed = false;
  recorder.used = 0;
  recorder.framesSinceFlush = 0;
  recorder.runStepMs = -1;
  recorder.runLength = 0;
  recorder.shapeWidth = 0;
  recorder.shapeHeight = 0;
}

}  // namespace

bool OpenRecording(const char* path, char (&complaint)[kRecordingComplaintSize]) {
  recorder.file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kRecordingMode);
  if (recorder.file < 0) {
    snprintf(complaint, sizeof complaint, "cannot make the recording %s: %s", path,
             strerror(errno));
    return false;
  }
  snprintf(recorder.path, sizeof recorder.path, "%s", path);
  recorder.memory = nullptr;
  StartAfresh(Place::File);
  complaint[0] = '\0';
  return true;
}

void OpenMemoryRecording(char* memory, size_t capacity) {
  recorder.memory = memory;
  recorder.memoryCapacity = capacity;
  recorder.memoryUsed = 0;
  snprintf(recorder.path, sizeof recorder.path, "%s", "in memory");
  StartAfresh(Place::Memory);
}

void BeginRecording(const Game& game, bool fullscreen) {
  if (recorder.place == Place::None || recorder.begun) return;
  for (int key = 0; key < kKeyCodeLimit; ++key) ScriptKeyName(key, recorder.keyNames[key]);
  AppendFormatted("# vorplen %s: a recorded game (vorplen --playdemo FILE shows it)",
                  kVorplenVersion);
  AppendFormatted("recorded-by vorplen %s %016" PRIx64, kVorplenVersion, SimulationFingerprint());
  AppendFormatted("seed %u", game.random.State());
  // The settings before the answer: a replay takes them before its window opens, as the
  // game took them from its file, and records them again in the same place.
  WriteSettings(game);
  AppendFormatted("fullscreen %s", fullscreen ? "yes" : "no");
  recorder.clockMs = std::llround(game.clock.now * kMillisecondsPerSecond);
  recorder.begun = true;
  shellWatch = &kRecorderWatch;
}

namespace {

// How late after its tick is due each frame of a recording's opening comes.
constexpr int64_t kPrologueLateMs = 1;

void WriteClock(const char* command, int64_t ms) {
  long long value = ms;
  AppendFormatted("%s %lld.%03lld", command, value / kWholeMilliseconds,
                  value % kWholeMilliseconds);
}

void WriteConnectedPads(const Game& game) {
  for (int32_t pad = 0; pad < kPadSlotCount; ++pad) {
    const PadSlot& slot = game.pad.Slot(pad);
    if (!slot.connected) continue;
    recorder.padUnknown[pad] = slot.defaultButtons;
    AppendFormatted("pad plug%s", slot.defaultButtons ? " unknown" : "");
  }
}

}  // namespace

// A fresh game's first frame plays the intro. Its next frame ticks, and the frames
// after it come a millisecond after each tick is due, so that each ticks on the
// schedule: the attract page's ticks go up to where the game's stood, and the last of
// them stands where the game's last tick stood, so the game that starts next has the
// same tick schedule and count.
int64_t GamePrologueFirstTickMs(const GameStart& start) {
  int64_t ticks = start.attractTicks > 0 ? start.attractTicks : 1;
  return start.lastTickMs - kTickMilliseconds * (ticks - 1);
}

void BeginGameRecording(const Game& game, const GameStart& start) {
  if (recorder.place == Place::None || recorder.begun) return;
  for (int key = 0; key < kKeyCodeLimit; ++key) ScriptKeyName(key, recorder.keyNames[key]);
  AppendFormatted("# vorplen %s: a game of the Hall of Gromble (vorplen --playdemo FILE shows it)",
                  kVorplenVersion);
  AppendFormatted("recorded-by vorplen %s %016" PRIx64, kVorplenVersion, SimulationFingerprint());
  WriteSettings(game);
  AppendFormatted("fullscreen no");
  RecordPlayShape(game);
  WriteConnectedPads(game);
  AppendFormatted("frame");
  int64_t firstTickMs = GamePrologueFirstTickMs(start);
  WriteClock("now", firstTickMs);
  AppendFormatted("frame");
  recorder.clockMs = start.lastTickMs;
  if (start.attractTicks > 1) {
    WriteClock("now", firstTickMs + kTickMilliseconds + kPrologueLateMs);
    AppendFormatted("frame");
    if (start.attractTicks > 2) {
      AppendFormatted("advance 0.%03lld %u", static_cast<long long>(kTickMilliseconds),
                      start.attractTicks - 2);
    }
    recorder.clockMs = start.lastTickMs + kPrologueLateMs;
  }
  AppendFormatted("seed %u", start.randomState);
  for (const CarriedValue& carried : kCarriedValues) {
    AppendFormatted("carry %s %lld", carried.name, static_cast<long long>(carried.read(game)));
  }
  recorder.begun = true;
}

const ShellWatch& RecorderWatch() {
  return kRecorderWatch;
}

void RecordScriptLine(const char* text) {
  if (!recorder.begun) return;
  WriteWaitingFrames();
  Append(text, strlen(text));
}

bool Recording() {
  return recorder.begun;
}

size_t MemoryRecordingSize() {
  return recorder.memory != nullptr ? recorder.memoryUsed : 0;
}

bool MemoryRecordingOverflowed() {
  return recorder.memory != nullptr && recorder.overflowed;
}

bool FinishRecording(char (&complaint)[kRecordingComplaintSize]) {
  complaint[0] = '\0';
  if (recorder.place == Place::None) return true;
  if (shellWatch == &kRecorderWatch) shellWatch = nullptr;
  WriteWaitingFrames();
  Flush();
  if (recorder.place == Place::File) {
    if (!recorder.failed && fsync(recorder.file) != 0 && errno != EINVAL) {
      NoteFailure("could not flush the recording");
    }
    if (close(recorder.file) != 0 && !recorder.failed) {
      NoteFailure("could not close the recording");
    }
    recorder.file = -1;
  }
  bool overflowed = recorder.place == Place::Memory && recorder.overflowed;
  recorder.place = Place::None;
  recorder.begun = false;
  if (overflowed) {
    snprintf(complaint, sizeof complaint, "the recording outgrew its %zu bytes of memory",
             recorder.memoryCapacity);
    return false;
  }
  if (!recorder.failed) return true;
  snprintf(complaint, sizeof complaint, "%s", recorder.failure);
  return false;
}
