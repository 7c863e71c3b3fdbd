// The screens, one per frame by mode: the attract pages, the play frame (also the
// game-over screen), the high-score table and the name entry.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <GL/gl.h>

#include "render/screens.h"

#include "game/attract_pages.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/high_scores.h"
#include "game/key_names.h"
#include "render/background.h"
#include "render/graphics.h"
#include "render/hud.h"
#include "render/layout_log.h"
#include "render/logo.h"
#include "render/motion_blend.h"
#include "render/options_page.h"
#include "render/popups.h"
#include "render/radar.h"
#include "render/reserved_lines.h"
#include "render/screen_colors.h"
#include "render/spark_drawing.h"
#include "render/sprite_drawing.h"
#include "render/sprite_pass.h"
#include "render/text.h"
#include "render/view.h"

namespace {

struct TextLine {
  float y;
  const char* text;
};

constexpr TextLine kKeyHelpLines[] = {
    {120.0f, "Hit P to Play"},
    {60.0f, "0-7 to change volume"},
    {0.0f, "O for options"},
    {-60.0f, "Esc to quit,  Q to end a game"},
};
// Beneath the flight keys, while the debug keys are on.
constexpr TextLine kDebugKeysLine = {
    -192.0f, "Debug keys: F overlay, E message, B stars, J R enemies, [ ] roll, keypad + - zoom"};
constexpr float kDebugKeysTextSize = 0.24f;
// The flight keys, beneath the key help's four lines: each line says what the keys the
// controls are bound to do, its keys put in where the format names them.
constexpr int kMostFlightControls = 3;
struct FlightKeyLine {
  float y;
  const char* format;  // one %s for each control, in order
  int32_t controls[kMostFlightControls];
  int32_t controlCount;
};
constexpr FlightKeyLine kFlightKeyLines[] = {
    {-110.0f, "%s / %s to turn,  %s to thrust", {kTurnLeft, kTurnRight, kThrust}, 3},
    {-140.0f, "%s to fire,  %s for the shield", {kFire, kShield}, 2},
    {-170.0f, "%s to stop dead,  %s to pause", {kStop, kPause}, 2},
};
constexpr int kBoundKeysSize = 48;
constexpr TextLine kCreditLines[] = {
    {80.0f, "Program, Graphics and Sound"},
    {40.0f, "by the Vorplen Games team"},
    {0.0f, "Lettering in the Comic Neue font"},
};
constexpr TextLine kTaglineLines[] = {
    {80.0f, "Neither gromble nor flisk"},
    {40.0f, "will keep this little teapot"},
    {0.0f, "from its appointed rounds."},
};

// The enemy table: rows of name and points beside their sprites in pool slots 0..7.
constexpr int kEnemyTableRows = 8;
constexpr float kEnemyNameTopY = 250.0f;
constexpr float kEnemyPointsTopY = 230.0f;
constexpr float kEnemyRowSpacing = 70.0f;
constexpr int kAttractTeapotSlot = 8;

// The Hall of Gromble.
constexpr float kTitleTextSize = 0.5f;
constexpr float kRowTextSize = 0.3f;
constexpr float kTitleY = 160.0f;
constexpr float kFirstRowY = 80.0f;
constexpr float kRowSpacing = 30.0f;
constexpr float kLowestRowY = -220.0f;  // rows stop above this
constexpr float kRankX = -100.0f;
constexpr float kScoreRightX = 8.0f;  // the scores stand right-aligned against it
constexpr int kScoreDigitsSize = 16;
constexpr float kNameX = 32.0f;
// A row with a replay is marked left of its rank; the row chosen to watch, with its own.
constexpr float kReplayMarkX = -130.0f;
constexpr const char* kReplayMark = "*";
constexpr const char* kChosenMark = ">";
// Under the title, when a row has a replay: how to watch one.
constexpr float kWatchHintY = 120.0f;
constexpr const char* kWatchHint = "* a replay: Up, Down and Enter to watch";

// The how-to-play line at the foot of every attract page: the keys of the attract
// screen, one entry each, four spaces apart. It stands in the HUD view, so neither the
// roll nor the zoom of the intro moves it, nor does the fade hide it.
constexpr const char* kHowToPlayKeys[] = {
    "P to play",
    "O for options",
    "Esc to quit",
};
constexpr const char* kHowToPlaySeparator = "    ";
constexpr int kHowToPlaySize = 96;
constexpr float kHowToPlayRise = 14.0f;  // HUD units from the window's foot to the baseline

// The colours of each attract page's texts (the Hall of Gromble's title aside).
constexpr const TextColors* kPageColors[kAttractPageCount] = {
    &kMagenta, &kMagenta, &kMagenta, &kTeal, &kOlive, &kMagenta,
};

// The name entry.
constexpr float kScorePlaceY = 120.0f;
constexpr float kCongratulationsY = 80.0f;
constexpr float kEngraveY = 40.0f;
constexpr float kNameEntryX = -32.0f;
constexpr float kNameEntryY = 0.0f;
constexpr float kNameEntryTextSize = 0.5f;
constexpr float kCaretY = -24.0f;      // the caret's baseline, under the character being chosen
constexpr float kCandidateGap = 4.0f;  // font pixels between the name and the one chosen
constexpr float kEnterToEngraveY = -50.0f;
// A name grows to the right of its place; a long one slides left and then shrinks so
// that it stays this far inside the window's edges. The cursor's room is kept at its end
// whether the cursor shows or not, so the line never jumps as it blinks.
constexpr float kNameEdgeMargin = 20.0f;
constexpr const char* kWidestNameCharacter = "W";

// A Hall of Gromble row's name keeps this far inside the window's right edge, drawn
// smaller when it is long.
constexpr float kHallNameEdgeMargin = 20.0f;

// The paused play frame: dimmed, with two lines about its middle, clear of the HUD's
// message lines.
constexpr float kPausedDimAlpha = 0.55f;
constexpr float kPausedTextSize = 0.6f;
constexpr float kPausedY = 60.0f;
constexpr float kResumeY = -60.0f;
constexpr int kPauseLineSize = 96;

// What the paused frame says, by its note: the question it asks (above the centre
// message, where the HUD keeps room for it; null for none), then how to resume (%s the
// pause key); with the gamepad used last, the pad's words where it has its own.
struct PauseNoteLines {
  PauseNote note;
  const char* question;
  const char* questionByPad;
  const char* resume;
};
constexpr PauseNoteLines kPauseNoteLines[] = {
    {PauseNote::Resume, nullptr, nullptr, "%s to resume"},
    {PauseNote::PadUnplugged, nullptr, nullptr, "Gamepad disconnected · %s or Start to resume"},
    {PauseNote::QuitQuestion, "Quit? Esc to quit, %s to play on",
     "Quit? Back to quit, Start to play on", nullptr},
    {PauseNote::EndQuestion, "End this game? Q again to end it", nullptr, "%s to play on"},
};

// Debug and status lines of the attract and name-entry screens.
constexpr float kFpsX = 300.0f;
constexpr float kFpsY = 140.0f;
constexpr float kFpsWhite = 255.0f;  // above 1, so white
constexpr float kStatusY = -220.0f;

template <int N>
void PrintCentredLines(TextPrinter& text, const TextLine (&lines)[N]) {
  for (const TextLine& line : lines) text.PrintText(kCentredX, line.y, "%s", line.text);
}

// The start of every screen: a clear frame, identity model-view, culling on.
void BeginScreen() {
  BeginLayoutLog();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glEnable(GL_CULL_FACE);
}

// The world view of every screen: rolled, on the camera, over the clouds. The screen
// closes it with EndView and a pop.
void OpenWorldView(const Game& game) {
  glPushMatrix();
  glLoadIdentity();
  BeginWorldView(game);
  glRotatef(game.view.roll, 0.0f, 0.0f, 1.0f);
  ApplyCamera(game);
  DrawClouds(game);
}

// The start of the attract and name-entry screens: the background, then the world view.
void OpenTitleScreen(const Game& game) {
  BeginScreen();
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Draw(0.0f, 0.0f);
  OpenWorldView(game);
}

// The state the screens' texts are drawn in: no culling, texturing or lighting.
void BeginScreenTexts() {
  glDisable(GL_CULL_FACE);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
}

// The last lines of the attract and name-entry screens: the debug frame rate and the
// status message, in the world view.
void PrintTitleFooter(const Game& game, TextPrinter& text) {
  if (game.screen.showDebug) {
    text.SetTextColor(kFpsWhite, kFpsWhite, kFpsWhite, 1.0f);
    text.PrintText(kFpsX, kFpsY, "fps: %5.2f", game.clock.fps);
  }
  if (game.messages.status[0] != '\0') {
    text.PrintText(kCentredX, kStatusY, "%s", game.messages.status);
  }
}

// "P to play    Esc to quit", from its table.
void ComposeHowToPlay(char (&line)[kHowToPlaySize]) {
  line[0] = '\0';
  size_t used = 0;
  for (const char* keys : kHowToPlayKeys) {
    int written = snprintf(line + used, sizeof line - used, "%s%s",
                           used == 0 ? "" : kHowToPlaySeparator, keys);
    if (written < 0 || static_cast<size_t>(written) >= sizeof line - used) return;
    used += static_cast<size_t>(written);
  }
}

// The how-to-play line, centred at the window's foot in the page's colours.
void PrintHowToPlay(const Game& game, const TextColors& colors) {
  if (graphics.textPrinter == nullptr) return;
  TextPrinter& text = *graphics.textPrinter;
  char line[kHowToPlaySize];
  ComposeHowToPlay(line);
  BeginHudView(game);
  UseColors(text, colors, 1.0f);
  text.SetTextSize(0.0f);
  text.PrintText(kCentredX, kHowToPlayRise - game.view.hudHalfHeight, "%s", line);
  EndView();
}

// The title screens' caption at their top right: a demo's, or the room kept for one.
void PrintTitleCaption(const Game& game) {
  if (graphics.textPrinter == nullptr) return;
  if (!game.screen.demo && game.screen.caption[0][0] == '\0' && !LayoutLogKept()) return;
  TextPrinter& text = *graphics.textPrinter;
  BeginHudView(game);
  text.SetTextSize(0.0f);
  float width = kDefaultTextSize * static_cast<float>(TextPrinter::TextWidth(kLongestCaption));
  PrintCaption(game, text, game.view.hudHalfWidth - kCaptionInset - width);
  EndView();
}

// Closes the world view, prints the how-to-play line when the screen has one and the
// caption, and puts the logo on top.
void CloseTitleScreen(const Game& game, const TextColors* howToPlayColors) {
  EndView();
  if (howToPlayColors != nullptr) PrintHowToPlay(game, *howToPlayColors);
  PrintTitleCaption(game);
  DrawLogo(game);
  glPopMatrix();
}

// The key-help page's flight keys, as the settings bind them.
void PrintFlightKeys(const Game& game, TextPrinter& text) {
  for (const FlightKeyLine& line : kFlightKeyLines) {
    char keys[kMostFlightControls][kBoundKeysSize] = {};
    for (int32_t i = 0; i < line.controlCount && i < kMostFlightControls; ++i) {
      DescribeBinding(game.settings.bindings[line.controls[i]], keys[i], kBoundKeysSize);
    }
    text.PrintText(kCentredX, line.y, line.format, keys[0], keys[1], keys[2]);
  }
}

const PauseNoteLines& LinesOfNote(PauseNote note) {
  for (const PauseNoteLines& lines : kPauseNoteLines) {
    if (lines.note == note) return lines;
  }
  return kPauseNoteLines[0];
}

// One line of the paused frame, the pause key's name put in where the format has %s.
void PrintPauseLine(TextPrinter& text, float y, const char* format, const char* pauseKey) {
  if (format == nullptr) return;
  char line[kPauseLineSize];
  std::snprintf(line, sizeof line, format, pauseKey);
  text.PrintText(kCentredX, y, "%s", line);
}

// Over the paused frame, in the HUD view: the whole window dimmed, "Paused", the question
// asked (if any) and how to resume.
void DrawPausedOverlay(const Game& game) {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0.0f, 0.0f, 0.0f, kPausedDimAlpha);
  glRectf(-game.view.hudHalfWidth, -game.view.hudHalfHeight, game.view.hudHalfWidth,
          game.view.hudHalfHeight);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  if (graphics.textPrinter == nullptr) return;
  TextPrinter& text = *graphics.textPrinter;
  UseColors(text, kTitleYellow, 1.0f);
  text.SetTextSize(kPausedTextSize);
  text.PrintText(kCentredX, kPausedY, "%s", "Paused");
  text.SetTextSize(0.0f);
  UseColors(text, kMagenta, 1.0f);
  const char* key = KeyName(game.settings.bindings[kPause].keys[0]);
  if (key == nullptr) key = "P";
  const PauseNoteLines& lines = LinesOfNote(game.clock.pauseNote);
  bool byPad = game.pad.UsedLast() && lines.questionByPad != nullptr;
  PrintPauseLine(text, QuestionBaseline(game), byPad ? lines.questionByPad : lines.question, key);
  PrintPauseLine(text, kResumeY, lines.resume, key);
}

// The sprites of the pages that show some: the enemy table's and the tagline's teapot.
void DrawAttractSprites(const Game& game) {
  BeginSpritePass(game);
  if (game.screen.attractPage == kEnemyTablePage) {
    for (int32_t i = 0; i < kEnemyTableRows && i < game.pool.slotsUsed; ++i) {
      if (game.pool.sprites[i].active) {
        QueueNotedSprite(game, game.pool.sprites[i], LayoutKind::Sprite, attractSprites[i].name);
      }
    }
  } else if (game.screen.attractPage == kTaglinePage) {
    QueueNotedSprite(game, game.pool.sprites[kAttractTeapotSlot], LayoutKind::Sprite,
                     attractSprites[kAttractTeapotSlot].name);
  }
  EndSpritePass(game);
}

// The page's colours; the first page's for a page out of range.
const TextColors& PageColors(int32_t page) {
  return page >= 0 && page < kAttractPageCount ? *kPageColors[page] : *kPageColors[0];
}

// The cursor shows while the whole seconds of the clock are odd.
bool CursorShown(double now) {
  return std::fabs(std::fmod(std::trunc(now), 2.0)) == 1.0;
}

// The character the gamepad is choosing, after the name typed and apart from it: in
// yellow (a space as "_"), with a caret under it; at the name's place and size.
void PrintCandidate(const Game& game, TextPrinter& text, const char* name, float x, float size,
                    char candidate) {
  const char picked[2] = {candidate == ' ' ? '_' : candidate, '\0'};
  float left = x + size * (static_cast<float>(TextPrinter::TextWidth(name)) + kCandidateGap);
  float middle = left + 0.5f * size * static_cast<float>(TextPrinter::TextWidth(picked));
  float caretHalf = 0.5f * size * static_cast<float>(TextPrinter::TextWidth("^"));
  UseColors(text, kTitleYellow, game.view.fade);
  text.PrintText(left, kNameEntryY, "%s", picked);
  text.PrintText(middle - caretHalf, kCaretY * size / kNameEntryTextSize, "%s", "^");
  UseColors(text, kMagenta, game.view.fade);
}

// The stars behind the play frame follow the camera while there is a ship. They moved
// with the camera of the last tick (MoveBackground), and are drawn at the camera's blend.
void DrawPlayBackground(const Game& game) {
  if (graphics.backgroundEffect == nullptr) return;
  glPushMatrix();
  Vec2 shift = {0.0f, 0.0f};
  if (game.player.ship != nullptr) {
    glTranslatef(-game.view.cameraX, -game.view.cameraY, 0.0f);
    Vec2 drawn = DrawnCamera(game);
    shift = {game.view.cameraX - drawn.x, game.view.cameraY - drawn.y};
  }
  graphics.backgroundEffect->Draw(shift.x, shift.y);
  glPopMatrix();
}

// The texts of the attract page showing, in its colours.
void PrintAttractPage(const Game& game, TextPrinter& text) {
  float fade = game.view.fade;
  const TextColors& colors = PageColors(game.screen.attractPage);
  switch (game.screen.attractPage) {
    case kHighScorePage: DrawHighScores(game); break;
    case kKeyHelpPage:
      UseColors(text, colors, fade);
      PrintCentredLines(text, kKeyHelpLines);
      PrintFlightKeys(game, text);
      if (game.screen.debugKeys) {
        text.SetTextSize(kDebugKeysTextSize);
        text.PrintText(kCentredX, kDebugKeysLine.y, "%s", kDebugKeysLine.text);
        text.SetTextSize(0.0f);
      }
      break;
    case kEnemyTablePage:
      UseColors(text, colors, fade);
      for (int k = 0; k < kEnemyTableRows; ++k) {
        text.PrintText(0.0f, kEnemyNameTopY - kEnemyRowSpacing * k, "%s", attractSprites[k].name);
        text.PrintText(0.0f, kEnemyPointsTopY - kEnemyRowSpacing * k, "%s",
                       attractSprites[k].points);
      }
      break;
    case kCreditsPage:
      UseColors(text, colors, fade);
      PrintCentredLines(text, kCreditLines);
      break;
    case kTaglinePage:
      UseColors(text, colors, fade);
      PrintCentredLines(text, kTaglineLines);
      break;
    default: break;
  }
}

// A row's name in its column at the row's size, or smaller when that would take it
// past the window's right edge.
void PrintHallName(const Game& game, TextPrinter& text, float y, const char* name) {
  char shown[kNameCapacity] = {};
  std::snprintf(shown, sizeof shown, "%.*s", kNameCapacity - 1, name);
  auto width = static_cast<float>(TextPrinter::TextWidth(shown));
  float room = game.view.viewHalfWidth - kHallNameEdgeMargin - kNameX;
  float size = kRowTextSize;
  if (width * size > room && width > 0.0f) size = std::max(room, 0.0f) / width;
  text.SetTextSize(size);
  text.PrintText(kNameX, y, "%s", shown);
  text.SetTextSize(kRowTextSize);
}

// Where the name being typed stands and how large: at its place while it fits, then
// slid left to keep its end inside the window, then smaller.
struct NameLine {
  float x;
  float size;
};
NameLine FitTypedName(const Game& game, const char* name) {
  auto width = static_cast<float>(TextPrinter::TextWidth(name) +
                                  TextPrinter::TextWidth(kWidestNameCharacter));
  float right = game.view.viewHalfWidth - kNameEdgeMargin;
  float left = -right;
  float size = kNameEntryTextSize;
  if (width * size > right - left) size = std::max(right - left, 0.0f) / width;
  return {std::max(left, std::min(kNameEntryX, right - width * size)), size};
}

}  // namespace

// The world, then the HUD over it. Floating texts come after the sprites, so a pick-up's
// text shows over the ship that collected it.
void DrawPlayFrame(const Game& game) {
  BeginScreen();
  DrawPlayBackground(game);

  OpenWorldView(game);
  DrawSparks(game);
  BeginSpritePass(game);
  for (int32_t i = 0; i < game.pool.slotsUsed && i < kPoolSize; ++i) {
    const Sprite& sprite = game.pool.sprites[i];
    if (!sprite.active) continue;
    if (&sprite == game.player.ship || &sprite == game.player.shield) {
      QueueNotedSprite(game, sprite, LayoutKind::Ship,
                       &sprite == game.player.ship ? "ship" : "shield");
    } else {
      QueueSprite(game, sprite);
    }
  }
  EndSpritePass(game);
  DrawPopups(game);
  EndView();
  glLoadIdentity();
  BeginHudView(game);
  DrawHud(game);
  DrawRadar(game);
  if (game.clock.paused) DrawPausedOverlay(game);
  EndView();
  glPopMatrix();
}

void DrawAttract(const Game& game) {
  OpenTitleScreen(game);
  if (!game.options.open) DrawAttractSprites(game);
  BeginScreenTexts();
  if (graphics.textPrinter != nullptr) {
    TextPrinter& text = *graphics.textPrinter;
    text.SetTextColor(1.0f, 1.0f, 1.0f, game.view.fade);
    if (game.options.open) {
      DrawOptionsPage(game, text);
    } else {
      PrintAttractPage(game, text);
    }
    PrintTitleFooter(game, text);
  }
  // The options page has its own lines on its keys.
  CloseTitleScreen(game, game.options.open ? nullptr : &PageColors(game.screen.attractPage));
}

// Attract page 0: the title and one row per non-zero score, the row just entered in
// its own colours.
void DrawHighScores(const Game& game) {
  if (graphics.textPrinter == nullptr) return;
  TextPrinter& text = *graphics.textPrinter;
  float fade = game.view.fade;
  UseColors(text, kTitleYellow, fade);
  text.SetTextSize(kTitleTextSize);
  text.PrintText(kCentredX, kTitleY, "%s", "Hall of Gromble");
  text.SetTextSize(kRowTextSize);
  bool anyReplay = false;
  for (int i = 0; i < kHighScoreRows; ++i) {
    float y = kFirstRowY - kRowSpacing * i;
    if (!(y > kLowestRowY)) break;
    const HighScoreEntry& entry = game.hall.rows[i];
    if (entry.score == 0) break;
    bool chosen = i == game.hall.chosenRow && entry.replayKept;
    UseColors(text, i == game.hall.highlightRow || chosen ? kJustEnteredPink : kMagenta, fade);
    if (entry.replayKept) text.PrintText(kReplayMarkX, y, "%s", chosen ? kChosenMark : kReplayMark);
    anyReplay = anyReplay || entry.replayKept;
    text.PrintText(kRankX, y, "#%d", i + 1);
    char score[kScoreDigitsSize];
    std::snprintf(score, sizeof score, "%d", static_cast<int>(entry.score));
    float width = kRowTextSize * static_cast<float>(TextPrinter::TextWidth(score));
    text.PrintText(kScoreRightX - width, y, "%s", score);
    PrintHallName(game, text, y, entry.name);
  }
  if (anyReplay) {
    UseColors(text, kMagenta, fade);
    text.PrintText(kCentredX, kWatchHintY, "%s", kWatchHint);
  }
  text.SetTextSize(0.0f);
}

// Name entry: the score and the place it takes, the congratulations, the name as it is
// typed with the cursor (or, once the gamepad's d-pad picks characters, the one being
// chosen after it, apart: in yellow, a space as "_", with a caret under it), the key that
// engraves it, and the gamepad's buttons when the gamepad was used last. What shows in
// the name's own colour is what is engraved.
void DrawNameEntry(const Game& game) {
  OpenTitleScreen(game);
  BeginScreenTexts();
  if (graphics.textPrinter != nullptr) {
    TextPrinter& text = *graphics.textPrinter;
    UseColors(text, kMagenta, game.view.fade);
    int32_t highlightRow = game.hall.highlightRow;
    if (highlightRow >= 0 && highlightRow < kHighScoreRows) {
      text.PrintText(kCentredX, kScorePlaceY, "%d points, number %d in the Hall of Gromble",
                     game.player.score, highlightRow + 1);
    } else {
      text.PrintText(kCentredX, kScorePlaceY, "%d points", game.player.score);
    }
    text.PrintText(kCentredX, kCongratulationsY, "%s",
                   "Congratulations!  You're in the Hall of Gromble!!");
    text.PrintText(kCentredX, kEngraveY, "%s", "Please engrave your name for posterity...");
    char name[kNameCapacity] = {};
    std::snprintf(name, sizeof name, "%.*s", kNameCapacity - 1, game.nameEntry.Name());
    NameLine line = FitTypedName(game, name);
    text.SetTextSize(line.size);
    int32_t candidate = game.nameEntry.Candidate();
    bool picking = candidate >= 0 && candidate < kPadNameCharacterCount;
    text.PrintText(line.x, kNameEntryY, "%s%s", name,
                   !picking && CursorShown(game.clock.now) ? "_" : "");
    if (picking) {
      PrintCandidate(game, text, name, line.x, line.size, kPadNameCharacters[candidate]);
    }
    text.SetTextSize(0.0f);
    text.PrintText(kCentredX, kEnterToEngraveY, "%s", "Enter to engrave");
    if (game.pad.UsedLast()) {
      text.PrintText(kCentredX, kPadHintY, "%s", kPadNameEntryHint);
    } else {
      text.ReserveText(kCentredX, kPadHintY, kLongestPadHint);
    }
    PrintTitleFooter(game, text);
  }
  CloseTitleScreen(game, nullptr);
}
