#pragma once
// Replays watched in the running game's window: a row of the Hall of Gromble chosen on
// its page (Esc ends it), and the attract screen's replay page (the best row's game, or
// the calm demo when no row has one: at most a minute, any key ends it). The replay
// plays in a game of its own at its own pace, captioned with who played it; the running
// game stands still meanwhile and goes on as it was, and the window's close during a
// replay ends the program as it would have.

// Installs the watcher, once, before the program's loop (vorplen's play).
void WatchReplaysInWindow();
