#pragma once
// `report`: what a player can observe of the running game, as a few lines of plain
// text, for the recorded replays to keep and compare line by line. It leaves out what
// only the game's insides see (counters, the effect pools, the clock, pointers, the
// textures), so reorganising those changes no report.
//
//   report 3
//   game Play score 12300 lives 2 level 1 page 2 multiplier 3 powers spread+rapid shield 87 paused
//   no view -120.50 48.25 width 800.00 roll 0.00 fade 1.000 messages "Level 1" "" hall 777770
//   "wexo" 9000 "ACE" entry "AC" sprite Saucer 200.00 100.00 heading 0 angle 0.00 sounds 5 9 16
//
// `report N` counts the reports; `game` holds the mode, the score, the spare ships, the
// level, the attract page, the score multiplier, the power-ups held (or `none`), the
// shield's energy and whether the game is paused; `view` the camera's centre, the
// view's width (the zoom), its roll and its fade; `messages` the status and the centre
// lines; `hall` the rows of the Hall of Gromble; `entry` the name typed, in name entry
// only; one `sprite` line for each live sprite (its class, centre, heading 0..31 and
// drawing angle; `hidden` after one that is neither drawn nor touchable), sorted;
// `sounds` the ids of the sounds played since the last `report` or `sounds` (at most
// the last 256), oldest first. Positions and angles have two decimals, the fade three.

#include <cstdio>

#include "game/game.h"

// The number is the report's own count, 1 for the first.
void WriteObservableReport(FILE* out, Game& game, int number);
