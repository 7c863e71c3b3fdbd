// The options page: O on the attract screen opens it, and it has the keys until O or
// Esc leaves it. Up and Down choose a line, Left and Right change a value, Enter on a
// control line waits for the next key or gamepad input and binds it (Esc cancels),
// Backspace restores a control's default keys and gamepad inputs. Every change is kept
// at once and takes effect at once.

#include "game/options_page.h"

#include "game/controls.h"
#include "game/game.h"
#include "game/keys.h"

namespace {

bool ValidLine(int32_t line) {
  return line >= 0 && line < kOptionsLineCount;
}

const OptionsLine* ChosenControlLine(const Game& game) {
  if (!ValidLine(game.options.line)) return nullptr;
  const OptionsLine& line = kOptionsLines[game.options.line];
  return line.kind == kControlLine ? &line : nullptr;
}

// Up and Down go round the lines that can be chosen.
void ChooseNext(Game& game, int32_t step) {
  int32_t line = ValidLine(game.options.line) ? game.options.line : 0;
  for (int32_t tries = 0; tries < kOptionsLineCount; ++tries) {
    line = (line + step + kOptionsLineCount) % kOptionsLineCount;
    if (IsChoosableLine(line)) break;
  }
  game.options.line = line;
}

// The display full screen covers goes round the window's and each display the desktop
// has; a chosen display that is gone steps on from the window's.
void ChooseDisplay(Game& game, int32_t step) {
  int32_t choices = game.desktop.displayCount + 1;
  int32_t display = game.settings.display < choices ? game.settings.display : kDisplayWithWindow;
  game.settings.display = (display + step + choices) % choices;
}

// Vsync goes round off, on and adaptive, where the driver offers adaptive.
void ChooseVsync(Game& game, int32_t step) {
  int32_t vsync = game.settings.vsync;
  for (int32_t tries = 0; tries < kVsyncCount; ++tries) {
    vsync = (vsync + step + kVsyncCount) % kVsyncCount;
    if (vsync != kVsyncAdaptive || game.desktop.adaptiveVsync) break;
  }
  game.settings.vsync = vsync;
}

// Left and Right: the volume stops at its ends; the start-up answer, the display and
// vsync go round; smooth motion and stereo turn on or off.
void ChangeValue(Game& game, int32_t step) {
  if (!ValidLine(game.options.line)) return;
  switch (kOptionsLines[game.options.line].kind) {
    case kVolumeLine: {
      int32_t volume = game.settings.volume + step;
      if (volume >= kLowestVolume && volume <= kHighestVolume) SetVolume(game, volume);
      break;
    }
    case kStartInLine:
      game.settings.startIn = (game.settings.startIn + step + kStartInCount) % kStartInCount;
      KeepSettings(game);
      break;
    case kSmoothMotionLine:
      game.settings.smoothMotion =
          game.settings.smoothMotion == kSmoothMotionOn ? kSmoothMotionOff : kSmoothMotionOn;
      KeepSettings(game);
      break;
    case kStereoLine:
      game.settings.stereo = game.settings.stereo == kStereoOn ? kStereoOff : kStereoOn;
      KeepSettings(game);
      break;
    case kDisplayLine:
      ChooseDisplay(game, step);
      KeepSettings(game);
      break;
    case kVsyncLine:
      ChooseVsync(game, step);
      KeepSettings(game);
      break;
    case kControlLine:
    case kGamepadLine: break;
  }
}

// The key pressed while a control line waits becomes that control's only key; a key no
// control may take leaves it waiting, and the page names it ("Tab cannot be bound").
bool WaitingKey(Game& game, int key, bool down) {
  if (game.options.wait == kOptionsAwaitingRelease && key == kKeyEnter) {
    if (!down) game.options.wait = kOptionsAwaitingKey;
    return true;
  }
  if (!down) return true;
  const OptionsLine* line = ChosenControlLine(game);
  if (line == nullptr) {
    game.options.wait = kOptionsChoosing;
    return true;
  }
  if (!MayBindKey(key, game.screen.debugKeys)) {
    game.options.refusedKey = key;
    return true;
  }
  BindControl(game.settings, line->action, KeyBinding{{key, kNoKey}});
  game.options.wait = kOptionsChoosing;
  game.options.refusedKey = kNoKey;
  KeepSettings(game);
  return true;
}

}  // namespace

bool IsChoosableLine(int32_t line) {
  return ValidLine(line) && kOptionsLines[line].kind != kGamepadLine;
}

// The page takes every key it uses, and P and N (which would leave it); the rest (the
// digits' volume, the keys that act everywhere) reach the global keys.
bool OptionsKey(Game& game, int key, bool down) {
  if (game.options.wait != kOptionsChoosing) return WaitingKey(game, key, down);
  if (!down) return true;
  const OptionsLine* control = ChosenControlLine(game);
  switch (key) {
    case kKeyUp: ChooseNext(game, -1); return true;
    case kKeyDown: ChooseNext(game, 1); return true;
    case kKeyLeft: ChangeValue(game, -1); return true;
    case kKeyRight: ChangeValue(game, 1); return true;
    case kKeyEnter:
      if (control != nullptr) {
        game.options.wait = kOptionsAwaitingRelease;
        game.options.refusedKey = kNoKey;
      }
      return true;
    case kKeyBackspace:
      if (control != nullptr) {
        const ControlRow& row = kControlRows[control->action];
        BindControl(game.settings, control->action, row.defaultKeys);
        BindControl(game.settings, control->action, row.defaultPadInputs);
        KeepSettings(game);
      }
      return true;
    case 'O': game.options.open = false; return true;
    case 'P':
    case 'N': return true;
    default: return false;
  }
}

// The gamepad input pressed while a control line waits becomes that control's only
// gamepad input; one no control may take (Back) leaves it waiting.
void OptionsPad(Game& game, int32_t input) {
  if (game.options.wait == kOptionsChoosing) return;
  const OptionsLine* line = ChosenControlLine(game);
  if (line == nullptr) {
    game.options.wait = kOptionsChoosing;
    return;
  }
  if (!IsBindablePadInput(input)) return;
  BindControl(game.settings, line->action, PadBinding{{input, kNoPadInput}});
  game.options.wait = kOptionsChoosing;
  game.options.refusedKey = kNoKey;
  KeepSettings(game);
}

bool OptionsEscapeKey(Game& game) {
  if (!game.options.open) return false;
  if (game.options.wait != kOptionsChoosing) {
    game.options.wait = kOptionsChoosing;
    game.options.refusedKey = kNoKey;
  } else {
    game.options.open = false;
  }
  return true;
}
