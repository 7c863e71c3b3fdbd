#pragma once
// The game's font, Comic Neue Bold, opened once with FreeType: for the font sheet and
// its glyph table, and (through cairo) for the lettering of the other images.

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

class GameFont {
 public:
  GameFont() = default;
  ~GameFont();
  GameFont(const GameFont&) = delete;
  GameFont& operator=(const GameFont&) = delete;

  bool Open(const std::string& path);
  FT_Face face() const { return face_; }
  cairo_font_face_t* cairoFace() const { return cairoFace_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  cairo_font_face_t* cairoFace_ = nullptr;
};

// Sets the font and size on a cairo context.
void UseFont(cairo_t* cr, const GameFont& font, double pixelSize);

// Adds the outline of a text to the current path, centred on (cx, baseline y).
void CentredTextPath(cairo_t* cr, const char* text, double cx, double y);

// Renders the 95 printable glyphs into the 256 x 512 grey sheet and writes the sheet
// and the matching glyph table rows.
bool WriteFontSheet(const GameFont& font, const std::string& pngPath, const std::string& tablePath);
