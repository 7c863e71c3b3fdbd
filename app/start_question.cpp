/*
 * Runs a small event pump of its own over the game's window until a key press or a close gives an
 * answer. Each turn either takes one event or, with none waiting, draws one frame, so queued
 * events are handled before the next picture. The window is reached through theGlWindow, and the
 * outcome leaves through fullscreenRequest, running and the settings. Opening must come first,
 * because settling puts back the clock that opening saved.
 */
#include "app/start_question.h"

#include "app/shell.h"
#include "game/game.h"
#include "game/keys.h"
#include "platform/events.h"
#include "platform/window.h"
#include "render/graphics.h"
#include "render/start_question.h"

namespace {

// The game's clock, as it was before the first question frame: the question gives it
// back.
Clock clockBeforeQuestion;

QuestionAnswer AnswerForKey(int key) {
  if (key == kKeyEnter) return QuestionAnswer::FullScreen;
  if (key == kKeyEsc) return QuestionAnswer::Window;
  return QuestionAnswer::Waiting;
}

// The question hears Enter and Esc, the window's close, and what shapes and moves it;
// every other event goes by.
QuestionAnswer OnQuestionEvent(GlWindow& window, const PlatformEvent& event) {
  switch (event.kind) {
    case PlatformEventKind::KeyDown: return AnswerForKey(event.key);
    case PlatformEventKind::Quit:
    case PlatformEventKind::WatcherQuit:
    case PlatformEventKind::CloseRequested: return QuestionAnswer::Quit;
    case PlatformEventKind::Minimised: window.active = false; break;
    case PlatformEventKind::Restored:
    case PlatformEventKind::Resized:
      // A resize also counts as being shown, so frames stopped by Minimised start again on either
      // event.
      window.active = true;
      SetWindowPixels(&window, event.width, event.height);
      NoteWindowPlace(&window);
      break;
    case PlatformEventKind::Moved: NoteWindowPlace(&window); break;
    case PlatformEventKind::DisplaysChanged: TellGameOfDesktop(&window); break;
    default: break;
  }
  return QuestionAnswer::Waiting;
}

// A frame of the question, paced as the game's frames are.
void QuestionFrame(GlWindow& window) {
  Game& game = *window.game;
  UpdateClock(game);
  MoveBackground(game);
  DrawStartQuestion(game);
  SwapWindowBuffers(window.windowHandle);
  PaceFrame(window);
}

}  // namespace

bool OpenStartQuestion() {
  fullscreenRequest = false;
  if (!OpenBareWindow()) return false;
  Game& game = *theGlWindow->game;
  // Copied before the first question frame, since each of those frames calls UpdateClock on the
  // game.
  clockBeforeQuestion = game.clock;
  OpenGraphics(game);
  return true;
}

QuestionAnswer StartQuestionTurn(bool mayWait) {
  GlWindow& window = *theGlWindow;
  PlatformEvent event;
  if (PollWindowEvent(window.windowHandle, &event)) return OnQuestionEvent(window, event);
  if (window.active) {
    QuestionFrame(window);
  } else if (mayWait) {
    WaitForEvent();
  }
  return QuestionAnswer::Waiting;
}

void SettleStartQuestion(QuestionAnswer answer) {
  Game& game = *theGlWindow->game;
  game.clock = clockBeforeQuestion;
  // Every answer but FullScreen is kept as a window, so Waiting, Quit and NoWindow must not be
  // passed in.
  bool fullscreen = answer == QuestionAnswer::FullScreen;
  game.settings.startIn = fullscreen ? kStartInFullScreen : kStartInWindow;
  KeepSettings(game);
  fullscreenRequest = fullscreen;
  if (fullscreen) CloseWindow();
}

QuestionAnswer AskStartQuestion() {
  if (!OpenStartQuestion()) return QuestionAnswer::NoWindow;
  QuestionAnswer answer = QuestionAnswer::Waiting;
  while (answer == QuestionAnswer::Waiting) answer = StartQuestionTurn(true);
  // Quit returns before settling, so the "start in" setting is left unchanged and the clock is not
  // put back.
  if (answer == QuestionAnswer::Quit) {
    running = false;
    return answer;
  }
  SettleStartQuestion(answer);
  return answer;
}
