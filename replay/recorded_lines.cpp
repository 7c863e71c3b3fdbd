#include "replay/recorded_lines.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/shell.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/keys.h"
#include "game/volume.h"
#include "platform/gamepad.h"
#include "replay/carried_state.h"
#include "replay/fingerprint.h"
#include "replay/script_keys.h"
#include "storage/settings_text.h"

namespace {

constexpr int64_t kSeedHighest = 0xffffffffLL;
constexpr int64_t kMostRepeats = 1000000;
constexpr size_t kLongestVersion = 32;
constexpr size_t kFingerprintDigits = 16;
constexpr int kHexBase = 16;
constexpr const char* kMakerName = "vorplen";

// Each command reads its arguments and, when `act` is set, does what they say; unset,
// it only checks them.
using RecordedCommand = ScriptOutcome (*)(const ScriptLine& line, bool act, ScriptError& error);

ScriptOutcome Checked(bool ok) {
  return ok ? ScriptOutcome::Continue : ScriptOutcome::BadLine;
}

bool ReadFlagWord(const char* text, const char* yes, const char* no, bool* value,
                  ScriptError& error) {
  if (strcmp(text, yes) == 0 || strcmp(text, no) == 0) {
    *value = strcmp(text, yes) == 0;
    return true;
  }
  return Fail(error, "'%s' is neither %s nor %s", Shown(text).text, yes, no);
}

// A version as the game names itself: digits, letters and . + ~ -, not too long.
bool ReadVersion(const char* text, ScriptError& error) {
  size_t length = strlen(text);
  bool ok = length > 0 && length <= kLongestVersion;
  for (size_t i = 0; ok && i < length; ++i) {
    char c = text[i];
    ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
         c == '+' || c == '~' || c == '-';
  }
  return ok || Fail(error, "'%s' is not a version of the game", Shown(text).text);
}

bool ReadFingerprint(const char* text, uint64_t* fingerprint, ScriptError& error) {
  bool ok = strlen(text) == kFingerprintDigits;
  for (size_t i = 0; ok && i < kFingerprintDigits; ++i) {
    char c = text[i];
    ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  }
  if (!ok) return Fail(error, "'%s' is not a fingerprint (16 hex digits)", Shown(text).text);
  *fingerprint = strtoull(text, nullptr, kHexBase);
  return true;
}

// `recorded-by vorplen VERSION FINGERPRINT`: a recording made by another game (another
// version, or the same version with another simulation) would play another game; it is
// refused, and says why.
ScriptOutcome DoRecordedBy(const ScriptLine& line, bool act, ScriptError& error) {
  uint64_t fingerprint = 0;
  if (strcmp(line.words[1], kMakerName) != 0) {
    Fail(error, "recorded by '%s', not by vorplen", Shown(line.words[1]).text);
    return ScriptOutcome::BadLine;
  }
  if (!ReadVersion(line.words[2], error) || !ReadFingerprint(line.words[3], &fingerprint, error)) {
    return ScriptOutcome::BadLine;
  }
  (void)act;
  if (RecordedByAnotherGame(line.words[2], fingerprint, error.reason, sizeof error.reason)) {
    return ScriptOutcome::BadLine;
  }
  return ScriptOutcome::Continue;
}

ScriptOutcome DoSeed(const ScriptLine& line, bool act, ScriptError& error) {
  int64_t seed = 0;
  if (!ParseInteger(line.words[1], 0, kSeedHighest, &seed, error)) return ScriptOutcome::BadLine;
  if (act) theGame->random.Seed(static_cast<uint32_t>(seed));
  return ScriptOutcome::Continue;
}

// A value the game started from inherits from the game before it.
ScriptOutcome DoCarry(const ScriptLine& line, bool act, ScriptError& error) {
  const CarriedValue* carried = FindCarriedValue(line.words[1]);
  if (carried == nullptr) {
    Fail(error, "a game carries no '%s' from the one before it", Shown(line.words[1]).text);
    return ScriptOutcome::BadLine;
  }
  int64_t value = 0;
  if (!ParseInteger(line.words[2], carried->lowest, carried->highest, &value, error)) {
    return ScriptOutcome::BadLine;
  }
  if (act) carried->write(*theGame, value);
  return ScriptOutcome::Continue;
}

ScriptOutcome DoFullscreen(const ScriptLine& line, bool act, ScriptError& error) {
  bool fullscreen = false;
  if (!ReadFlagWord(line.words[1], "yes", "no", &fullscreen, error)) {
    return ScriptOutcome::BadLine;
  }
  return act ? AnswerStartQuestion(fullscreen, error) : ScriptOutcome::Continue;
}

// What a recording's `set` lines set.
constexpr const char* kRecordedSettings[] = {
    "debugKeys", "escapeQuits", "volume", "smoothMotion", "stereo", "bindings", "padBindings"};

// The settings the lines checked so far have set, as the game will have them.
Settings checkedSettings = DefaultSettings();

// The settings a recording starts with: the debug keys, Esc's way, the volume, smooth
// motion, stereo, and the controls' keys and gamepad inputs, as the recorder writes them.
ScriptOutcome DoSet(const ScriptLine& line, bool act, ScriptError& error) {
  const char* name = line.words[1];
  const char* value = TextAfterWords(line, 1);
  Settings& target = act ? theGame->settings : checkedSettings;
  Settings settings = target;
  if (strcmp(name, "bindings") == 0) {
    if (!ReadBindingLine(value, settings, error)) return ScriptOutcome::BadLine;
  } else if (strcmp(name, "padBindings") == 0) {
    if (!ReadPadBindingLine(value, settings, error)) return ScriptOutcome::BadLine;
  } else if (line.wordCount != 3) {
    Fail(error, "set %s takes one value", Shown(name).text);
    return ScriptOutcome::BadLine;
  } else if (strcmp(name, "volume") == 0) {
    int64_t volume = 0;
    if (!ParseInteger(value, kLowestVolume, kHighestVolume, &volume, error)) {
      return ScriptOutcome::BadLine;
    }
    settings.volume = static_cast<int32_t>(volume);
  } else if (strcmp(name, "smoothMotion") == 0 || strcmp(name, "stereo") == 0) {
    bool on = false;
    if (!ReadFlagWord(value, "true", "false", &on, error)) return ScriptOutcome::BadLine;
    bool stereo = strcmp(name, "stereo") == 0;
    int32_t& setting = stereo ? settings.stereo : settings.smoothMotion;
    setting = stereo ? (on ? kStereoOn : kStereoOff) : (on ? kSmoothMotionOn : kSmoothMotionOff);
  } else if (strcmp(name, "debugKeys") == 0 || strcmp(name, "escapeQuits") == 0) {
    // How the game took its keys: the debug keys (off without --debug), and an Esc that
    // quits at once, as the game's oldest recordings have it.
    bool on = false;
    if (!ReadFlagWord(value, "true", "false", &on, error)) return ScriptOutcome::BadLine;
    if (act) {
      bool& flag =
          strcmp(name, "debugKeys") == 0 ? theGame->screen.debugKeys : theGame->screen.escapeQuits;
      flag = on;
    }
    return ScriptOutcome::Continue;
  } else {
    Fail(error,
         "a recording sets no '%s' (only debugKeys, escapeQuits, volume, smoothMotion, stereo, "
         "bindings and padBindings)",
         Shown(name).text);
    return ScriptOutcome::BadLine;
  }
  target = settings;
  if (act) theGame->imports->setSoundVolume(VolumeGain(settings.volume));
  return ScriptOutcome::Continue;
}

// The names the recorder writes the keys by, by code: worked out once.
struct RecordedKeyNames {
  char names[kKeyCodeLimit][kScriptKeyNameCapacity];
  RecordedKeyNames() {
    for (int key = 0; key < kKeyCodeLimit; ++key) ScriptKeyName(key, names[key]);
  }
};

// A key as the recorder names it: a script name or the code of a key the game knows.
bool IsRecordedKeyName(const char* name) {
  static const RecordedKeyNames written;
  for (const auto& keyName : written.names) {
    if (strcmp(keyName, name) == 0) return true;
  }
  return false;
}

ScriptOutcome DoKey(const ScriptLine& line, bool act, ScriptError& error) {
  bool down = false;
  if (!IsRecordedKeyName(line.words[1])) {
    Fail(error, "'%s' is no key a recording names", Shown(line.words[1]).text);
    return ScriptOutcome::BadLine;
  }
  if (!ReadFlagWord(line.words[2], "down", "up", &down, error)) return ScriptOutcome::BadLine;
  return act ? SendScriptKey(line.words[1], down, error) : ScriptOutcome::Continue;
}

// `pad plug` or `pad plug unknown`, `pad N unplug`, `pad N NAME VALUE`: the gamepads
// as the recorder writes them.
ScriptOutcome DoPad(const ScriptLine& line, bool act, ScriptError& error) {
  if (strcmp(line.words[1], "plug") == 0) {
    bool known = line.wordCount == 2;
    if (!known && (line.wordCount != 3 || strcmp(line.words[2], "unknown") != 0)) {
      Fail(error, "'%s' is not a kind of gamepad to plug in (unknown)", Shown(line.words[2]).text);
      return ScriptOutcome::BadLine;
    }
    return act ? PlugScriptPad(known, error) : ScriptOutcome::Continue;
  }
  int64_t number = 0;
  if (!ParseInteger(line.words[1], 1, kVirtualPadCount, &number, error)) {
    return ScriptOutcome::BadLine;
  }
  auto pad = static_cast<int>(number);
  if (line.wordCount == 3 && strcmp(line.words[2], "unplug") == 0) {
    return act ? UnplugScriptPad(pad, error) : ScriptOutcome::Continue;
  }
  const char* what = line.words[2];
  const char* value = line.wordCount == 4 ? line.words[3] : "";
  if (line.wordCount != 4 || !IsRecordedPadLine(what, value)) {
    Fail(error, "'%s' is no gamepad line a recording writes", Shown(TextAfterWords(line, 0)).text);
    return ScriptOutcome::BadLine;
  }
  if (!act) return ScriptOutcome::Continue;
  if (strcmp(value, "down") == 0 || strcmp(value, "up") == 0) {
    return PressScriptPad(pad, what, strcmp(value, "down") == 0, error);
  }
  return MoveScriptPadAxis(pad, what, static_cast<float>(atoi(value)), error);
}

ScriptOutcome DoFocus(const ScriptLine& line, bool act, ScriptError& error) {
  bool gained = false;
  if (!ReadFlagWord(line.words[1], "gained", "lost", &gained, error)) {
    return ScriptOutcome::BadLine;
  }
  return act ? SetScriptFocus(gained) : ScriptOutcome::Continue;
}

ScriptOutcome DoResize(const ScriptLine& line, bool act, ScriptError& error) {
  int64_t width = 0;
  int64_t height = 0;
  if (!ParseInteger(line.words[1], 1, kLargestPlayEdge, &width, error) ||
      !ParseInteger(line.words[2], 1, kLargestPlayEdge, &height, error)) {
    return ScriptOutcome::BadLine;
  }
  if (!act) return ScriptOutcome::Continue;
  return ShapeScriptView(static_cast<int>(width), static_cast<int>(height));
}

ScriptOutcome DoMinimise(const ScriptLine&, bool act, ScriptError&) {
  return act ? ShowScriptWindow(false) : ScriptOutcome::Continue;
}

ScriptOutcome DoRestore(const ScriptLine&, bool act, ScriptError&) {
  return act ? ShowScriptWindow(true) : ScriptOutcome::Continue;
}

ScriptOutcome DoClose(const ScriptLine&, bool act, ScriptError&) {
  return act ? CloseScriptWindow() : ScriptOutcome::Continue;
}

ScriptOutcome DoNow(const ScriptLine& line, bool act, ScriptError& error) {
  int64_t milliseconds = 0;
  if (!ParseMilliseconds(line.words[1], &milliseconds, error)) return ScriptOutcome::BadLine;
  return act ? Checked(SetScriptClock(milliseconds, error)) : ScriptOutcome::Continue;
}

ScriptOutcome DoFrame(const ScriptLine&, bool act, ScriptError& error) {
  return act ? RunScriptFrames(1, 0, error) : ScriptOutcome::Continue;
}

ScriptOutcome DoAdvance(const ScriptLine& line, bool act, ScriptError& error) {
  int64_t stepMs = 0;
  int64_t count = 1;
  if (!ParseMilliseconds(line.words[1], &stepMs, error)) return ScriptOutcome::BadLine;
  if (line.wordCount > 2 && !ParseInteger(line.words[2], 1, kMostRepeats, &count, error)) {
    return ScriptOutcome::BadLine;
  }
  return act ? RunScriptFrames(count, stepMs, error) : ScriptOutcome::Continue;
}

struct RecordedRow {
  const char* name;
  int leastArguments;
  int mostArguments;
  bool needsWindow;  // the game's window is opened first
  RecordedStep step;
  RecordedCommand run;
};

constexpr int kAnyNumber = kScriptMaxWords - 1;

constexpr RecordedRow kRecordedRows[] = {
    {kRecordedByCommand, 3, 3, false, RecordedStep::Maker, DoRecordedBy},
    {"seed", 1, 1, false, RecordedStep::Anything, DoSeed},
    {"carry", 2, 2, false, RecordedStep::Anything, DoCarry},
    {"fullscreen", 1, 1, false, RecordedStep::Answer, DoFullscreen},
    {"set", 2, kAnyNumber, false, RecordedStep::Anything, DoSet},
    {"key", 2, 2, true, RecordedStep::Anything, DoKey},
    {"pad", 1, 3, true, RecordedStep::Anything, DoPad},
    {"focus", 1, 1, true, RecordedStep::Anything, DoFocus},
    {"resize", 2, 2, true, RecordedStep::Anything, DoResize},
    {"minimise", 0, 0, true, RecordedStep::Anything, DoMinimise},
    {"restore", 0, 0, true, RecordedStep::Anything, DoRestore},
    {"close", 0, 0, true, RecordedStep::Anything, DoClose},
    {"now", 1, 1, false, RecordedStep::Anything, DoNow},
    {"frame", 0, 0, true, RecordedStep::Frames, DoFrame},
    {"advance", 1, 2, true, RecordedStep::Frames, DoAdvance},
};

const RecordedRow* FindRow(const char* name) {
  for (const RecordedRow& row : kRecordedRows) {
    if (strcmp(row.name, name) == 0) return &row;
  }
  return nullptr;
}

// The row of a line whose command a recording holds, with a count of arguments it
// takes; null, with the reason, for any other.
const RecordedRow* RowOf(const ScriptLine& line, ScriptError& error) {
  const RecordedRow* row = FindRow(line.words[0]);
  if (row == nullptr) {
    Fail(error, "'%s' is no line of a recording", Shown(line.words[0]).text);
    return nullptr;
  }
  int given = line.wordCount - 1;
  if (given < row->leastArguments || given > row->mostArguments) {
    Fail(error, "%s takes %d to %d arguments, not %d", row->name, row->leastArguments,
         row->mostArguments, given);
    return nullptr;
  }
  return row;
}

// What a bindings line is tried as: a settings file of that one line.
constexpr int kSettingsWrapping = 64;

// The control whose name starts the text, followed by '=': where the '=' is, or null.
const char* AfterControlName(const char* text, const ControlRow*& control) {
  for (const ControlRow& row : kControlRows) {
    size_t length = strlen(row.name);
    if (strncmp(text, row.name, length) != 0) continue;
    const char* rest = text + length;
    while (*rest == ' ') ++rest;
    if (*rest != '=') continue;
    control = &row;
    return rest;
  }
  return nullptr;
}

// Reads one line of the settings file over `settings`, as the file would read it, so that
// what clashes or what no control may take is refused as the file refuses it; `copy`
// takes what was read. `text` is the line as the script wrote it.
bool ReadAsTheFileReads(const char* fileLine, const char* text, Settings& settings,
                        ScriptError& error, void (*copy)(const Settings& read, Settings& into)) {
  char file[kScriptLineCapacity + kSettingsWrapping];
  int size = snprintf(file, sizeof file, "vorplen settings 1\n%s\nend\n", fileLine);
  if (size < 0 || static_cast<size_t>(size) >= sizeof file) return Fail(error, "too long");
  SettingsReading reading;
  ReadSettingsText(file, static_cast<size_t>(size), settings, reading);
  if (reading.damage.problems > 0 || reading.settingsRead != 1) {
    return Fail(error, "'%s' is no control's keys: %s", Shown(text).text,
                reading.damage.problems > 0 ? reading.damage.firstReason : "nothing read");
  }
  copy(reading.settings, settings);
  return true;
}

}  // namespace

bool ReadBindingLine(const char* text, Settings& settings, ScriptError& error) {
  const ControlRow* control = nullptr;
  if (AfterControlName(text, control) == nullptr) {
    return Fail(error, "'%s' does not start with a control and =", Shown(text).text);
  }
  return ReadAsTheFileReads(text, text, settings, error, [](const Settings& read, Settings& into) {
    for (int32_t action = 0; action < kControlActionCount; ++action) {
      into.bindings[action] = read.bindings[action];
    }
  });
}

bool ReadPadBindingLine(const char* text, Settings& settings, ScriptError& error) {
  const ControlRow* control = nullptr;
  const char* equals = AfterControlName(text, control);
  if (equals == nullptr) {
    return Fail(error, "'%s' does not start with a control and =", Shown(text).text);
  }
  char line[kScriptLineCapacity + kSettingsWrapping];
  snprintf(line, sizeof line, "%s %s", control->padKey, equals);
  return ReadAsTheFileReads(line, text, settings, error, [](const Settings& read, Settings& into) {
    for (int32_t action = 0; action < kControlActionCount; ++action) {
      into.padBindings[action] = read.padBindings[action];
    }
  });
}

void BeginRecordedCheck() {
  checkedSettings = DefaultSettings();
}

bool CheckRecordedLine(const ScriptLine& line, RecordedStep* step, ScriptError& error) {
  *step = RecordedStep::Anything;
  if (line.wordCount == 0) return true;
  const RecordedRow* row = RowOf(line, error);
  if (row == nullptr) return false;
  *step = row->step;
  return row->run(line, false, error) == ScriptOutcome::Continue;
}

ScriptOutcome RunRecordedLine(const ScriptLine& line, ScriptError& error) {
  if (line.wordCount == 0) return ScriptOutcome::Continue;
  const RecordedRow* row = RowOf(line, error);
  if (row == nullptr) return ScriptOutcome::BadLine;
  if (row->run(line, false, error) != ScriptOutcome::Continue) return ScriptOutcome::BadLine;
  if (row->needsWindow) {
    ScriptOutcome outcome = EnsureScriptWindow();
    if (outcome != ScriptOutcome::Continue) return outcome;
  }
  return row->run(line, true, error);
}

bool IsRecordedCommand(const char* name) {
  return FindRow(name) != nullptr;
}

bool IsRecordedSetting(const char* name) {
  for (const char* setting : kRecordedSettings) {
    if (strcmp(setting, name) == 0) return true;
  }
  return false;
}
