#pragma once
// The simulation's inner steps, for `call`. Each belongs to the file that defines it,
// which alone runs it in the game (it is declared nowhere in the simulation, being none
// of its interface); scripts and bug reports run it on its own, and only the driver
// needs to name it. A step whose signature changes without this declaration breaks the
// driver's build.

#include <cstdint>

#include "game/game.h"

// game/game.cpp: whether the tick schedule says a tick is due now.
bool TickDue(const Game& game);

// game/keys.cpp: a key for the attract screen or play; one no mode handler took.
bool AttractKey(Game& game, int key, bool down);
bool PlayKey(Game& game, int key, bool down);
void GlobalKey(Game& game, int key);

// game/director.cpp: the next level with its bonus; the big puff pick-up.
void NextLevel(Game& game);
void SpawnBigPickup(Game& game);

// sprites/contacts.cpp: a shot striking a sprite; whether the ship touches another.
void ShotHits(Game& game, Sprite& shot, Sprite& target);
bool TeapotTouches(Game& game, Sprite& teapot, Sprite& other);

// sprites/drifters.cpp: one fragment of a split drifter.
void SpawnFragment(Game& game, Sprite& parent, int32_t classId, int32_t headingOffset);

// sprites/toaster_muffins.cpp: the toaster pops its two muffin halves.
void PopMuffins(Game& game, Sprite& toaster);

// sprites/pickups.cpp: the ship collects a pick-up.
void CollectPickup(Game& game, Sprite& pickup);
