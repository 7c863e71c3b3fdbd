#pragma once
// A game played from a script: vorplen's demos and recordings, and vorplen-script's
// scripts and tests. The game is the real one in a real window, started as vorplen
// starts it; the script's clock stands in for the real one and its answer for the
// start-up question, and its lines bring the keys, the gamepad, the window's shape and
// the frames, each through the shell's own path. Only the script moves the game: the
// display's own keys (in a demo), focus changes and gamepads do not reach it, and the
// window's own resizes change only the pixels the game is drawn in.
//
// A demo shown at its own pace waits for the real clock before each frame, reading the
// window's events at least every kEventReadMilliseconds as it waits, so that Esc, the
// window's close and SIGTERM, SIGINT or SIGHUP end it at once; a gap in its clock longer
// than kLongestShownGapSeconds is passed at once, with "skipped N s" on the status line.

#include <cstdint>

#include "replay/script_text.h"

class Game;

// The exit codes of a scripted game.
constexpr int kScriptExitDone = 0;
constexpr int kScriptExitNoWindow = 1;  // no display, or the game's window cannot be made
constexpr int kScriptExitBadLine = 2;
constexpr int kScriptExitCheckFailed = 3;

enum class ScriptOutcome {
  Continue,     // go on with the next line
  BadLine,      // the line cannot be read or done: stop with exit code 2
  CheckFailed,  // `check` found a broken invariant: exit code 3
  GameEnded,    // the game ended (Esc, a closed window, a stop signal): exit code 0
  NoWindow,     // the game's window could not be made: exit code 1
};

// What a script is run for.
enum class ScriptUse {
  Script,     // vorplen-script: a test, a scenario, a bug to see again
  ShownDemo,  // vorplen --playdemo: at the pace of its own clock
  TimedDemo,  // vorplen --timedemo: as fast as the frames draw
};

constexpr int64_t kEventReadMilliseconds = 20;
constexpr int64_t kLongestShownGapSeconds = 3;
// The script's clock never goes past this (a little over 31 years).
constexpr int64_t kLatestScriptClockMs = 1000000000000;

// Starts the game as vorplen does, with the script's clock, no question asked and no
// message box ever shown. False when the program must end with *exitCode.
bool StartScriptedGame(ScriptUse use, int* exitCode);
// What the game was started for.
ScriptUse ScriptedGameUse();
// A script (not a demo) kept at its own pace as a shown demo is, gaps and all; before
// StartScriptedGame. For vorplen-script --paced.
void PaceScriptedGame();
// The frames of a shown demo before its game starts (a Hall replay's opening) run at
// once and unseen; before StartScriptedGame.
void QuickenDemoOpening();
// Called after every window the game opens (the first, or one rebuilt by F1), while its
// context is current; false when the window cannot serve (the reason on stderr). For
// vorplen-script --no-pixels.
void CheckEachScriptWindow(bool (*check)());
// The game's window, made if none is open yet, with the events its making brought.
ScriptOutcome EnsureScriptWindow();
// Whether the window is open, and whether a frame has run.
bool ScriptWindowOpen();
bool ScriptFramesRun();
// Hands every waiting event to the shell, as vorplen's pump does, until none is left.
// F1's quit rebuilds the window in the other mode; any other quit, the watcher's Esc or
// close, or a stop signal ends the game.
ScriptOutcome DrainScriptEvents();

// The script's clock, in milliseconds.
int64_t ScriptClock();
// Sets it; false (the clock as it was, the reason in error) past kLatestScriptClockMs.
bool SetScriptClock(int64_t milliseconds, ScriptError& error);
// One frame at the clock as it stands, as vorplen runs one once no event is waiting
// (and only while the game's window is shown). In a script the saves handed over are
// waited for first, so that a script plays the same however slow the disk.
ScriptOutcome RunScriptFrame();
// count frames, the clock moving on stepMs before each (0: the clock stands).
ScriptOutcome RunScriptFrames(int64_t count, int64_t stepMs, ScriptError& error);

// The game's input, as the shell is handed it. A key by its script name ("SPACE", "A")
// or its virtual-key code in digits, pressed or let go; the events it makes are handed
// over at once.
ScriptOutcome SendScriptKey(const char* name, bool down, ScriptError& error);
// The virtual gamepads (platform/gamepad.h), numbered from 1 as they are plugged in: one
// more plugged in, a known one or a joystick of no known layout; gamepad N unplugged;
// one of its buttons pressed or let go, one of its axes moved (-1 to 1, a known
// trigger 0 to 1), named as the platform names them ("a", "start", "dpdown", "leftx",
// "righttrigger") or by number ("b0", "a1", "h0.4").
ScriptOutcome PlugScriptPad(bool known, ScriptError& error);
ScriptOutcome UnplugScriptPad(int number, ScriptError& error);
ScriptOutcome PressScriptPad(int number, const char* button, bool down, ScriptError& error);
ScriptOutcome MoveScriptPadAxis(int number, const char* axis, float value, ScriptError& error);
// The start-up question's answer, before the first frame: a window already made in the
// other mode is made again.
ScriptOutcome AnswerStartQuestion(bool fullscreen, ScriptError& error);
// The game's window: the view's shape, shown or minimised, the keyboard's focus lost or
// gained, closed.
ScriptOutcome ShapeScriptView(int width, int height);
ScriptOutcome ShowScriptWindow(bool shown);
ScriptOutcome SetScriptFocus(bool gained);
ScriptOutcome CloseScriptWindow();

// ---- A recording watched in the running game's own window (the Hall of Gromble's
// replays, the attract screen's): `game` (made and set up by the caller) takes the
// window's place for the watch, at the recording's own pace, hearing only the recording;
// the start-up answer changes no window. The frames before its game starts (a Hall
// replay's opening, which brings a fresh game to where the recorded one began) run at
// once and unseen. The watch ends with the recording's lines, the watcher's Esc (or any
// key, with anyKeyEnds), the window's close, or once `limitMs` of real time have gone
// (0: no limit); afterwards the window is the running game's again, as it was.
void BeginWatchInWindow(Game& game, bool anyKeyEnds, int64_t limitMs);
// Whether the watch ended with the window's close: the program is to end.
bool EndWatchInWindow();

// Closes the window if one is open and shuts the game down; a recording is finished
// (false when it could not all be written: the reason is on stderr).
bool EndScriptedGame();
