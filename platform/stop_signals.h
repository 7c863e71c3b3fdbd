#pragma once
// The signals that ask a program to stop (SIGTERM, SIGINT, SIGHUP), caught so that a
// loop that may wait for a long time (a demo keeping its own pace) ends in good order:
// it looks at StopSignalCaught() between its steps and while it waits.

// Catches the three signals from now on, in place of what handled them before (SDL's
// own handlers, or the default end of the process).
void CatchStopSignals();
// Whether one of them has arrived since CatchStopSignals().
bool StopSignalCaught();
// Puts back what handled them before CatchStopSignals(), and forgets a caught signal.
void ReleaseStopSignals();
