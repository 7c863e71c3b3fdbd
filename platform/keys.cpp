/*
 * Turns SDL key codes and key names into the game's virtual-key numbers. A name is first resolved
 * to a key code by SDL and then takes the same path as a code: letters and digits by arithmetic,
 * the rest by a scan of a table.
 */
#include "platform/keys.h"

#include <SDL.h>

#include "game/keys.h"

namespace {

struct KeyMapRow {
  SDL_Keycode platformKey;
  int virtualKey;
};

// Keys other than letters and digits. Both Alt keys are left out on purpose: Alt is a
// system key and never reaches the game.
constexpr KeyMapRow kKeyMap[] = {
    {SDLK_SPACE, kKeySpace},
    {SDLK_BACKSPACE, kKeyBackspace},
    {SDLK_TAB, kKeyTab},
    {SDLK_RETURN, kKeyEnter},
    {SDLK_RETURN2, kKeyEnter},
    {SDLK_KP_ENTER, kKeyEnter},
    {SDLK_ESCAPE, kKeyEsc},
    {SDLK_F1, kKeyF1},
    {SDLK_LEFT, kKeyLeft},
    {SDLK_UP, kKeyUp},
    {SDLK_RIGHT, kKeyRight},
    {SDLK_DOWN, kKeyDown},
    {SDLK_LSHIFT, kKeyShift},
    {SDLK_RSHIFT, kKeyShift},
    {SDLK_LCTRL, kKeyCtrl},
    {SDLK_RCTRL, kKeyCtrl},
    {SDLK_LEFTBRACKET, kKeyLeftBracket},
    {SDLK_RIGHTBRACKET, kKeyRightBracket},
    {SDLK_KP_PLUS, kKeyNumpadPlus},
    {SDLK_KP_MINUS, kKeyNumpadMinus},
};

constexpr int kLetterCount = 26;
constexpr int kDigitCount = 10;

}  // namespace

int VirtualKeyForPlatformKey(int platformKeyCode) {
  SDL_Keycode key = platformKeyCode;
  // SDL numbers the letter keys by their lowercase ASCII codes, in one unbroken run, so the
  // distance from the first carries over: SDLK_c is 2 past SDLK_a and gives 'A' + 2, which is 'C'.
  if (key >= SDLK_a && key < SDLK_a + kLetterCount) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key < SDLK_0 + kDigitCount) return '0' + (key - SDLK_0);
  for (const KeyMapRow& row : kKeyMap) {
    if (row.platformKey == key) return row.virtualKey;
  }
  return kNoVirtualKey;
}

int VirtualKeyForKeyName(const char* platformKeyName) {
  if (platformKeyName == nullptr) return kNoVirtualKey;
  SDL_Keycode key = SDL_GetKeyFromName(platformKeyName);
  if (key == SDLK_UNKNOWN) return kNoVirtualKey;
  return VirtualKeyForPlatformKey(key);
}
