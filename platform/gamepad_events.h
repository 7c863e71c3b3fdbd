#pragma once
// What the event queue (platform/events.cpp) asks of the gamepad layer as the
// platform's controller events arrive, in plain numbers: each call may leave pad events
// waiting, which TakeGamepadEvent hands out one by one.

#include "platform/events.h"

// A joystick or a controller was plugged in (its device index): opened in a free slot,
// once, a joystick of no known layout on the default mapping.
void NoteGamepadAdded(int deviceIndex);
// A joystick or a controller was unplugged (its instance id): when it was ours, its slot
// is free for one still waiting.
void NoteGamepadRemoved(int instanceId);
// A button or an axis of a controller (its instance id) changed; buttons and axes are
// the platform's numbers, values its raw ones.
void NoteGamepadButton(int instanceId, int button, bool down);
void NoteGamepadAxis(int instanceId, int axis, int value);

// The oldest waiting pad event; false when none waits.
bool TakeGamepadEvent(PlatformEvent* event);
