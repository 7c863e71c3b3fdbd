#pragma once
// Where a scripted game keeps its files. Unless the script says otherwise, a scripted
// game keeps the Hall of Gromble and the settings in a scratch folder of its own, made
// at start-up and removed at the end, so that running a script never touches the files
// of the player who runs it. `keep environment` keeps them where vorplen would.

// Makes the scratch folder and has the shell keep the files there. False when no
// folder could be made (the files are then kept nowhere: in memory only).
bool KeepFilesInScratch();
class Game;

// The files go where the environment says, as in vorplen; what is there is loaded into
// the game, as at start-up.
void KeepFilesFromEnvironment(Game& game);
// Removes the scratch folder with all it holds.
void RemoveScratchFiles();
