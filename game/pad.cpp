// The gamepads by mode: Start starts a game on the attract screen; in play and in game
// over each control follows the gamepad inputs the settings bind it to (by default the
// left stick or the d-pad turns, A fires, B or the right trigger thrusts, X or the left
// trigger shields, the d-pad's down stops and Start pauses; in game over the pause
// input only resumes a paused game over); Back asks "Quit?" in play and game over, and
// quits once asked; name entry has the d-pad and its buttons (game/high_scores.cpp); on
// the options page a control waiting for its key takes a gamepad input as well.
//
// Every connected gamepad is heard, and a press makes its gamepad the leading one: the
// controls of play always follow what the leading gamepad holds, so one gamepad never
// lets go of a control another holds, and a control held on one and let go on another
// stays as the leading one says. The leading gamepad unplugged in play or game over
// pauses the game.

#include <cstring>

#include "game/attract_pages.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/keys.h"

namespace {

const PadSlot kNoSlot = {};

uint32_t InputBit(int32_t input) {
  return 1u << static_cast<uint32_t>(input);
}

bool ValidPad(int32_t pad) {
  return pad >= 0 && pad < kPadSlotCount;
}

// The control bits the held inputs hold, as the settings bind them. Pause is a press,
// never a held control.
unsigned PadControlBits(const Settings& settings, uint32_t held) {
  unsigned bits = 0;
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    if (action == kPause) continue;
    for (int32_t input : settings.padBindings[action].inputs) {
      if (input != kNoPadInput && (held & InputBit(input)) != 0) bits |= kControlRows[action].bit;
    }
  }
  return bits;
}

// In play a control bit follows the leading pad: set when its first input goes down,
// cleared when its last one comes up (the stick and the d-pad both turn); a new leader
// brings what it holds.
void FollowPad(Game& game, uint32_t before, uint32_t after) {
  if (game.screen.mode != GameMode::Play) return;
  unsigned was = PadControlBits(game.settings, before);
  unsigned is = PadControlBits(game.settings, after);
  game.player.controlBits |= is & ~was;
  game.player.controlBits &= ~(was & ~is);
}

// A press of an input by mode.
void PadPressed(Game& game, int32_t input) {
  switch (game.screen.mode) {
    case GameMode::Attract:
      if (game.options.open) {
        OptionsPad(game, input);
      } else if (input == kPadStart) {
        StartGame(game);
      } else if (game.screen.attractPage == kHighScorePage) {
        HallPagePad(game, input);
      }
      break;
    case GameMode::Play:
      if (ControlOfPadInput(game.settings, input) == kPause) SetPaused(game, !game.clock.paused);
      if (input == kPadBack) PadBack(game);
      break;
    case GameMode::GameOver:
      // The game over's countdown runs on: the pause input only resumes one paused.
      if (ControlOfPadInput(game.settings, input) == kPause && game.clock.paused) {
        SetPaused(game, false);
      }
      if (input == kPadBack) PadBack(game);
      break;
    case GameMode::NameEntry: NameEntryPad(game, input); break;
  }
}

}  // namespace

void OnPadInput(Game& game, int32_t pad, int32_t input, bool down) {
  if (!ValidPad(pad) || input < 0 || input >= kPadInputCount) return;
  uint32_t before = game.pad.Slot(pad).held;
  uint32_t leaderHeld = game.pad.Held();
  game.pad.Hold(pad, down ? before | InputBit(input) : before & ~InputBit(input));
  bool pressed = down && (before & InputBit(input)) == 0;
  if (pressed) {
    game.pad.Lead(pad);
    game.pad.NoteUsed(true);
  }
  FollowPad(game, leaderHeld, game.pad.Held());
  if (pressed) PadPressed(game, input);
}

void OnPadConnected(Game& game, int32_t pad, const char* name, bool defaultButtons) {
  if (!ValidPad(pad)) return;
  uint32_t leaderHeld = game.pad.Held();
  game.pad.Plug(pad, name, defaultButtons);
  FollowPad(game, leaderHeld, game.pad.Held());
}

// Whatever the gamepad held is let go; when it led, the first one still connected
// leads, and a game in play pauses, saying why (unless it is asking a question).
void OnPadGone(Game& game, int32_t pad) {
  if (!ValidPad(pad)) return;
  bool led = game.pad.Leader() == pad;
  uint32_t leaderHeld = game.pad.Held();
  game.pad.Unplug(pad);
  FollowPad(game, leaderHeld, game.pad.Held());
  if (!led) return;
  SetPaused(game, true);
  if (game.clock.paused && game.clock.pauseNote == PauseNote::Resume) {
    game.clock.pauseNote = PauseNote::PadUnplugged;
  }
}

void OnPad(Game& game, int32_t input, bool down) {
  OnPadInput(game, 0, input, down);
}

void OnPadPlugged(Game& game, const char* name) {
  OnPadConnected(game, 0, name, false);
}

void OnPadUnplugged(Game& game) {
  OnPadGone(game, 0);
}

const char* Pad::Name() const {
  return ValidPad(leader) ? slots[leader].name : "";
}

uint32_t Pad::Held() const {
  return ValidPad(leader) ? slots[leader].held : 0;
}

bool Pad::DefaultButtons() const {
  return ValidPad(leader) && slots[leader].defaultButtons;
}

int32_t Pad::Connected() const {
  int32_t count = 0;
  for (const PadSlot& slot : slots) count += slot.connected ? 1 : 0;
  return count;
}

const PadSlot& Pad::Slot(int32_t pad) const {
  return ValidPad(pad) ? slots[pad] : kNoSlot;
}

void Pad::Plug(int32_t pad, const char* padName, bool defaultButtons) {
  if (!ValidPad(pad)) return;
  PadSlot& slot = slots[pad];
  size_t length = padName != nullptr ? strnlen(padName, kPadNameCapacity - 1) : 0;
  std::memcpy(slot.name, padName != nullptr ? padName : "", length);
  slot.name[length] = '\0';
  slot.connected = true;
  slot.defaultButtons = defaultButtons;
  if (leader == kNoPad) leader = pad;
}

void Pad::Hold(int32_t pad, uint32_t inputs) {
  if (ValidPad(pad)) slots[pad].held = inputs;
}

void Pad::Lead(int32_t pad) {
  if (ValidPad(pad)) leader = pad;
}

void Pad::Unplug(int32_t pad) {
  if (!ValidPad(pad)) return;
  slots[pad] = PadSlot{};
  if (leader != pad) return;
  leader = kNoPad;
  for (int32_t other = 0; other < kPadSlotCount && leader == kNoPad; ++other) {
    if (slots[other].connected) leader = other;
  }
}

void Pad::Unplug() {
  for (PadSlot& slot : slots) slot = PadSlot{};
  leader = kNoPad;
  usedLast = false;
}
