#pragma once
// The lines a recording holds, and nothing else: what the recorder writes
// (replay/recorder.h), each with its arguments in the ranges the game itself can
// produce. A demo file is outside input, shared by players: it is read only through
// these lines, so it can reach the game only as a player's window, keys and gamepad
// could.
//
//   recorded-by vorplen VERSION FINGERPRINT   the game that made it (first of all)
//   seed N                                    the random state
//   carry NAME N                              what a game inherits from the one before
//   fullscreen yes|no                         the start-up answer, before the first frame
//   set volume 0..7 | set smoothMotion|stereo true|false | set bindings CONTROL = KEYS
//   | set padBindings CONTROL = INPUTS        the settings that are not a first start's
//   key NAME down|up                          a key as the recorder names it
//   pad plug [unknown] | pad N unplug | pad N NAME VALUE   the gamepads, as written
//   focus lost|gained                         the window's keyboard focus
//   resize W H                                the view's shape, 1..16384 each way
//   minimise | restore                        the window hidden or shown again
//   close                                     the window's close
//   now T | frame | advance S [N]             the clock, and frames (S and T in seconds)

#include "game/settings.h"
#include "replay/script_text.h"
#include "replay/scripted_game.h"

// The name of a recording's first line.
constexpr const char* kRecordedByCommand = "recorded-by";

// What a recording's line does, read and checked but not yet done.
enum class RecordedStep {
  Maker,     // recorded-by: the game's version and fingerprint
  Answer,    // fullscreen
  Frames,    // frame, advance: frames to run
  Anything,  // every other line
};

// A check of a whole recording begins: the settings its lines set start as a first
// start's.
void BeginRecordedCheck();
// Reads a line as a recording would hold it, after the lines checked before it; false
// (with the reason) for a command the recorder never writes, arguments it could not
// have written, or a recording made by another game. Blank lines and comments read as
// Anything.
bool CheckRecordedLine(const ScriptLine& line, RecordedStep* step, ScriptError& error);
// Checks the line, then does it on the running scripted game.
ScriptOutcome RunRecordedLine(const ScriptLine& line, ScriptError& error);
// Whether a recording holds lines of this command.
bool IsRecordedCommand(const char* name);
// Whether a recording's `set` lines may set this: a setting the game takes before its
// window opens (the debug keys, the volume, the controls' keys, ...).
bool IsRecordedSetting(const char* name);

// `CONTROL = KEYS` as the settings file's line reads ("shield = Ctrl or Up"): the keys
// go to that control, and keys that clash or that no control may take are refused as
// the file refuses them. `CONTROL = INPUTS` the same for the control's gamepad inputs,
// as the file's "gamepad CONTROL = INPUTS" line reads ("thrust = B or right trigger").
bool ReadBindingLine(const char* text, Settings& settings, ScriptError& error);
bool ReadPadBindingLine(const char* text, Settings& settings, ScriptError& error);
