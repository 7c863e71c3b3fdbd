/*
 * Translates gamepad inputs to names and back through one table indexed by PadInput, so a name
 * given out for an input reads back as that same input.
 */
#include "game/pad_names.h"

#include <cstring>

#include "game/pad.h"
#include "game/settings.h"

namespace {

// In PadInput order.
constexpr const char* kPadInputNames[kPadInputCount] = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Start",
    "d-pad up",
    "d-pad down",
    "d-pad left",
    "d-pad right",
    "left trigger",
    "right trigger",
    "left stick left",
    "left stick right",
    "left stick up",
    "left stick down",
};

}  // namespace

const char* PadInputName(int32_t input) {
  // An unused binding holds kNoPadInput, -1, which the range check turns into null before the
  // table is indexed.
  return input >= 0 && input < kPadInputCount ? kPadInputNames[input] : nullptr;
}

int32_t PadInputNamed(const char* text, size_t length) {
  for (int32_t input = 0; input < kPadInputCount; ++input) {
    const char* name = kPadInputNames[input];
    // Comparing lengths first keeps memcmp inside both strings, so text needs no terminator and a
    // mere prefix such as "d-pad" matches nothing.
    if (std::strlen(name) == length && std::memcmp(name, text, length) == 0) return input;
  }
  return kNoPadInput;
}
