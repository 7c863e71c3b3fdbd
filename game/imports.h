#pragma once
// What the simulation needs from the world outside it, as one table of calls: the
// clock, the sound bank and its volume, the sprite sheets' cell geometry, the sprite's
// pixels for the shatter, the screens, and the player's kept files. The simulation
// reaches nothing else outside game/, sprites/ and effects/. The shell fills the table
// with the real platform, sound bank, renderer and kept files (app/real_imports.cpp);
// NullImports() does nothing at all, for logic tests, benchmarks and headless runs.

#include <cstdint>

#include "game/high_scores.h"
#include "game/resource_ids.h"
#include "game/settings.h"

class Game;
struct Sprite;

// The cells of a loaded sprite sheet, as its texture was decoded.
struct SheetGeometry {
  uint32_t width;    // pixels
  uint32_t height;   // pixels
  int32_t cellSize;  // edge of one square cell in pixels, 0 for an image that is no sheet
};

// What the game hears of a save it handed over.
enum class SaveNews : int32_t {
  None,      // no save finished since it last asked
  Finished,  // one did: the record it brings is the game's now
  Failed,    // one failed: the record stays the game's, and is not on the disk
};

// The largest edge, in pixels, of the square grid the shatter reads a sprite from.
constexpr int kShatterGridMax = 64;
constexpr int kShatterBytesPerPixel = 4;

// Why the game asks for a replay.
enum class ReplayWatch : int32_t {
  Chosen,       // the player chose the row on the Hall of Gromble page: Esc ends it
  AttractPage,  // the attract screen's replay page: at most a minute, any key ends it
};

struct GameImports {
  // Fixes the origin of the game clock; later calls change nothing.
  void (*startClock)();
  // Opens the sound device and decodes the sound bank; silence when there is none.
  void (*loadSounds)();
  // Starts one playback of a sound, fire and forget, panned from -1 (the left ear
  // alone) through 0 (both ears at full, as a mono sound plays) to 1 (the right ear
  // alone): the ear away from the pan is turned down by as much, the near one stays
  // at full.
  void (*playSound)(SoundId id, float pan);
  // Sets how loud every sound plays: a gain of 0 (silent) to 1 (full), on whatever is
  // sounding too.
  void (*setSoundVolume)(float gain);
  // The cell geometry of a sheet; false while it is not loaded (a sprite then keeps
  // the texture fields it had).
  bool (*sheetGeometry)(int32_t sheet, SheetGeometry* out);
  // Renders the sprite alone, unrotated by the world view, and reads back the edge x
  // edge grid (edge <= kShatterGridMax) of RGBA pixels its square covers, lowest row
  // first, into pixels; returns edge, or 0 when nothing could be read.
  int32_t (*captureSprite)(const Game& game, const Sprite& sprite, uint8_t* pixels);
  // Moves the background with the camera's jump across the world's wrap.
  void (*scrollBackground)(float dx, float dy);
  // Key B: a fresh background effect. The background's stars are placed and reborn with
  // draws of the drawing's own random source: the game's is never touched.
  void (*rebuildBackground)(const Game& game);
  // Moves the background on by one frame; the frame driver calls it just before it
  // draws the frame.
  void (*moveBackground)(const Game& game);
  // Draws one frame of a screen; the frame driver calls the one of its mode. Drawing
  // reads the game and changes nothing of it.
  void (*drawAttract)(const Game& game);
  void (*drawPlayFrame)(const Game& game);
  void (*drawNameEntry)(const Game& game);
  // The Hall of Gromble changed (a name was engraved): keep it. A copy of the table is
  // handed over and the call returns at once; the save (the table on the disk read
  // again, what this copy engraved merged into it, the file replaced) happens away from
  // the game, which never waits on a disk.
  void (*keepHighScores)(const HighScoreEntry (&table)[kHighScoreRows]);
  // Once a frame: what became of the saves handed over. With a save finished since the
  // last call, the merged table (with what the game changed since it handed its copy
  // over) comes back in `table`; a failed save leaves `table` as it was, and a later
  // keep still carries every row.
  SaveNews (*takeKeptHighScores)(HighScoreEntry (&table)[kHighScoreRows]);
  // A setting changed: keep the settings, as keepHighScores keeps the table, and their
  // news once a frame, as takeKeptHighScores brings the table's.
  void (*keepSettings)(const Settings& settings);
  SaveNews (*takeKeptSettings)(Settings& settings);
  // A name was engraved in `row`: the recording of the game just played is kept with it
  // (handed over at once, saved beside the table with the table's next save). Returns
  // the key the row keeps it by, or kNoReplay when the game has no recording (it was
  // not played on the real window, or it outgrew the recording's bound).
  uint64_t (*keepGameRecording)(const HighScoreEntry& row);
  // Shows the replay of `row` (null: the game's own calm demo) in the game's window once
  // the frame or the key at hand is done; the game stands still meanwhile, and
  // EndReplayWatch tells it when the replay is over. False when no replay is shown here
  // (a scripted game, a test, a replay being watched): the game goes on as it was.
  bool (*watchReplay)(const HighScoreEntry* row, ReplayWatch watch);
};

// The table that does nothing: no clock, silence, no sheets, nothing captured, nothing
// drawn, nothing kept (and no complaint about it).
const GameImports& NullImports();
