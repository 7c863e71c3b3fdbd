#pragma once
// The play HUD: the score digits, the level and spare-ship lines, the two message
// lines and the debug overlay, in the HUD view.

class Game;
class TextPrinter;

// The odometer's digits where the play frame placed and turned them, the lines beneath
// them, the message lines and the debug overlay.
void DrawHud(const Game& game);
// Whether the paused frame asks a question (Esc's "Quit?", Q's "End this game?").
bool ShowsQuestion(const Game& game);
// The baseline of the line a question stands on: above the centre message, as far as
// the HUD keeps room for it.
float QuestionBaseline(const Game& game);
// The caption's line at x: "Demo · Esc to stop" while a demo is shown, else the room kept
// for it, at the default text size.
void PrintCaption(const Game& game, TextPrinter& text, float x);
