#pragma once
// The colours of the screens' texts: each a bottom and a top colour the letters shade
// between.

#include "render/text.h"

struct TextColors {
  float bottom[3];
  float top[3];
};
constexpr TextColors kMagenta = {{0.8f, 0.0f, 0.8f}, {0.8f, 0.8f, 0.8f}};
constexpr TextColors kTeal = {{0.0f, 0.66f, 0.66f}, {0.66f, 0.66f, 0.66f}};
constexpr TextColors kOlive = {{0.66f, 0.66f, 0.0f}, {0.66f, 0.66f, 0.66f}};
constexpr TextColors kTitleYellow = {{0.8f, 0.8f, 0.0f}, {0.8f, 0.8f, 0.8f}};
constexpr TextColors kJustEnteredPink = {{1.0f, 0.25f, 1.0f}, {1.0f, 1.0f, 1.0f}};

inline void UseColors(TextPrinter& text, const TextColors& colors, float alpha) {
  text.SetTextColor(colors.bottom[0], colors.bottom[1], colors.bottom[2], alpha);
  text.SetTextTopColor(colors.top[0], colors.top[1], colors.top[2], alpha);
}
