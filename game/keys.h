#pragma once
// Virtual-key codes of the keys the game knows.

constexpr int kNoKey = 0;  // no key at all

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyCtrl = 17;
constexpr int kKeyAlt = 18;
constexpr int kKeyEsc = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyLeftBracketChar = 91;   // also the left Windows key
constexpr int kKeyRightBracketChar = 93;  // also the context-menu key
constexpr int kKeyNumpadPlus = 107;
constexpr int kKeyNumpadMinus = 109;
constexpr int kKeyF1 = 112;
constexpr int kKeyLeftBracket = 219;
constexpr int kKeyRightBracket = 221;
constexpr int kKeyCodeLimit = 256;  // codes 0..255

// The play keys held down, as bits of controlBits.
constexpr unsigned kControlFire = 1;
constexpr unsigned kControlLeft = 2;
constexpr unsigned kControlRight = 4;
constexpr unsigned kControlThrust = 8;
constexpr unsigned kControlShield = 16;
constexpr unsigned kControlStop = 32;
constexpr unsigned kControlPause = 64;  // held only to tell a new press from its repeats
