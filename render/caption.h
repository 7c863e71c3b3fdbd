#pragma once
// The caption over a replay watched in the game's window (the game's screen.caption:
// who played it, and how to stop it), in the room the screens keep for a demo's caption
// (render/reserved_lines.h), a line under it for the second: each line at the default
// text size, smaller where it is wider than the room.

class Game;
class TextPrinter;

// In the HUD view, the first line's pen at (x, y).
void PrintReplayCaption(const Game& game, TextPrinter& text, float x, float y);
