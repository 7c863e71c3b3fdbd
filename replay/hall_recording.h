#pragma once
// The Hall of Gromble's recordings: every game played on the real window is recorded in
// memory as it is played, from the key or button that starts it to the frame it ends
// in, so that the row its score earns can keep it as a replay. Nothing allocates on the
// way: the recording goes into one bounded buffer, and a game that outgrows it keeps its
// score and has no replay.
//
// A game is recorded only when a fresh game can be brought to where it started: the
// attract screen at rest (no tween running, the view at home, no options page), its
// clock far enough from start-up for the frames that bring a fresh game there. A game
// started otherwise is played as ever and has no replay.

#include <cstddef>

// Watches the shell for the games to record, from now on; before the program's loop
// (vorplen without --record). The finished recording of the last game goes to the kept
// files when its name is engraved.
void RecordHallGames();

// The last game's recording, once (a game still being recorded ends its recording
// here): false when there is none (no game since, or it outgrew the buffer, or it
// could not be recorded).
bool TakeHallRecording(const char** bytes, size_t* size);
