#pragma once
// Starting and stopping the platform's video system, and the desktop it shows.

// Starts the video system for the program's windows: true on success, or at once when
// it is running already. The screen saver and on-screen text input stay off while it
// runs.
bool StartPlatformVideo();
// Whether the video system reaches a display a person can see: false when it cannot
// start, and for SDL's offscreen and dummy drivers, which draw nowhere. Starts the
// video system for the look when it is not running; where a display is reached it
// stays running until ShutDownPlatform, as SDL's X11 driver, once stopped, now and then
// fails to start again in the same process and the offscreen driver stands in for it.
bool DisplayReachable();
// Stops the video system; its windows must be gone.
void StopPlatformVideo();
// Ends every platform service still running; the last call of the program.
void ShutDownPlatform();

struct DesktopSize {
  int width;
  int height;
};
// The size of the primary desktop in pixels; 0 x 0 when there is no display. Starts the
// video system when it is not running and leaves it running.
DesktopSize ReadDesktopSize();
