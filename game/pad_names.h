#pragma once
// The names of the gamepad's inputs, as the options page shows them and the settings
// file writes them ("A", "d-pad left", "right trigger").

#include <cstddef>
#include <cstdint>

// The name of a pad input (PadInput, game/pad.h), or null for none.
const char* PadInputName(int32_t input);
// The pad input named by `length` characters at `text` (the name exactly, case as the
// table has it), or kNoPadInput.
int32_t PadInputNamed(const char* text, size_t length);
