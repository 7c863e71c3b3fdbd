// Binding the controls' keys and gamepad inputs: which a control may take, and moving
// one from one control to another so that no two ever share it. Keys and inputs follow
// the same rules, each family in its own bindings of the settings.

#include "game/controls.h"

#include <cstdio>
#include <initializer_list>

#include "game/key_names.h"
#include "game/pad_names.h"

namespace {

// The keys no control may take, beyond those the platform never delivers: Esc and F1
// belong to the window, Q ends a game, Tab moves between windows, and the keypad's + and
// - stay the debug keys' zoom.
constexpr int32_t kReservedKeys[] = {
    kKeyEsc, kKeyF1, 'Q', kKeyTab, kKeyNumpadPlus, kKeyNumpadMinus,
};
// The debug keys: they act only while the debug keys are on, and then no control may
// take them.
constexpr int32_t kDebugKeys[] = {
    'B', 'E', 'F', 'J', 'R', kKeyLeftBracket, kKeyRightBracket, kKeyNumpadPlus, kKeyNumpadMinus,
};
// Both ends are inside the range that IsBindableKey refuses, so none of the ten digits can be
// bound.
constexpr int32_t kKeyDigit0 = '0';
constexpr int32_t kKeyDigit9 = '9';

// What tells the two families apart: where a control's bindings of the family are, what
// "none" is, which codes may be bound, their names, and the order in which a control
// left with none looks for a free one (after its former and its default ones).
struct KeyFamily {
  using Binding = KeyBinding;
  static constexpr int32_t kNone = kNoKey;
  static constexpr int kPerAction = kKeysPerAction;
  static constexpr int32_t kPreferredFirst = 'A';  // the letters
  static constexpr int32_t kPreferredLast = 'Z';
  static constexpr int32_t kLowest = 1;
  // The limit itself is not a code: the search in FreeCodeFor includes kHighest, so it must stop
  // one below.
  static constexpr int32_t kHighest = kKeyCodeLimit - 1;
  // The pair of overloads lets the same template code write a binding in place or read a const
  // one.
  static int32_t* Codes(Binding& binding) { return binding.keys; }
  static const int32_t* Codes(const Binding& binding) { return binding.keys; }
  static Binding* Of(Settings& settings) { return settings.bindings; }
  static const Binding* Of(const Settings& settings) { return settings.bindings; }
  // Reads the table unchecked, so the action must already be in 0..kControlActionCount - 1; Bind
  // makes sure of that before any search starts.
  static const Binding& Default(int32_t action) { return kControlRows[action].defaultKeys; }
  static bool Bindable(int32_t key) { return IsBindableKey(key); }
  static const char* Name(int32_t key) { return KeyName(key); }
};

// Has the same members as KeyFamily, since the templates below reach a binding only through them.
// Codes start at 0 here, so an empty slot is told by kNone and never by testing for zero.
struct PadFamily {
  using Binding = PadBinding;
  static constexpr int32_t kNone = kNoPadInput;
  static constexpr int kPerAction = kPadInputsPerAction;
  static constexpr int32_t kPreferredFirst = 0;
  static constexpr int32_t kPreferredLast = kPadInputCount - 1;
  static constexpr int32_t kLowest = 0;
  static constexpr int32_t kHighest = kPadInputCount - 1;
  static int32_t* Codes(Binding& binding) { return binding.inputs; }
  static const int32_t* Codes(const Binding& binding) { return binding.inputs; }
  static Binding* Of(Settings& settings) { return settings.padBindings; }
  static const Binding* Of(const Settings& settings) { return settings.padBindings; }
  static const Binding& Default(int32_t action) { return kControlRows[action].defaultPadInputs; }
  static bool Bindable(int32_t input) { return IsBindablePadInput(input); }
  static const char* Name(int32_t input) { return PadInputName(input); }
};

// An empty slot never matches, even when the code asked for is kNone, so two controls with spare
// slots do not count as sharing.
template <typename Family>
bool Holds(const typename Family::Binding& binding, int32_t code) {
  const int32_t* codes = Family::Codes(binding);
  for (int i = 0; i < Family::kPerAction; ++i) {
    if (codes[i] != Family::kNone && codes[i] == code) return true;
  }
  return false;
}

// Counts up to the first empty slot; a code behind a gap is not counted, which is how IsWellFormed
// finds one.
template <typename Family>
int32_t CodeCount(const typename Family::Binding& binding) {
  const int32_t* codes = Family::Codes(binding);
  int32_t count = 0;
  while (count < Family::kPerAction && codes[count] != Family::kNone) ++count;
  return count;
}

// Takes the code out of the binding, closing the gap.
template <typename Family>
void Drop(typename Family::Binding& binding, int32_t code) {
  typename Family::Binding kept{};
  int32_t* keptCodes = Family::Codes(kept);
  // Zero may be a real code in a family, so value-initialising is not enough to mark the slots
  // empty.
  for (int i = 0; i < Family::kPerAction; ++i) keptCodes[i] = Family::kNone;
  int32_t count = 0;
  const int32_t* codes = Family::Codes(binding);
  for (int i = 0; i < Family::kPerAction; ++i) {
    // Order is kept: dropping A from A, B moves B into the first slot. Hence an empty first slot
    // afterwards means the whole binding is empty, which Bind relies on.
    if (codes[i] != Family::kNone && codes[i] != code) keptCodes[count++] = codes[i];
  }
  binding = kept;
}

// Gives the lowest action that holds the code, or -1 when no control does or the code is kNone.
template <typename Family>
int32_t ControlOf(const Settings& settings, int32_t code) {
  if (code == Family::kNone) return -1;
  const typename Family::Binding* bindings = Family::Of(settings);
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    if (Holds<Family>(bindings[action], code)) return action;
  }
  return -1;
}

template <typename Family>
bool IsFree(const Settings& settings, int32_t code) {
  return Family::Bindable(code) && ControlOf<Family>(settings, code) < 0;
}

// The first free code of a control left with none (see BindControl).
template <typename Family>
int32_t FreeCodeFor(const Settings& settings, int32_t action,
                    const typename Family::Binding& former) {
  // The former codes of the control that took this one's come first, so a plain rebind becomes a
  // swap: if action 0 holds X and action 1 holds W, binding W to action 0 leaves action 1 empty
  // and hands it X.
  for (const typename Family::Binding* binding : {&former, &Family::Default(action)}) {
    const int32_t* codes = Family::Codes(*binding);
    for (int i = 0; i < Family::kPerAction; ++i) {
      if (codes[i] != Family::kNone && IsFree<Family>(settings, codes[i])) return codes[i];
    }
  }
  for (int32_t code = Family::kPreferredFirst; code <= Family::kPreferredLast; ++code) {
    if (IsFree<Family>(settings, code)) return code;
  }
  // The widest search, which goes over the preferred codes again. For the gamepad both ranges are
  // the same, so it finds nothing new there.
  for (int32_t code = Family::kLowest; code <= Family::kHighest; ++code) {
    if (IsFree<Family>(settings, code)) return code;
  }
  // With no code free the control stays empty.
  return Family::kNone;
}

// Well formed means at least one code, no gap before a later code, every code bindable and none
// repeated. Whether another control holds a code is not asked here.
template <typename Family>
bool IsWellFormed(const typename Family::Binding& binding) {
  const int32_t* codes = Family::Codes(binding);
  int32_t count = CodeCount<Family>(binding);
  if (count == 0) return false;
  for (int32_t i = count; i < Family::kPerAction; ++i) {
    if (codes[i] != Family::kNone) return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    if (!Family::Bindable(codes[i])) return false;
    for (int32_t j = 0; j < i; ++j) {
      if (codes[j] == codes[i]) return false;
    }
  }
  return true;
}

// Looks only at later actions, so each pair of controls is compared once. A code repeated within
// one control is not reported; IsWellFormed catches that.
template <typename Family>
bool ControlsShare(const Settings& settings) {
  const typename Family::Binding* bindings = Family::Of(settings);
  for (int32_t action = 0; action < kControlActionCount; ++action) {
    const int32_t* codes = Family::Codes(bindings[action]);
    for (int i = 0; i < Family::kPerAction; ++i) {
      if (codes[i] == Family::kNone) continue;
      for (int32_t other = action + 1; other < kControlActionCount; ++other) {
        if (Holds<Family>(bindings[other], codes[i])) return true;
      }
    }
  }
  return false;
}

// An action out of range or a malformed binding leaves the settings untouched, and the caller is
// not told.
template <typename Family>
void Bind(Settings& settings, int32_t action, const typename Family::Binding& binding) {
  if (action < 0 || action >= kControlActionCount || !IsWellFormed<Family>(binding)) return;
  typename Family::Binding* bindings = Family::Of(settings);
  // Copied before the overwrite below, because FreeCodeFor offers these codes to the controls that
  // lose theirs.
  typename Family::Binding former = bindings[action];
  // Must be stored before the loop: the searches then see the new codes as taken and the former
  // ones, unless kept, as free.
  bindings[action] = binding;
  const int32_t* taken = Family::Codes(binding);
  for (int32_t other = 0; other < kControlActionCount; ++other) {
    if (other == action) continue;
    typename Family::Binding& codes = bindings[other];
    for (int i = 0; i < Family::kPerAction; ++i) {
      if (taken[i] != Family::kNone) Drop<Family>(codes, taken[i]);
    }
    if (Family::Codes(codes)[0] == Family::kNone) {
      // Stored at once, so a later control emptied by the same bind sees this code as taken and
      // gets a different one.
      Family::Codes(codes)[0] = FreeCodeFor<Family>(settings, other, former);
    }
  }
}

// Joins the names with " or "; an empty binding gives an empty string, and a capacity of zero or
// less writes nothing at all.
template <typename Family>
void Describe(const typename Family::Binding& binding, char* out, int capacity) {
  if (capacity <= 0) return;
  out[0] = '\0';
  int used = 0;
  const int32_t* codes = Family::Codes(binding);
  for (int32_t i = 0; i < CodeCount<Family>(binding) && used < capacity; ++i) {
    const char* name = Family::Name(codes[i]);
    int wrote = std::snprintf(out + used, static_cast<size_t>(capacity - used), "%s%s",
                              i == 0 ? "" : " or ", name != nullptr ? name : "?");
    if (wrote < 0) return;
    // snprintf returns the untruncated length, so used can pass capacity, which ends the loop.
    // With capacity 8 and names of 5 and 4 letters, used goes to 5 and then 13, and the text is
    // cut to 7 characters and its terminator.
    used += wrote;
  }
}

}  // namespace

// A key needs a name to be bound, and must be neither a digit nor reserved. The debug keys are
// left to MayBindKey.
bool IsBindableKey(int32_t key) {
  if (KeyName(key) == nullptr) return false;
  if (key >= kKeyDigit0 && key <= kKeyDigit9) return false;
  for (int32_t reserved : kReservedKeys) {
    if (key == reserved) return false;
  }
  return true;
}

bool IsBindablePadInput(int32_t input) {
  return PadInputName(input) != nullptr && input != kPadBack;
}

bool IsDebugKey(int32_t key) {
  for (int32_t debug : kDebugKeys) {
    if (key == debug) return true;
  }
  return false;
}

// With debugKeys off, only IsBindableKey decides; with it on, F, for one, is refused too. Keypad
// plus and minus are in both lists, so they are refused either way.
bool MayBindKey(int32_t key, bool debugKeys) {
  return IsBindableKey(key) && !(debugKeys && IsDebugKey(key));
}

int32_t ControlOfKey(const Settings& settings, int32_t key) {
  return ControlOf<KeyFamily>(settings, key);
}

int32_t ControlOfPadInput(const Settings& settings, int32_t input) {
  return ControlOf<PadFamily>(settings, input);
}

bool IsWellFormedBinding(const KeyBinding& binding) {
  return IsWellFormed<KeyFamily>(binding);
}

bool IsWellFormedBinding(const PadBinding& binding) {
  return IsWellFormed<PadFamily>(binding);
}

// Covers keys only; gamepad inputs are checked apart, and the two families' codes are never
// compared with each other.
bool ControlsShareAKey(const Settings& settings) {
  return ControlsShare<KeyFamily>(settings);
}

bool ControlsShareAPadInput(const Settings& settings) {
  return ControlsShare<PadFamily>(settings);
}

// Changes the key bindings alone, and may change other controls' as well as this one's. It tests
// keys with IsBindableKey, not MayBindKey, so the debug keys are for the caller to rule out.
void BindControl(Settings& settings, int32_t action, const KeyBinding& binding) {
  Bind<KeyFamily>(settings, action, binding);
}

void BindControl(Settings& settings, int32_t action, const PadBinding& binding) {
  Bind<PadFamily>(settings, action, binding);
}

void DescribeBinding(const KeyBinding& binding, char* out, int capacity) {
  Describe<KeyFamily>(binding, out, capacity);
}

void DescribeBinding(const PadBinding& binding, char* out, int capacity) {
  Describe<PadFamily>(binding, out, capacity);
}
