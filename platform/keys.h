#pragma once
// The platform's keys translated to the virtual-key codes of the game (game/keys.h).

constexpr int kNoVirtualKey = -1;

// The virtual-key code of a platform key named as the platform names it ("Left",
// "Keypad Enter", "Right Shift"), or kNoVirtualKey for a key the game never sees
// (unknown names, unmapped keys and both Alt keys).
int VirtualKeyForKeyName(const char* platformKeyName);

// The same for a platform key code (the platform's own numbering of keys).
int VirtualKeyForPlatformKey(int platformKeyCode);
