#pragma once
// The options page, drawn over the attract screen's starfield in place of its pages.

class Game;
class TextPrinter;

void DrawOptionsPage(const Game& game, TextPrinter& text);
