#pragma once
// The names of the keys the game knows, as the options page shows them and the settings
// file writes them ("Space", "Left", "A").

#include <cstddef>
#include <cstdint>

// The name of a virtual-key code, or null for a code the game does not know.
const char* KeyName(int32_t key);
// The code of a key named by `length` characters at `text` (the name exactly, case as
// the table has it), or kNoKey.
int32_t KeyNamed(const char* text, size_t length);
