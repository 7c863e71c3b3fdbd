#pragma once
// What the event queue (platform/events.cpp) asks of the gamepad layer as the
// platform's controller events arrive, in plain numbers: each call may leave pad events
// waiting, which TakeGamepadEvent hands out one by one.

#include "platform/events.h"

// A controller was plugged in (its device index): opened when no gamepad is open.
void NoteGamepadAdded(int deviceIndex);
// A controller was unplugged (its instance id): when it was ours, another may take its
// place.
void NoteGamepadRemoved(int instanceId);
// A button or an axis of a controller (its instance id) changed; buttons and axes are
// the platform's numbers, values its raw ones.
void NoteGamepadButton(int instanceId, int button, bool down);
void NoteGamepadAxis(int instanceId, int axis, int value);

// The oldest waiting pad event; false when none waits.
bool TakeGamepadEvent(PlatformEvent* event);
