#pragma once
// Starting and stopping the platform's video system, and the desktop it shows.

// Starts the video system for the program's windows: true on success. The screen
// saver and on-screen text input stay off while it runs.
bool StartVideo();
// Stops the video system; its windows must be gone.
void StopVideo();
// Ends every platform service still running; the last call of the program.
void ShutDownPlatform();

struct DesktopSize {
  int width;
  int height;
};
// The size of the primary desktop in pixels; 0 x 0 when there is no display.
DesktopSize ReadDesktopSize();
