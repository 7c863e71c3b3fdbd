// Binding the controls' keys: which keys a control may take, and moving a key from
// one control to another so that no two ever share it.

#include "game/controls.h"

#include <cstdio>

#include "game/key_names.h"

namespace {

// The keys no control may take, beyond those the platform never delivers.
constexpr int32_t kReservedKeys[] = {
    kKeyEsc,
    kKeyF1,
    'B',
    'E',
    'F',
    'J',
    'Q',
    'R',
    kKeyLeftBracket,
    kKeyRightBracket,
    kKeyNumpadPlus,
    kKeyNumpadMinus,
};
constexpr int32_t kKeyDigit0 = '0';
constexpr int32_t kKeyDigit9 = '9';
constexpr int32_t kLowestKeyCode = 1;
constexpr int32_t kHighestKeyCode = kKeyCodeLimit - 1;

bool Holds(const KeyBinding& binding, int32_t key) {
  for (int32_t held : binding.keys) {
    if (held != kNoKey && held == key) return true;
  }
  return false;
}

int32_t KeyCount(const KeyBinding& binding) {
  int32_t count = 0;
  while (count < kKeysPerAction && binding.keys[count] != kNoKey) ++count;
  return count;
}

// Takes the key out of the binding, closing the gap.
void Drop(KeyBinding& binding, int32_t key) {
  KeyBinding kept{};
  int32_t count = 0;
  for (int32_t held : binding.keys) {
    if (held != kNoKey && held != key) kept.keys[count++] = held;
  }
  binding = kept;
}

bool KeyIsFree(const Settings& settings, int32_t key) {
  return IsBindableKey(key) && ControlOfKey(settings, key) < 0;
}

// The first free key of a control left with none (see BindControl).
int32_t FreeKeyFor(const Settings& settings, int32_t action, const KeyBinding& formerKeys) {
  for (int32_t key : formerKeys.keys) {
    if (key != kNoKey && KeyIsFree(settings, key)) return key;
  }
  for (int32_t key : kControlRows[action].defaultKeys.keys) {
    if (key != kNoKey && KeyIsFree(settings, key)) return key;
  }
  for (int32_t key = 'A'; key <= 'Z'; ++key) {
    if (KeyIsFree(settings, key)) return key;
  }
  for (int32_t key = kLowestKeyCode; key <= kHighestKeyCode; ++key) {
    if (KeyIsFree(settings, key)) return key;
  }
  return kNoKey;
}

}  // namespace

bool IsBindableKey(int32_t key) {
  if (KeyName(key) == nullptr) return false;
  if (key >= kKeyDigit0 && key <= kKeyDigit9) return false;
  for (int32_t reserved : kReservedKeys) {
    if (key == reserved) return false;
  }
  return true;
}

int32_t ControlOfKey(const Settings& settings, int32_t key) {
  if (key == kNoKey) return -1;
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    if (Holds(settings.bindings[action], key)) return action;
  }
  return -1;
}

bool IsWellFormedBinding(const KeyBinding& binding) {
  int32_t count = KeyCount(binding);
  if (count == 0) return false;
  for (int32_t i = count; i < kKeysPerAction; ++i) {
    if (binding.keys[i] != kNoKey) return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    if (!IsBindableKey(binding.keys[i])) return false;
    for (int32_t j = 0; j < i; ++j) {
      if (binding.keys[j] == binding.keys[i]) return false;
    }
  }
  return true;
}

bool ControlsShareAKey(const Settings& settings) {
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    for (int32_t key : settings.bindings[action].keys) {
      if (key == kNoKey) continue;
      for (int32_t other = action + 1; other < kControlActionCount; ++other) {
        if (Holds(settings.bindings[other], key)) return true;
      }
    }
  }
  return false;
}

void BindControl(Settings& settings, int32_t action, const KeyBinding& binding) {
  if (action < 0 || action >= kControlActionCount || !IsWellFormedBinding(binding)) return;
  KeyBinding formerKeys = settings.bindings[action];
  settings.bindings[action] = binding;
  for (int32_t other = 0; other < kControlActionCount; ++other) {
    if (other == action) continue;
    KeyBinding& keys = settings.bindings[other];
    for (int32_t key : binding.keys) {
      if (key != kNoKey) Drop(keys, key);
    }
    if (keys.keys[0] == kNoKey) keys.keys[0] = FreeKeyFor(settings, other, formerKeys);
  }
}

void DescribeBinding(const KeyBinding& binding, char* out, int capacity) {
  if (capacity <= 0) return;
  out[0] = '\0';
  int used = 0;
  for (int32_t i = 0; i < KeyCount(binding) && used < capacity; ++i) {
    const char* name = KeyName(binding.keys[i]);
    int wrote = std::snprintf(out + used, static_cast<size_t>(capacity - used), "%s%s",
                              i == 0 ? "" : " or ", name != nullptr ? name : "?");
    if (wrote < 0) return;
    used += wrote;
  }
}
