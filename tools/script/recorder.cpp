#include "tools/script/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
#include "game/random.h"
#include "platform/events.h"
#include "tools/script/script_keys.h"
#include "vorplen/version.h"

namespace {

// The buffer goes to the file once it holds this much, or after this many frames.
constexpr size_t kFlushAtBytes = kRecordingBufferBytes * 3 / 4;
constexpr int kFlushEveryFrames = 64;
// The longest line the recording writes itself (a copied script line is cut to fit).
constexpr size_t kLongestLine = 1100;
constexpr int64_t kWholeMilliseconds = 1000;
constexpr mode_t kRecordingMode = 0644;

struct Recorder {
  int file = -1;
  bool begun = false;
  bool failed = false;  // a write failed: the rest is not written
  char failure[kRecordingComplaintSize] = {};
  char path[kRecordingComplaintSize] = {};
  char buffer[kRecordingBufferBytes] = {};
  size_t used = 0;
  int framesSinceFlush = 0;
  int64_t clockMs = 0;     // the script clock at the last frame written
  int64_t runStepMs = -1;  // frames waiting to be written: their step, or -1 for none
  int64_t runLength = 0;   //   and how many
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

// One bounded write of the buffer (more only when the system takes part of it).
void Flush() {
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
  recorder.used = 0;
  recorder.framesSinceFlush = 0;
}

void Append(const char* text, size_t length) {
  if (recorder.file < 0) return;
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

// What the window procedure is given, as the script command that gives it again. The
// full-screen toggle is not written: the F1 that posts it is. The gamepad's events and
// the window's close are not written either: a replay ends at the end of its script.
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
    case PlatformEventKind::Restored:
    case PlatformEventKind::Resized:
      WriteWaitingFrames();
      AppendFormatted("resize %d %d", event.width, event.height);
      break;
    case PlatformEventKind::Minimised:
      WriteWaitingFrames();
      AppendFormatted("minimise");
      break;
    default: break;
  }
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

const ShellWatch kRecorderWatch = {RecordEvent, RecordFrame, nullptr};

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

// The settings that change the game or its look, where they are not a first start's;
// and the debug keys, which a script has unless told otherwise.
void WriteSettings(const Game& game) {
  const Settings& settings = game.settings;
  Settings first = DefaultSettings();
  if (!game.screen.debugKeys) AppendFormatted("set debugKeys false");
  if (settings.volume != first.volume) AppendFormatted("set volume %d", settings.volume);
  if (settings.smoothMotion != first.smoothMotion) {
    AppendFormatted("set smoothMotion %s",
                    settings.smoothMotion == kSmoothMotionOn ? "true" : "false");
  }
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    if (!SameBinding(settings.bindings[action], first.bindings[action])) {
      WriteBinding(action, settings.bindings[action]);
    }
  }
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
  recorder.failed = false;
  recorder.used = 0;
  complaint[0] = '\0';
  return true;
}

void BeginRecording(const Game& game, bool fullscreen) {
  if (recorder.file < 0 || recorder.begun) return;
  for (int key = 0; key < kKeyCodeLimit; ++key) ScriptKeyName(key, recorder.keyNames[key]);
  AppendFormatted("# vorplen %s: a recorded game (vorplen --playdemo FILE shows it)",
                  kVorplenVersion);
  AppendFormatted("seed %u", game.random.State());
  AppendFormatted("fullscreen %s", fullscreen ? "yes" : "no");
  WriteSettings(game);
  recorder.clockMs = std::llround(game.clock.now * kMillisecondsPerSecond);
  recorder.begun = true;
  shellWatch = &kRecorderWatch;
}

void RecordScriptLine(const char* text) {
  if (!recorder.begun) return;
  WriteWaitingFrames();
  Append(text, strlen(text));
}

bool Recording() {
  return recorder.begun;
}

bool FinishRecording(char (&complaint)[kRecordingComplaintSize]) {
  complaint[0] = '\0';
  if (recorder.file < 0) return true;
  if (shellWatch == &kRecorderWatch) shellWatch = nullptr;
  WriteWaitingFrames();
  Flush();
  if (!recorder.failed && fsync(recorder.file) != 0 && errno != EINVAL) {
    NoteFailure("could not flush the recording");
  }
  if (close(recorder.file) != 0 && !recorder.failed) NoteFailure("could not close the recording");
  recorder.file = -1;
  recorder.begun = false;
  if (!recorder.failed) return true;
  snprintf(complaint, sizeof complaint, "%s", recorder.failure);
  return false;
}
