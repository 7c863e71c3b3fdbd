// Quitting never loses what a player earned, nor does a key hit by mistake: Esc in play
// and game over pauses and asks "Quit?" (a second Esc quits), a game whose score would
// enter the Hall of Gromble goes to name entry first, and however the program ends
// during name entry (Esc, the window's close, a signal) the name is engraved first; a
// close or a signal in play or game over engraves a qualifying score at once.

#include "game/game.h"

namespace {

constexpr const char* kUnknownPlayer = "PLAYER";

bool InPlay(const Game& game) {
  return game.screen.mode == GameMode::Play || game.screen.mode == GameMode::GameOver;
}

bool Asked(const Game& game, PauseNote question) {
  return game.clock.paused && game.clock.pauseNote == question;
}

// The name being entered goes into its row before the program ends.
void EngraveBeforeQuitting(Game& game) {
  if (game.screen.mode != GameMode::NameEntry) return;
  if (game.nameEntry.Length() == 0) game.nameEntry.Set(NameForQuitting(game));
  game.screen.quitAfterNameEntry = false;
  EngraveName(game);
}

// The program ends now; a name being entered is engraved first.
void QuitNow(Game& game) {
  EngraveBeforeQuitting(game);
  game.screen.quitRequested = true;
}

// Quitting a game whose score would enter the Hall of Gromble goes to name entry first,
// and the program ends once the name is engraved; anything else ends it now.
void Quit(Game& game) {
  if (InPlay(game) && QualifiesForHighScore(game)) {
    SetPaused(game, false);
    game.messages.SetCenter("%s", "");
    ReturnCameraHome(game);
    BeginNameEntry(game);
    game.screen.quitAfterNameEntry = true;
    return;
  }
  QuitNow(game);
}

}  // namespace

const char* NameForQuitting(const Game& game) {
  if (game.nameEntry.Length() > 0) return game.nameEntry.Name();
  if (game.settings.lastName[0] != '\0') return game.settings.lastName;
  return kUnknownPlayer;
}

void AskQuestion(Game& game, PauseNote question) {
  SetPaused(game, true);
  if (game.clock.paused) game.clock.pauseNote = question;
}

// The options page takes Esc first; in play and game over the first Esc asks and the
// second quits; elsewhere (the attract screen, name entry) Esc quits.
bool EscapeKey(Game& game) {
  game.pad.NoteUsed(false);
  if (OptionsEscapeKey(game)) return true;
  if (game.screen.escapeQuits) {
    QuitNow(game);
    return false;
  }
  if (InPlay(game) && !Asked(game, PauseNote::QuitQuestion)) {
    AskQuestion(game, PauseNote::QuitQuestion);
    return true;
  }
  Quit(game);
  return !game.screen.quitRequested;
}

void PadBack(Game& game) {
  if (!InPlay(game)) return;
  if (Asked(game, PauseNote::QuitQuestion)) {
    Quit(game);
  } else {
    AskQuestion(game, PauseNote::QuitQuestion);
  }
}

// A close or a signal cannot wait for a name to be typed: a game whose score would enter
// the Hall of Gromble is engraved at once, under the name a quit from name entry takes.
void CloseRequested(Game& game) {
  if (InPlay(game) && QualifiesForHighScore(game)) BeginNameEntry(game);
  QuitNow(game);
}

bool TakeQuitRequest(Game& game) {
  bool requested = game.screen.quitRequested;
  game.screen.quitRequested = false;
  return requested;
}
