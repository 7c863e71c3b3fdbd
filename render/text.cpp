// Scaffolding: to be written by its owner.
#include <cstdarg>
#include "render/text.h"

TextState textState = {kDefaultTextSize, {1, 1, 1, 1}, {1, 1, 1, 1}};
void TextPrinter::SetTextSize(float scale) { (void)scale; }
void TextPrinter::SetTextColor(float r, float g, float b, float a) { (void)r; (void)g; (void)b; (void)a; }
void TextPrinter::SetTextTopColor(float r, float g, float b, float a) { (void)r; (void)g; (void)b; (void)a; }
void TextPrinter::PrintText(float x, float y, const char* format, ...) { (void)x; (void)y; (void)format; }
void TextPrinter::DrawText(float x, float y, const char* text) { (void)x; (void)y; (void)text; }
int32_t TextPrinter::TextWidth(const char* text) { (void)text; return 0; }
