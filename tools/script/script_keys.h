#pragma once
// The keys of a script by name: the names `key` and `type` take ("SPACE", "LEFT", a
// letter or a digit), the platform's names behind them, and back from the game's
// virtual-key codes to the names a recording writes.

constexpr int kScriptKeyNameCapacity = 16;

// The platform's name of a key named as scripts name it (a letter or a digit is its own
// name, in capitals, written into `single`); false for a name scripts do not use.
bool PlatformKeyName(const char* name, char (&single)[2], const char** platformName);

// The script's name of a virtual-key code: the name whose platform key the platform
// maps to exactly that code, or else the code itself in digits (which `key` takes past
// the platform's key map). Either way `key` brings the same code back.
void ScriptKeyName(int key, char (&name)[kScriptKeyNameCapacity]);
