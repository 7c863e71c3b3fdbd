// The options page: O on the attract screen opens it, and it has the keys until O or
// Esc leaves it. Up and Down choose a line, Left and Right change a value, Enter on a
// control line waits for the next key and binds it (Esc cancels), Backspace restores a
// control's default keys. Every change is kept at once and takes effect at once.

#include "game/options_page.h"

#include "game/controls.h"
#include "game/game.h"
#include "game/keys.h"

namespace {

bool ValidLine(int32_t line) {
  return line >= 0 && line < kOptionsLineCount;
}

const OptionsLine* ChosenControlLine(const Game& game) {
  if (!ValidLine(game.optionsLine)) return nullptr;
  const OptionsLine& line = kOptionsLines[game.optionsLine];
  return line.kind == kControlLine ? &line : nullptr;
}

// Up and Down go round the lines that can be chosen.
void ChooseNext(Game& game, int32_t step) {
  int32_t line = ValidLine(game.optionsLine) ? game.optionsLine : 0;
  for (int32_t tries = 0; tries < kOptionsLineCount; ++tries) {
    line = (line + step + kOptionsLineCount) % kOptionsLineCount;
    if (IsChoosableLine(line)) break;
  }
  game.optionsLine = line;
}

// Left and Right: the volume stops at its ends; the start-up answer goes round; smooth
// motion turns on or off.
void ChangeValue(Game& game, int32_t step) {
  if (!ValidLine(game.optionsLine)) return;
  switch (kOptionsLines[game.optionsLine].kind) {
    case kVolumeLine: {
      int32_t volume = game.settings.volume + step;
      if (volume >= kLowestVolume && volume <= kHighestVolume) game.SetVolume(volume);
      break;
    }
    case kStartInLine:
      game.settings.startIn = (game.settings.startIn + step + kStartInCount) % kStartInCount;
      game.KeepSettings();
      break;
    case kSmoothMotionLine:
      game.settings.smoothMotion =
          game.settings.smoothMotion == kSmoothMotionOn ? kSmoothMotionOff : kSmoothMotionOn;
      game.KeepSettings();
      break;
    case kControlLine:
    case kGamepadLine: break;
  }
}

// The key pressed while a control line waits becomes that control's only key; a key no
// control may take leaves it waiting.
bool WaitingKey(Game& game, int key, bool down) {
  if (game.optionsWait == kOptionsAwaitingRelease && key == kKeyEnter) {
    if (!down) game.optionsWait = kOptionsAwaitingKey;
    return true;
  }
  if (!down) return true;
  const OptionsLine* line = ChosenControlLine(game);
  if (line == nullptr) {
    game.optionsWait = kOptionsChoosing;
    return true;
  }
  if (!IsBindableKey(key)) return true;
  BindControl(game.settings, line->action, KeyBinding{{key, kNoKey}});
  game.optionsWait = kOptionsChoosing;
  game.KeepSettings();
  return true;
}

}  // namespace

bool IsChoosableLine(int32_t line) {
  return ValidLine(line) && kOptionsLines[line].kind != kGamepadLine;
}

// The page takes every key it uses, and P and N (which would leave it); the rest (the
// digits' volume, the keys that act everywhere) reach the global keys.
bool Game::OptionsKey(int key, bool down) {
  if (optionsWait != kOptionsChoosing) return WaitingKey(*this, key, down);
  if (!down) return true;
  const OptionsLine* control = ChosenControlLine(*this);
  switch (key) {
    case kKeyUp: ChooseNext(*this, -1); return true;
    case kKeyDown: ChooseNext(*this, 1); return true;
    case kKeyLeft: ChangeValue(*this, -1); return true;
    case kKeyRight: ChangeValue(*this, 1); return true;
    case kKeyEnter:
      if (control != nullptr) optionsWait = kOptionsAwaitingRelease;
      return true;
    case kKeyBackspace:
      if (control != nullptr) {
        BindControl(settings, control->action, kControlRows[control->action].defaultKeys);
        KeepSettings();
      }
      return true;
    case 'O': optionsOpen = false; return true;
    case 'P':
    case 'N': return true;
    default: return false;
  }
}

bool Game::EscapeKey() {
  if (!optionsOpen) return false;
  if (optionsWait != kOptionsChoosing) {
    optionsWait = kOptionsChoosing;
  } else {
    optionsOpen = false;
  }
  return true;
}
