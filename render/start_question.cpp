// The start-up question, drawn as the title screens are: the stars streaming behind,
// the question in the titles' yellow, the answers in magenta and a word on where to
// change the answer later in teal, centred in the HUD view.

#include "render/start_question.h"

#include <GL/gl.h>

#include "game/game.h"
#include "render/background.h"
#include "render/graphics.h"
#include "render/screen_colors.h"
#include "render/text.h"
#include "render/view.h"

namespace {

struct QuestionLine {
  float y;
  float size;
  const TextColors* colors;
  const char* text;
};

constexpr QuestionLine kQuestionLines[] = {
    {60.0f, 0.45f, &kTitleYellow, "Would You Like To Run In Fullscreen Mode?"},
    {0.0f, 0.32f, &kMagenta, "Enter for full screen,  Esc for a window"},
    {-60.0f, 0.24f, &kTeal, "Asked once: the options page (O) changes it"},
};

}  // namespace

void DrawStartQuestion(const Game& game) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glEnable(GL_CULL_FACE);
  if (graphics.backgroundEffect != nullptr) graphics.backgroundEffect->Draw(0.0f, 0.0f);
  glDisable(GL_CULL_FACE);
  glDisable(GL_TEXTURE_2D);
  if (graphics.textPrinter == nullptr) return;
  TextPrinter& text = *graphics.textPrinter;
  BeginHudView(game);
  for (const QuestionLine& line : kQuestionLines) {
    UseColors(text, *line.colors, 1.0f);
    text.SetTextSize(line.size);
    text.PrintText(kCentredX, line.y, "%s", line.text);
  }
  text.SetTextSize(0.0f);
  EndView();
}
