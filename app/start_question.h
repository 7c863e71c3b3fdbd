#pragma once
// The start-up question, asked on a first start (and whenever the "start in" setting
// says "ask", unless --fullscreen or --windowed decides): in the game's own window,
// over its starfield, in its font and colours. Enter answers full screen, Esc a window,
// and the answer becomes the "start in" setting, kept at once, so the next start asks
// nothing. Asked before the game's first frame, it leaves the game as it found it: its
// clock as it was (the stars draw on the drawing's own random source, never the game's).

enum class QuestionAnswer {
  Waiting,     // not answered yet
  FullScreen,  // Enter
  Window,      // Esc
  Quit,        // the window was closed: the program ends
  NoWindow,    // no window could be made (reported)
};

// The window mode's window with the game's graphics. False when no window could be made.
bool OpenStartQuestion();
// One turn of the question's pump: a waiting event, else (while the window is shown) a
// frame of the question, else (if mayWait) a wait for the next event.
QuestionAnswer StartQuestionTurn(bool mayWait);
// The answer taken: the "start in" setting kept, the game's clock as it was before the
// question, and the next window's mode. A full-screen answer closes the question's
// window, for the outer loop to make the full screen; a window answer leaves the window
// to the game.
void SettleStartQuestion(QuestionAnswer answer);
// The question opened, asked until it is answered, and settled (a close of the window
// ends the program without an answer).
QuestionAnswer AskStartQuestion();
