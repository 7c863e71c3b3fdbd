#pragma once
// The start-up question's screen: the starfield, the question and its two answers.

class Game;

void DrawStartQuestion(const Game& game);
