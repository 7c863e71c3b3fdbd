/*
 * Prints the replay caption line by line, shrinking a line only when it is wider than
 * kLongestCaption at the default size. An empty line prints nothing but keeps its place.
 */
#include "render/caption.h"

#include "game/game.h"
#include "render/reserved_lines.h"
#include "render/screen_colors.h"
#include "render/text.h"

void PrintReplayCaption(const Game& game, TextPrinter& text, float x, float y) {
  float room = kDefaultTextSize * static_cast<float>(TextPrinter::TextWidth(kLongestCaption));
  UseColors(text, kTeal, 1.0f);
  for (int line = 0; line < kCaptionLines; ++line) {
    const char* caption = game.screen.caption[line];
    if (caption[0] == '\0') continue;
    auto width = static_cast<float>(TextPrinter::TextWidth(caption));
    float size = kDefaultTextSize;
    if (width * size > room && width > 0.0f) size = room / width;
    text.SetTextSize(size);
    text.PrintText(x, y - kCaptionLineSpacing * static_cast<float>(line), "%s", caption);
  }
  text.SetTextSize(0.0f);
}
